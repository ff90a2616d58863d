#include "app/events.h"
#include "app/firststart.h"
#include "app/frmpadrao.h"
#include "app/places.h"
#include "app/qtkeystrokes.h"
#include "app/qtmessages.h"
#include "app/qtownfiles.h"
#include "app/wiring.h"
#include "form/globals.h"
#include "form/mainform.h"
#include "form/program.h"
#include "platform/filesystem.h"
#include "platform/heap.h"
#include "platform/language.h"
#include "platform/processes.h"
#include "platform/profilefile.h"
#include "platform/qtprinter.h"
#include "platform/rawsender.h"
#include "platform/runtimefolder.h"
#include "platform/screen.h"
#include "setup/qtfolderpicker.h"
#include "settings/settings.h"
#include "setup/setupdialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QtOwnFiles qtOwnFiles;
    keepHeapWarm();
    provideRuntimeFolder();
    QApplication application(argc, argv);
    qtOwnFiles.applicationMade();
    language::installQtTranslations();
    installFontSubstitutes();
    // The program folder is the executable's folder, as the settings and order files expect,
    // unless the arguments name another (the package's launcher does).
    const ProgramPlaces places = programPlaces(QCoreApplication::arguments(), QCoreApplication::applicationDirPath());
    QtMessages messages;
    // Run as root, a folder another user may change would let that user act as root: it is
    // refused before anything is made, read or cleaned there.
    const FileSystem named(places.folder);
    // Nor does any run take a folder of its own that another user could change.
    QString refused = trust::refusalAsRoot(named.programFolder(), named.resolve(settingsPath(named)));
    if (refused.isEmpty() && places.own)
        refused = refusalOfOwnFolder(places.folder);
    if (!refused.isEmpty()) {
        std::fprintf(stderr, "%s\n", refused.toLocal8Bit().constData());
        messages.show(refused, mb::OKOnly | mb::Critical);
        return 1;
    }
    // An operator's own folder is made and laid out at its first start, before anything reads it.
    const FirstStart firstStart = layOutFirstStart(places);
    FileSystem files(places.folder);
    ProfileFile profile(files);
    QtPrinterSystem printers(files);
    GuiScreen screen;
    QtKeystrokes keystrokes;
    QtProcesses processes;
    BatchFileSender rawSender(BatchFileSender::standardPorts());
    QtFolderPicker folderPicker;
    Workstation ws{files, profile, printers, messages, screen};
    ws.keystrokes = &keystrokes;
    ws.processes = &processes;
    ws.rawSender = &rawSender;
    ws.folderPicker = &folderPicker;
    ws.qrGenerator = places.qrGenerator;
    MainForm form;
    Globals globals;
    Program program{ws, form, globals};

    FrmPadrao window(program, MainWindowEvents{});
    // The margin dialogs belong to the window; the printer-parameters dialog stands on its own.
    SetupDialogs dialogs(program, &window);
    window.events() = programEvents(dialogs);
    attachMessages(messages, keystrokes, window);
    window.start();
    if (const QString said = firstStartMessage(firstStart); !said.isEmpty())
        messages.show(said, firstStart.error.isEmpty() ? mb::Information : mb::Exclamation);
    return application.exec();
}
