#pragma once

#include <QByteArray>

// Qt reads a qt.conf (or qt6.conf) beside the executable and searches a plugin folder of each
// kind there (platforms, platformthemes, imageformats, ...) while the application object is
// made, before any check of the program's. Whoever could write that folder would then run code
// as every user of the program, root included. Made first thing in main, before the application
// object, and told when that is made: Qt then takes its paths from the configuration built into
// the program (Qt's own folders, as the build's Qt names them) and its plugins from Qt's own
// plugin folder only.
class QtOwnFiles {
public:
    QtOwnFiles();
    void applicationMade();

private:
    bool hadPluginPath_ = false;
    QByteArray pluginPath_;
};
