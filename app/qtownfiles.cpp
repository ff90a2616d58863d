#include "app/qtownfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

void onlyQtsPlugins() { QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)}); }

}  // namespace

QtOwnFiles::QtOwnFiles()
    : hadPluginPath_(qEnvironmentVariableIsSet("QT_PLUGIN_PATH")), pluginPath_(qgetenv("QT_PLUGIN_PATH"))
{
    // The configuration built in as :/qt/etc/qt.conf (app/CMakeLists.txt) comes before any file
    // beside the executable; it names Qt's folders by their whole paths, since a relative one
    // would be taken from the executable's folder.
    Q_INIT_RESOURCE(qtconf);
    // Making the application object adds the executable's folder to the plugin folders set here,
    // and drops only what was among them before and is not set here: the folder is named there
    // beforehand, as QT_PLUGIN_PATH, to be dropped.
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!executable.isEmpty())
        qputenv("QT_PLUGIN_PATH", QFile::encodeName(QFileInfo(executable).path()));
    onlyQtsPlugins();
}

void QtOwnFiles::applicationMade()
{
    // The runner's own variable, for what the program runs.
    if (hadPluginPath_)
        qputenv("QT_PLUGIN_PATH", pluginPath_);
    else
        qunsetenv("QT_PLUGIN_PATH");
    onlyQtsPlugins();
}
