// Where the program keeps its files: beside the executable as built and as cmake --install lays
// it out, or the folder the package's launcher names, with the QR generator still taken from
// beside the executable.
#include "app/places.h"
#include "platform/filesystem.h"
#include "tests/common/fakejava.h"
#include "tests/common/otheruser.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A relative HOME would be taken from whatever folder the program was started in: the
    // runner's home in the user database stands for it.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    for (const char* home : {"casa", "", "./home/ana"}) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), QLatin1String(home));
        EXPECT_EQ(operatorFolder(env), QDir::cleanPath(QFile::decodeName(user->pw_dir) + QStringLiteral("/.local/share/etiquetas")))
            << home;
    }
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
            QStringLiteral("/usr/libexec/etiquetas"), env);
        EXPECT_EQ(places.folder, c.folder);
        EXPECT_EQ(places.qrGenerator, QStringLiteral("/usr/libexec/etiquetas/qrlumo.jar"));
        EXPECT_EQ(places.templateFolder, QStringLiteral("/usr/share/etiquetas/programa"));
        EXPECT_EQ(places.defaults, QStringLiteral("/etc/etiquetas/Pendrova.ini"));
        EXPECT_EQ(places.earlier, (QStringList{QStringLiteral("/var/lib/etiquetas"), QStringLiteral("/usr/lib/etiquetas")}));
        EXPECT_TRUE(places.own);
    }
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), QStringLiteral("/home/ana"));
    EXPECT_EQ(programPlaces({QStringLiteral("etiquetas"), QStringLiteral("--pasta-pessoal"), QStringLiteral("--pasta"),
                             QStringLiteral("/srv/etiquetas")},
                            QStringLiteral("/usr/lib/etiquetas"), env)
                  .folder,
              QStringLiteral("/srv/etiquetas"));
    EXPECT_FALSE(programPlaces({QStringLiteral("etiquetas"), QStringLiteral("--pasta-pessoal"), QStringLiteral("--pasta"),
                                QStringLiteral("/srv/etiquetas")},
                               QStringLiteral("/usr/lib/etiquetas"), env)
                     .own);
}

// The operator's own folder, or the folder it would be made in, is refused to any run when another
// user owns it or may change it, or the way to it passes another user's link; the message names
// the folder and whose it is.
TEST(ProgramPlacesTest, AFolderOfOneselfThatAnotherUserCouldChangeIsRefused)
{
    struct Case {
        const char* name;
        // Makes what is in doubt under the scratch folder; answers what the message must name,
        // nothing when the folder is sound, or "skip: why".
        std::function<QString(const QString& scratch)> make;
        const char* folder;  // the operator's folder, under the scratch folder
    } cases[] = {
        {"the runner's own, there", [](const QString& s) { return QDir().mkpath(s + QStringLiteral("/dados/etiquetas")) ? QString() : QStringLiteral("?"); },
         "dados/etiquetas"},
        {"the runner's own, not there yet", [](const QString&) { return QString(); }, "dados/etiquetas"},
        {"a folder others may write", [](const QString& s) {
             QDir().mkpath(s + QStringLiteral("/dados/etiquetas"));
             ::chmod(FileSystem::encodeName(s + QStringLiteral("/dados/etiquetas")).constData(), 0777);
             return QStringLiteral("0777");
         },
         "dados/etiquetas"},
        {"not there yet, in a folder its group may write", [](const QString& s) {
             QDir().mkpath(s + QStringLiteral("/dados"));
             ::chmod(FileSystem::encodeName(s + QStringLiteral("/dados")).constData(), 02775);
             return QStringLiteral("2775");
         },
         "dados/etiquetas"},
        {"a folder of another user", [](const QString& s) {
             QDir().mkpath(s + QStringLiteral("/dados/etiquetas"));
             const QString why = giveToAnotherUser(s + QStringLiteral("/dados/etiquetas"));
             return why.isEmpty() ? QStringLiteral("nobody") : QStringLiteral("skip: ") + why;
         },
         "dados/etiquetas"},
        {"not there yet, in a folder of another user", [](const QString& s) {
             QDir().mkpath(s + QStringLiteral("/dados"));
             const QString why = giveToAnotherUser(s + QStringLiteral("/dados"));
             return why.isEmpty() ? QStringLiteral("nobody") : QStringLiteral("skip: ") + why;
         },
         "dados/etiquetas"},
        {"through another user's link", [](const QString& s) {
             QDir().mkpath(s + QStringLiteral("/meus/etiquetas"));
             const QString why = plantForeignLink(s + QStringLiteral("/meus"), s + QStringLiteral("/dados"));
             return why.isEmpty() ? QStringLiteral("nobody") : QStringLiteral("skip: ") + why;
         },
         "dados/etiquetas"},
    };
    QString skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir(programScratchTemplate());
        ASSERT_TRUE(dir.isValid());
        const QString named = c.make(dir.path());
        if (named.startsWith(QStringLiteral("skip: "))) {
            skipped = QLatin1String(c.name) + QStringLiteral(": ") + named.mid(6);
            continue;
        }
        const QString folder = dir.path() + u'/' + QLatin1String(c.folder);
        const QString refusal = refusalOfOwnFolder(folder);
        if (named.isEmpty()) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            continue;
        }
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("O programa não usa a pasta ") + folder)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(named)) << refusal.toStdString();
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "the others were checked; " << skipped.toStdString();
}
