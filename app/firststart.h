#pragma once

#include "app/places.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The first start on a folder that is not there yet, as the package's command makes each
// operator's own. The folder is laid out whole in a private folder beside it (".<name>.primeiro-
// inicio", mode 0700, as is each folder made above it) and renamed into place at the end: a start
// killed half-way leaves no folder, and the next start does it all again.
//
// The settings: the workstation's (the administrator's file, places.defaults) when the
// administrator has set them, that is when the file differs from the one the package ships
// (shippedSettings); else those of the first earlier shared folder that holds a settings file, in
// any letter case as the program there found it; else the workstation's as shipped; else the
// delivered program folder's. Out of that earlier folder also come the logos, the pictures of
// imagens and, when the program there read its orders there, the order files, each bounded in
// size and number. Out of the delivered program folder whatever is still missing. The shared
// folders were written by every operator: nothing there is read through a link (platform/trust.h),
// and what is left there is named with why.
//
// The orders folder ("Path") of the settings taken becomes the operator's own folder when it
// names an earlier shared folder or a folder inside one, another user's folder, one reached
// through another user's link, or one the operator cannot open.
struct FirstStart {
    bool made = false;  // the folder was not there and has been made
    QString folder;
    QString error;  // why the folder could not be made
    QString from;  // the earlier shared folder things came from
    QStringList taken;  // each file that came from there, by its name there ("imagens/4700001.jpg")
    QStringList takenInShort;  // the same, the pictures and the order files each counted in one line
    QStringList skipped;  // what stayed there, and why
    QString defaults;  // the workstation's settings file the settings came from
    QString ordersWere;  // the orders folder ("Path") replaced by the operator's folder
    QString ordersWhy;  // why it was replaced, when not for naming an earlier shared folder
    QString ordersKept;  // one that should have been replaced and could not be, and why
    QString ordersMissing;  // one kept that does not exist (yet)
    QString record;  // the file naming all that came and all that stayed, with why
};

// What a first start copies out of an earlier shared folder, bounded as a person would: a
// product photo is a few MB, a catalogue some hundreds of products, an order file some KB. The
// rest is named. Settings files are bounded by trust::kLargestSettings.
struct FirstStartBounds {
    qint64 largestPicture = qint64(16) << 20;  // each picture and logo
    int mostPictures = 2000;
    qint64 allPictures = qint64(512) << 20;
    qint64 largestOrder = qint64(4) << 20;
    int mostOrders = 2000;
};

struct FirstStartOptions {
    FirstStartBounds bounds;
    // Each step that leaves something on the disk calls afterStep(n), n counting from 1, the last
    // one just before the rename into place. Tests stop a start there.
    std::function<void(int)> afterStep;
};

// Lays out places.folder when it is not there; a folder already there is left as it is (made is
// false then).
FirstStart layOutFirstStart(const ProgramPlaces& places, const FirstStartOptions& options = {});

// The workstation's settings file exactly as the package ships it.
QByteArray shippedSettings();

// What the first start tells the operator; empty when nothing was made. What came is named file
// by file while the list is short, and otherwise counted; of what stayed, the first lines. Either
// cut, it names the record file holding them all.
QString firstStartMessage(const FirstStart& start);
