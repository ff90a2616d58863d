#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its files and finds its QR generator. Built or installed with cmake
// --install, the program folder is the executable's folder; the Debian package keeps the
// executable in a folder the operators cannot write and names the folder they write with
// "--pasta <folder>" (or "--pasta=<folder>"). The QR generator always comes from beside the
// executable, never from the folder the operators write.
struct ProgramPlaces {
    QString folder;
    // The jar as the generator is given it, run in the program folder.
    QString qrGenerator;
};

// From the program's arguments (the first being the program itself) and the executable's folder.
// A relative folder is taken from the current folder; "--pasta" with no folder after it is ignored.
ProgramPlaces programPlaces(const QStringList& arguments, const QString& executableFolder);
