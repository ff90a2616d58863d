#pragma once

#include "form/globals.h"
#include "form/mainform.h"
#include "form/program.h"
#include "platform/filesystem.h"
#include "platform/profilefile.h"
#include "platform/screen.h"
#include "tests/common/recordingprinter.h"
#include "tests/doubles/scriptedmessages.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A workstation over a fresh temporary program folder, with recording printers and scripted
// messages, and a main window and program variables to go with it.
struct TestWorkstation {
    explicit TestWorkstation(const QStringList& printerNames = onePrinter(), int defaultPrinter = 0,
                             DiskWaits waits = {});
    // Shorter waits for a folder another process keeps.
    explicit TestWorkstation(DiskWaits waits) : TestWorkstation(onePrinter(), 0, waits) {}
    // Removes what the tests wrote by its bytes, names Qt cannot spell included.
    ~TestWorkstation();

    static QStringList onePrinter() { return {QStringLiteral("Gravador")}; }

    QTemporaryDir dir;
    FileSystem files;
    ProfileFile profile;
    RecordingPrinterSystem printers;
    ScriptedMessages messages;
    Screen screen;
    Workstation ws;
    MainForm form;
    Globals g;
    Program program{ws, form, g};

    QString folder() const { return files.programFolder(); }
    QString path(const QString& name) const { return folder() + u'/' + name; }
    // Writes a file under the program folder; text goes out in Windows-1252.
    void write(const QString& name, const QString& text) const;
    void writeBytes(const QString& name, const QByteArray& bytes) const;
    // Writes a file in the program folder under a name given as the bytes the folder holds (one
    // that Qt's file names cannot spell, such as a name in Windows-1252); false when it failed.
    bool writeRawName(const QByteArray& name, const QByteArray& bytes) const;
    QByteArray readBytes(const QString& name) const;
    // Copies the demo program folder (settings, logos, pictures, order files) in; false when a
    // file of it could not be read.
    bool copyDemoFolder() const;
    bool exists(const QString& name) const;
};

// The file printer's output and the other fixtures tests need.
QString sourceDir();
QString binaryDir();
// The QR generator the build placed in its program folder.
QString builtQrlumoJar();
