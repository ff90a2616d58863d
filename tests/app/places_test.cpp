// Where the program keeps its files: beside the executable as built and as cmake --install lays
// it out, or the folder the package's launcher names, with the QR generator still taken from
// beside the executable.
#include "app/places.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(ProgramPlacesTest, TheFolderIsTheExecutablesUnlessTheArgumentsNameAnother)
{
    const QString here = QDir::currentPath();
    struct Case {
        QStringList arguments;
        QString folder;
        QString qrGenerator;
    };
    const Case cases[] = {
        {{QStringLiteral("/opt/e/etiquetas")}, QStringLiteral("/opt/e"), QStringLiteral("qrlumo.jar")},
        {{QStringLiteral("etiquetas"), QStringLiteral("--pasta"), QStringLiteral("/var/lib/etiquetas")},
         QStringLiteral("/var/lib/etiquetas"), QStringLiteral("/opt/e/qrlumo.jar")},
        {{QStringLiteral("etiquetas"), QStringLiteral("--pasta=/var/lib/etiquetas/")},
         QStringLiteral("/var/lib/etiquetas"), QStringLiteral("/opt/e/qrlumo.jar")},
        {{QStringLiteral("etiquetas"), QStringLiteral("--pasta"), QStringLiteral("dados")}, here + QStringLiteral("/dados"),
         QStringLiteral("/opt/e/qrlumo.jar")},
        // The executable's own folder named: the generator is the program folder's, as built.
        {{QStringLiteral("etiquetas"), QStringLiteral("--pasta=/opt/e")}, QStringLiteral("/opt/e"),
         QStringLiteral("qrlumo.jar")},
        {{QStringLiteral("etiquetas"), QStringLiteral("--pasta")}, QStringLiteral("/opt/e"), QStringLiteral("qrlumo.jar")},
        {{QStringLiteral("etiquetas"), QStringLiteral("-style"), QStringLiteral("fusion")}, QStringLiteral("/opt/e"),
         QStringLiteral("qrlumo.jar")},
        // The program's own name is not an argument.
        {{QStringLiteral("--pasta=/tmp")}, QStringLiteral("/opt/e"), QStringLiteral("qrlumo.jar")},
    };
    for (const Case& c : cases) {
        const ProgramPlaces places = programPlaces(c.arguments, QStringLiteral("/opt/e"));
        EXPECT_EQ(places.folder, c.folder) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(places.qrGenerator, c.qrGenerator) << c.arguments.join(u' ').toStdString();
    }
}

// The package's command: the operator's own folder as the desktop's rules place it, and what its
// first start lays it out from; a "--pasta" given after it names another folder.
TEST(ProgramPlacesTest, TheOperatorsOwnFolderFollowsTheDesktopsRules)
{
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* home;
        QString folder;
    };
    const Case cases[] = {
        {nullptr, "/home/ana", QStringLiteral("/home/ana/.local/share/etiquetas")},
        {"", "/home/ana", QStringLiteral("/home/ana/.local/share/etiquetas")},
        {"/dados/ana/", "/home/ana", QStringLiteral("/dados/ana/etiquetas")},
        // A relative one is no place by those rules, and is left out.
        {"dados", "/home/ana", QStringLiteral("/home/ana/.local/share/etiquetas")},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), QLatin1String(c.home));
        if (c.dataHome)
            env.insert(QStringLiteral("XDG_DATA_HOME"), QLatin1String(c.dataHome));
        EXPECT_EQ(operatorFolder(env), c.folder) << (c.dataHome ? c.dataHome : "(unset)");
        const ProgramPlaces places = programPlaces(
            {QStringLiteral("etiquetas"), QStringLiteral("--pasta-pessoal"), QStringLiteral("--modelo"),
             QStringLiteral("/usr/share/etiquetas/programa"), QStringLiteral("--padroes=/etc/etiquetas/Pendrova.ini"),
             QStringLiteral("--anterior"), QStringLiteral("/var/lib/etiquetas"), QStringLiteral("--anterior"),
             QStringLiteral("/usr/lib/etiquetas/")},
            QStringLiteral("/usr/lib/etiquetas"), env);
        EXPECT_EQ(places.folder, c.folder);
        EXPECT_EQ(places.qrGenerator, QStringLiteral("/usr/lib/etiquetas/qrlumo.jar"));
        EXPECT_EQ(places.templateFolder, QStringLiteral("/usr/share/etiquetas/programa"));
        EXPECT_EQ(places.defaults, QStringLiteral("/etc/etiquetas/Pendrova.ini"));
        EXPECT_EQ(places.earlier, (QStringList{QStringLiteral("/var/lib/etiquetas"), QStringLiteral("/usr/lib/etiquetas")}));
    }
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), QStringLiteral("/home/ana"));
    EXPECT_EQ(programPlaces({QStringLiteral("etiquetas"), QStringLiteral("--pasta-pessoal"), QStringLiteral("--pasta"),
                             QStringLiteral("/srv/etiquetas")},
                            QStringLiteral("/usr/lib/etiquetas"), env)
                  .folder,
              QStringLiteral("/srv/etiquetas"));
}
