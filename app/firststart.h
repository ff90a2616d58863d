#pragma once

#include "app/places.h"

#include <QString>
#include <QStringList>

// The first start on a folder that is not there yet, as the package's command makes each
// operator's own: the folder is made private (mode 0700, and so is each folder made above it),
// and laid out with the operator's own rights. Out of the first of the earlier shared folders
// that holds a settings file come the settings (with their margins), the logos, the pictures and,
// when the settings read their orders there, the order files; out of the workstation's defaults
// the settings when no earlier folder gave them; out of the delivered program folder whatever is
// still missing (the demo orders, logos and pictures). The shared folders were written by every
// operator: nothing there is read through a link, and what is left there is said.
struct FirstStart {
    bool made = false;  // the folder was not there and has been made
    QString folder;
    QString error;  // why the folder could not be made
    QString from;  // the earlier shared folder things came from
    QStringList taken;  // what came from there, as the message names it
    QStringList skipped;  // what stayed there, and why
    QString defaults;  // the workstation's settings file the settings came from
    QString ordersWere;  // the earlier orders folder ("Path") now the operator's folder
    QString ordersKept;  // one that names an earlier folder and could not be rewritten, and why
};

// Lays out places.folder when it is not there; a folder already there is left as it is (made is
// false then).
FirstStart layOutFirstStart(const ProgramPlaces& places);

// What the first start tells the operator; empty when nothing was made.
QString firstStartMessage(const FirstStart& start);
