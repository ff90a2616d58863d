#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the program keeps its files and finds its QR generator. Built or installed with cmake
// --install, the program folder is the executable's folder. The Debian package keeps the
// executable in a folder only root writes and starts it with "--pasta-pessoal": the folder is
// then the operator's own, $XDG_DATA_HOME/etiquetas (~/.local/share/etiquetas by default), laid
// out at its first start from what "--modelo", "--padroes" and "--anterior" name. "--pasta
// <folder>" (or "--pasta=<folder>") names any other folder; of the two, the last given counts.
// The QR generator always comes from beside the executable, never from the folder it runs on.
struct ProgramPlaces {
    QString folder;
    // The jar as the generator is given it, run in the program folder.
    QString qrGenerator;
    // What a folder not there yet is laid out from (see firststart.h): the delivered program
    // folder, the workstation's settings file, and the shared folders of earlier layouts.
    QString templateFolder;
    QString defaults;
    QStringList earlier;
    // The folder is the operator's own ("--pasta-pessoal" given last), which no other user may
    // own or change (see refusalOfOwnFolder).
    bool own = false;
};

// From the program's arguments (the first being the program itself) and the executable's folder.
// A relative folder is taken from the current folder; an option with no value after it is ignored.
ProgramPlaces programPlaces(const QStringList& arguments, const QString& executableFolder,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The operator's own folder as the desktop's rules place it: $XDG_DATA_HOME/etiquetas, or
// $HOME/.local/share/etiquetas when that is unset or not an absolute path. A HOME that is unset or
// not an absolute path gives way to the home the user database names for the runner.
QString operatorFolder(const QProcessEnvironment& environment);

// For every run on the operator's own folder: the message refusing it when another user could
// change it or what it is made in (the nearest folder there when it is not there yet), by the
// rules a root run keeps for any folder (trust::doubtForRoot), or when the way to it passes
// another user's link; empty when it may be used. Whoever could change the folder could change
// the settings, the orders folder and the Java folder, and read or replace the printed files.
QString refusalOfOwnFolder(const QString& folder);
