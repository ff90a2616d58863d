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
