// An operator's first start on a folder of their own: made private, laid out from the delivered
// folder, the workstation's defaults and the earlier shared folder, whose settings and margins
// (unless the administrator set the workstation's), logos and pictures carry over; nothing there
// is read through a link or past its bounds, its orders folder is rewritten in every spelling the
// program reads as that folder, and a start killed at any step is done whole by the next.
#include "app/firststart.h"

#include "platform/filesystem.h"
#include "platform/profilefile.h"
#include "settings/keys.h"
#include "settings/settings.h"
#include "tests/common/otheruser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder with its bytes, for a look at everything that came.
QString everything(const QString& folder)
{
    QStringList out;
    const QDir root(folder);
    const std::function<void(const QString&)> walk = [&](const QString& dir) {
        for (const QFileInfo& e : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                          QDir::Name)) {
            if (e.isDir() && !e.isSymLink())
                walk(e.filePath());
            else
                out << root.relativeFilePath(e.filePath()) + u'=' + QString::fromLatin1(bytesOf(e.filePath()));
        }
    };
    walk(folder);
    return out.join(u'\n');
}

int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QString ordersFolderIn(const QString& folder)
{
    const FileSystem files(folder);
    const ProfileFile profile(files);
    return le_ini(profile, settingsPath(files), qs(ini::kImpressora), qs(ini::kPath), QString());
}

QString marginIn(const QString& folder)
{
    const FileSystem files(folder);
    const ProfileFile profile(files);
    return le_ini(profile, settingsPath(files), QStringLiteral("MargemOcultaZebra"), QStringLiteral("Mx4045"), QString());
}

// A machine: the delivered folder, the defaults in etc, an earlier shared folder, and the
// operator's home where the first start makes the folder.
struct Machine {
    QTemporaryDir dir;
    QString delivered = dir.filePath(QStringLiteral("usr/share/etiquetas/programa"));
    QString defaults = dir.filePath(QStringLiteral("etc/etiquetas/Pendrova.ini"));
    QString shared = dir.filePath(QStringLiteral("var/lib/etiquetas"));
    QString earliest = dir.filePath(QStringLiteral("usr/lib/etiquetas"));
    QString folder = dir.filePath(QStringLiteral("home/ana/.local/share/etiquetas"));

    Machine()
    {
        put(delivered + QStringLiteral("/PEDIDO 1400050831 FRENTE.txt"), "demo order");
        put(delivered + QStringLiteral("/mervalk.jpg"), "demo logo 1");
        put(delivered + QStringLiteral("/orvenna.jpg"), "demo logo 2");
        put(delivered + QStringLiteral("/imagens/4501237.jpg"), "demo picture");
        // As the package ships them: the administrator has set none.
        put(defaults, shippedSettings());
    }
    // The administrator's own settings, a calibration copied from an operator's folder.
    void administratorSets(const QByteArray& path = "Path=")
    {
        put(defaults, "[Impressora]\r\n" + path + "\r\nJava=/usr/bin\r\n[MargemOcultaZebra]\r\nMx4045=9,9\r\n");
    }
    ProgramPlaces places() const { return {folder, {}, delivered, defaults, {shared, earliest}}; }
    // The shared folder as the earlier package left it, the orders folder spelled as given.
    void sharedWith(const QByteArray& path)
    {
        put(shared + QStringLiteral("/Pendrova.ini"),
            "[Impressora]\r\n" + path + "\r\nJava=/usr/bin\r\n[MargemOcultaZebra]\r\nMx4045=3,5\r\n");
        put(shared + QStringLiteral("/mervalk.jpg"), "their logo");
        put(shared + QStringLiteral("/IMAGENS/4700001.jpg"), "their picture");
        put(shared + QStringLiteral("/PEDIDO 1300000001 FRENTE.txt"), "their order");
    }
};

}  // namespace

TEST(FirstStartTest, AFreshWorkstationGivesAPrivateFolderFromTheDeliveredOneAndTheDefaults)
{
    Machine w;
    const FirstStart s = layOutFirstStart(w.places());
    ASSERT_TRUE(s.made) << s.error.toStdString();
    EXPECT_EQ(modeOf(w.folder), 0700);
    EXPECT_EQ(modeOf(w.dir.filePath(QStringLiteral("home/ana/.local"))), 0700) << "a folder made above it";
    EXPECT_EQ(bytesOf(w.folder + "/PEDIDO 1400050831 FRENTE.txt"), "demo order");
    EXPECT_EQ(bytesOf(w.folder + "/imagens/4501237.jpg"), "demo picture");
    EXPECT_EQ(bytesOf(w.folder + "/mervalk.jpg"), "demo logo 1");
    // The defaults name no orders folder: the operator's is written, the rest as the defaults have it.
    EXPECT_EQ(ordersFolderIn(w.folder), w.folder);
    EXPECT_EQ(marginIn(w.folder), "2,2");
    EXPECT_EQ(s.defaults, w.defaults);
    EXPECT_FALSE(QFileInfo::exists(w.dir.filePath(QStringLiteral("home/ana/.local/share/.etiquetas.primeiro-inicio"))))
        << "the folder it was laid out in is the folder now";
    const QString said = firstStartMessage(s);
    EXPECT_TRUE(said.contains(w.folder + QStringLiteral("/impressos"))) << said.toStdString();
    EXPECT_TRUE(said.contains(w.defaults)) << said.toStdString();

    // Started again: the folder is theirs now, and nothing is laid out or said.
    put(w.folder + QStringLiteral("/mervalk.jpg"), "changed");
    QFile::remove(w.folder + QStringLiteral("/orvenna.jpg"));
    const QString before = everything(w.folder);
    const FirstStart again = layOutFirstStart(w.places());
    EXPECT_FALSE(again.made);
    EXPECT_EQ(firstStartMessage(again), QString());
    EXPECT_EQ(everything(w.folder), before);
}

TEST(FirstStartTest, TheEarlierSharedFolderGivesItsSettingsLogosPicturesAndOrders)
{
    Machine w;
    w.sharedWith("Path=" + QFile::encodeName(w.shared));
    put(w.earliest + QStringLiteral("/PENDROVA.INI"), "[Impressora]\r\nPath=C:\\Etiquetas\r\n");
    const FirstStart s = layOutFirstStart(w.places());
    ASSERT_TRUE(s.made);
    EXPECT_EQ(s.from, w.shared) << "the newer shared folder first";
    EXPECT_EQ(marginIn(w.folder), "3,5") << "the calibrated margins carry over";
    EXPECT_EQ(bytesOf(w.folder + "/mervalk.jpg"), "their logo");
    EXPECT_EQ(bytesOf(w.folder + "/orvenna.jpg"), "demo logo 2") << "what the shared folder lacks is delivered";
    EXPECT_EQ(bytesOf(w.folder + "/imagens/4700001.jpg"), "their picture");
    EXPECT_EQ(bytesOf(w.folder + "/imagens/4501237.jpg"), "demo picture");
    EXPECT_EQ(bytesOf(w.folder + "/PEDIDO 1300000001 FRENTE.txt"), "their order");
    EXPECT_EQ(ordersFolderIn(w.folder), w.folder);
    EXPECT_TRUE(s.defaults.isEmpty());
    const QString said = firstStartMessage(s);
    EXPECT_TRUE(said.contains(QStringLiteral("Trazido da pasta compartilhada %1:\nPendrova.ini (configurações e margens)\n"
                                             "mervalk.jpg\nIMAGENS/4700001.jpg\nPEDIDO 1300000001 FRENTE.txt")
                                  .arg(w.shared)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("era ") + w.shared)) << said.toStdString();
}

// Every spelling the settings reader and the orders lookup take for the earlier folder is
// rewritten; a folder they read as another is left as it is.
TEST(FirstStartTest, TheOrdersFolderIsRewrittenInEverySpellingTheProgramReadsAsTheEarlierOne)
{
    struct Case {
        const char* line;  // %1 is the earlier folder
        bool rewritten;
        // The order file that comes, from where the program there read its orders.
        const char* order = "PEDIDO 1300000001 FRENTE.txt";
    };
    const Case cases[] = {
        // None named: the program read its orders in its own folder, the earlier one.
        {"Path=", true},
        {"Path=%1", true},
        {"Path=%1/", true},
        {"Path=%1//", true},
        {"path = %1", true},
        {"PATH\t=\t%1  ", true},
        {"Path=\"%1\"", true},
        {"Path='%1/'", true},
        {"Path=%1/.", true},
        {"Path=%1/../etiquetas", true},
        {"Path=%U", true},  // the folder in capitals, which the program finds in any letter case
        {"Path=%B", true},  // with backslashes
        {"Path=%D", true},  // doubled slashes inside
        {"Path=%1\\", true},  // a Windows folder name ends in a backslash
        {"Path=%B\\", true},
        {"Path=.", true},  // the program folder, there the earlier one
        {"Path=%L", true},  // through a link of the runner's, which the program there followed
        {"Path=%L/", true},
        {"Path=%1-outra", false},
        // A folder inside it: only a first start reads what earlier layouts left; its orders come.
        {"Path=%1/pedidos", true, "PEDIDO 1300000003 FRENTE.txt"},
        {"Path=%1\\pedidos\\", true, "PEDIDO 1300000003 FRENTE.txt"},
        // A drive's folder, as the program there read it: in its folder of drives.
        {"Path=C:\\Etiquetas\\", true, "PEDIDO 1300000004 FRENTE.txt"},
        {"Caminho=%1\r\nPath=%1-outra", false},
    };
    for (const Case& c : cases) {
        Machine w;
        put(w.shared + QStringLiteral("/pedidos/PEDIDO 1300000003 FRENTE.txt"), "their order");
        put(w.shared + QStringLiteral("/unidades/c/etiquetas/PEDIDO 1300000004 FRENTE.txt"), "their order");
        QDir().mkpath(w.shared + QStringLiteral("-outra"));
        QString line = QString::fromLatin1(c.line);
        line.replace(QStringLiteral("%1"), w.shared);
        QString doubled = w.shared;
        doubled.replace(u'/', QStringLiteral("//"));
        QString back = w.shared;
        back.replace(u'/', u'\\');
        const QString link = w.dir.filePath(QStringLiteral("atalho"));
        ASSERT_TRUE(QFile::link(w.shared, link));
        line.replace(QStringLiteral("%L"), link);
        line.replace(QStringLiteral("%U"), w.shared.toUpper()).replace(QStringLiteral("%B"), back).replace(QStringLiteral("%D"), doubled);
        w.sharedWith(line.toLatin1());
        // CR alone ends lines as well.
        QByteArray text = bytesOf(w.shared + "/Pendrova.ini");
        if (c.rewritten)
            put(w.shared + "/Pendrova.ini", text.replace("\r\n", "\r"));
        const FirstStart s = layOutFirstStart(w.places());
        ASSERT_TRUE(s.made) << c.line;
        if (c.rewritten) {
            EXPECT_EQ(ordersFolderIn(w.folder), w.folder) << line.toStdString();
            EXPECT_EQ(s.ordersWere.isEmpty(), line == QStringLiteral("Path=")) << line.toStdString();
            EXPECT_EQ(bytesOf(w.folder + u'/' + QLatin1String(c.order)), "their order") << line.toStdString();
            EXPECT_EQ(QDir(w.folder).entryList({"PEDIDO 13*"}).size(), 1) << line.toStdString();
        } else {
            const FileSystem files(w.shared);
            const ProfileFile profile(files);
            EXPECT_EQ(ordersFolderIn(w.folder), le_ini(profile, settingsPath(files), QStringLiteral("Impressora"), QStringLiteral("Path"), QString()))
                << line.toStdString();
            EXPECT_TRUE(s.ordersWere.isEmpty()) << line.toStdString();
            EXPECT_FALSE(QFile::exists(w.folder + "/PEDIDO 1300000001 FRENTE.txt")) << line.toStdString();
        }
        EXPECT_EQ(marginIn(w.folder), "3,5") << line.toStdString();
    }
}

// What another operator planted in the shared folder: links to a private file of the one
// starting, a link in place of the folder of pictures or of a picture, a pipe that would never
// end a read. None is read through, each is named, and the start goes on.
TEST(FirstStartTest, NothingInTheSharedFolderIsReadThroughALink)
{
    Machine w;
    const QString secret = w.dir.filePath(QStringLiteral("home/ana/segredo"));
    put(secret, "ana's own private text");
    const QString secretFolder = w.dir.filePath(QStringLiteral("home/ana/fotos"));
    put(secretFolder + QStringLiteral("/ferias.jpg"), "ana's photo");
    w.sharedWith("Path=" + QFile::encodeName(w.shared));
    ASSERT_TRUE(QFile::remove(w.shared + "/mervalk.jpg"));
    ASSERT_TRUE(QFile::link(secret, w.shared + "/mervalk.jpg"));
    ASSERT_TRUE(QFile::link(secret, w.shared + "/IMAGENS/4700002.jpg"));
    ASSERT_TRUE(QFile::link(secret, w.shared + "/PEDIDO 1300000002 FRENTE.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(w.shared + "/orvenna.jpg").constData(), 0644), 0);
    // A second shared folder whose pictures are a link, and whose settings are one.
    const QString other = w.dir.filePath(QStringLiteral("srv/etiquetas"));
    QDir().mkpath(other);
    ASSERT_TRUE(QFile::link(secretFolder, other + "/imagens"));
    ASSERT_TRUE(QFile::link(secret, other + "/Pendrova.ini"));

    for (const QString& from : QStringList{w.shared, other}) {
        QDir(w.folder).removeRecursively();
        ProgramPlaces places = w.places();
        places.earlier = {from};
        const FirstStart s = layOutFirstStart(places);
        ASSERT_TRUE(s.made);
        EXPECT_FALSE(everything(w.folder).contains(QStringLiteral("ana's"))) << everything(w.folder).toStdString();
        const QString said = firstStartMessage(s);
        const QStringList planted = from == w.shared
                                        ? QStringList{"mervalk.jpg", "orvenna.jpg", "IMAGENS/4700002.jpg", "PEDIDO 1300000002 FRENTE.txt"}
                                        : QStringList{"imagens", "Pendrova.ini"};
        for (const QString& name : planted)
            EXPECT_TRUE(said.contains(from + u'/' + name + QStringLiteral(": "))) << name.toStdString() << " in " << said.toStdString();
        // What was no link came all the same; the delivered ones stand in for the others.
        EXPECT_EQ(bytesOf(w.folder + "/mervalk.jpg"), "demo logo 1");
        EXPECT_EQ(bytesOf(w.folder + "/imagens/4501237.jpg"), "demo picture");
        if (from == w.shared) {
            EXPECT_EQ(marginIn(w.folder), "3,5");
            EXPECT_EQ(bytesOf(w.folder + "/imagens/4700001.jpg"), "their picture");
        } else {
            EXPECT_EQ(s.defaults, w.defaults) << "settings that are a link give way to the defaults";
        }
    }
}

// Beside a folder named in a folder others may write (a --pasta in /tmp), another user's entry
// under the name the first start lays out in is not used.
TEST(FirstStartTest, AnotherUsersFolderBesideItIsNotLaidOutIn)
{
    Machine w;
    w.sharedWith("Path=");
    const QString beside = w.dir.filePath(QStringLiteral("home/ana/.local/share/.etiquetas.primeiro-inicio"));
    ASSERT_TRUE(QDir().mkpath(beside));
    ASSERT_EQ(::chmod(QFile::encodeName(beside).constData(), 0777), 0);
    if (const QString why = giveToAnotherUser(beside); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const FirstStart s = layOutFirstStart(w.places());
    EXPECT_FALSE(s.made);
    EXPECT_FALSE(QFileInfo::exists(w.folder));
    EXPECT_TRUE(QDir(beside).isEmpty()) << "nothing was written in it";
    EXPECT_EQ(firstStartMessage(s), QStringLiteral("A pasta %1 não pôde ser criada: %2 é do usuário nobody.").arg(w.folder, beside));
}

TEST(FirstStartTest, AFolderThatCannotBeMadeIsSaid)
{
    Machine w;
    put(w.dir.filePath(QStringLiteral("home/ana/.local")), "a file where a folder should be");
    const FirstStart s = layOutFirstStart(w.places());
    EXPECT_FALSE(s.made);
    EXPECT_FALSE(s.error.isEmpty());
    EXPECT_TRUE(firstStartMessage(s).startsWith(QStringLiteral("A pasta ") + w.folder + QStringLiteral(" não pôde ser criada: ")))
        << firstStartMessage(s).toStdString();
}

// The package's conffile is what the build embeds: the same bytes the package's install lays out.
TEST(FirstStartTest, TheShippedSettingsAreThoseThePackageInstalls)
{
    QTemporaryDir dest;
    QProcess cmake;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), dest.path());
    cmake.setProcessEnvironment(env);
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("-DCMAKE_INSTALL_PREFIX=/usr"),
                                          QStringLiteral("-DETIQUETAS_SOURCE_DIR=" ETIQUETAS_SOURCE_DIR),
                                          QStringLiteral("-DETIQUETAS_INSTALL_FOLDER=lib/etiquetas"), QStringLiteral("-P"),
                                          QStringLiteral(ETIQUETAS_SOURCE_DIR "/cmake/InstallPackageShare.cmake")});
    ASSERT_TRUE(cmake.waitForFinished(60000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    const QByteArray installed = bytesOf(dest.filePath(QStringLiteral("usr/share/etiquetas/programa/Pendrova.ini")));
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_EQ(shippedSettings(), installed);
}

// Wherever the workstation comes from, the administrator's calibration reaches a new operator;
// an earlier shared folder still gives its logos, pictures and orders, and its settings are
// named as not taken.
TEST(FirstStartTest, TheAdministratorsSettingsReachEveryNewOperator)
{
    enum class From { Fresh, Shared, Earliest, PurgedAndReinstalled };
    for (const From from : {From::Fresh, From::Shared, From::Earliest, From::PurgedAndReinstalled}) {
        SCOPED_TRACE(int(from));
        Machine w;
        w.administratorSets();
        QString earlier;
        if (from == From::Shared || from == From::Earliest) {
            w.sharedWith("Path=");
            earlier = w.shared;
            if (from == From::Earliest) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(w.earliest).path()));
                ASSERT_TRUE(QDir().rename(w.shared, w.earliest));
                earlier = w.earliest;
            }
        } else if (from == From::PurgedAndReinstalled) {
            // The purge took /var/lib/etiquetas; the earliest layout's Windows copy stayed.
            put(w.earliest + QStringLiteral("/PENDROVA.INI"), "[Impressora]\r\nPath=\r\n[MargemOcultaZebra]\r\nMx4045=3,5\r\n");
            earlier = w.earliest;
        }
        const FirstStart s = layOutFirstStart(w.places());
        ASSERT_TRUE(s.made) << s.error.toStdString();
        EXPECT_EQ(marginIn(w.folder), "9,9") << "the administrator's calibration";
        EXPECT_EQ(ordersFolderIn(w.folder), w.folder);
        EXPECT_EQ(s.defaults, w.defaults);
        const QString said = firstStartMessage(s);
        EXPECT_TRUE(said.contains(QStringLiteral("padrão desta estação: ") + w.defaults)) << said.toStdString();
        if (from == From::Fresh)
            continue;
        const QString settings = earlier + (from == From::PurgedAndReinstalled ? "/PENDROVA.INI" : "/Pendrova.ini");
        EXPECT_TRUE(said.contains(settings + QStringLiteral(": valem as configurações do administrador, ") + w.defaults))
            << said.toStdString();
        if (from != From::PurgedAndReinstalled) {
            EXPECT_EQ(bytesOf(w.folder + "/mervalk.jpg"), "their logo");
            EXPECT_EQ(bytesOf(w.folder + "/imagens/4700001.jpg"), "their picture");
            EXPECT_EQ(bytesOf(w.folder + "/PEDIDO 1300000001 FRENTE.txt"), "their order") << "its Path named no folder";
            EXPECT_TRUE(said.contains(QStringLiteral("Trazido da pasta compartilhada ") + earlier +
                                      QStringLiteral(":\nmervalk.jpg\nIMAGENS/4700001.jpg\nPEDIDO 1300000001 FRENTE.txt")))
                << said.toStdString();
        }
    }
}

// A Windows copy of the settings is taken as the program there read it: in any letter case when
// alone, and named by its own name; beside Pendrova.ini it is named as left. An earlier folder
// without settings gives nothing of the sort.
TEST(FirstStartTest, AWindowsCopyOfTheSettingsIsTakenAsTheProgramThereReadIt)
{
    {
        Machine w;
        put(w.shared + QStringLiteral("/IMAGENS/4700001.jpg"), "left in a folder without settings");
        put(w.earliest + QStringLiteral("/PENDROVA.INI"), "[Impressora]\r\nPath=\r\n[MargemOcultaZebra]\r\nMx4045=3,5\r\n");
        put(w.earliest + QStringLiteral("/Imagens/4700001.jpg"), "earliest picture");
        const FirstStart s = layOutFirstStart(w.places());
        ASSERT_TRUE(s.made);
        EXPECT_EQ(s.from, w.earliest) << "the folder holding settings";
        EXPECT_EQ(marginIn(w.folder), "3,5");
        EXPECT_EQ(bytesOf(w.folder + "/imagens/4700001.jpg"), "earliest picture");
        EXPECT_TRUE(s.defaults.isEmpty());
        const QString said = firstStartMessage(s);
        EXPECT_TRUE(said.contains(QStringLiteral(":\nPENDROVA.INI (configurações e margens, agora Pendrova.ini)\nImagens/4700001.jpg")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("left in"))) << said.toStdString();
    }
    {
        Machine w;
        w.sharedWith("Path=");
        put(w.shared + QStringLiteral("/PENDROVA.INI"), "[MargemOcultaZebra]\r\nMx4045=7,7\r\n");
        const FirstStart s = layOutFirstStart(w.places());
        EXPECT_EQ(marginIn(w.folder), "3,5");
        const QString said = firstStartMessage(s);
        EXPECT_TRUE(said.contains(QStringLiteral(":\nPendrova.ini (configurações e margens)\n"))) << said.toStdString();
        EXPECT_TRUE(said.contains(w.shared + QStringLiteral("/PENDROVA.INI: outra grafia de Pendrova.ini, que o programa lia")))
            << said.toStdString();
    }
}

// The orders folder of settings copied from anywhere names no folder the new operator should
// not read: not another user's (the calibrating operator's own), not one inside the shared folder
// of before. One not there yet stays, and is said; the earlier folder's orders, which its
// program read while it was missing, come.
TEST(FirstStartTest, TheOrdersFolderOfCopiedSettingsIsNoOtherUsersFolder)
{
    struct Case {
        const char* name;
        bool fromAdministrator;
        std::function<QString(Machine&)> path;  // makes what the case needs; the Path to set
        bool replaced;
        const char* said;
    };
    const Case cases[] = {
        {"another user's folder", true,
         [](Machine& w) {
             const QString maria = w.dir.filePath(QStringLiteral("home/maria/.local/share/etiquetas"));
             QDir().mkpath(maria);
             const QString why = giveToAnotherUser(maria);
             return why.isEmpty() ? maria : QStringLiteral("skip:") + why;
         },
         true, "é do usuário nobody"},
        {"a folder not there yet in another user's folder", true,
         [](Machine& w) {
             const QString maria = w.dir.filePath(QStringLiteral("home/maria"));
             QDir().mkpath(maria);
             const QString why = giveToAnotherUser(maria);
             return why.isEmpty() ? maria + QStringLiteral("/pedidos") : QStringLiteral("skip:") + why;
         },
         true, "é do usuário nobody"},
        {"a folder in the shared folder of before", true,
         [](Machine& w) {
             w.sharedWith("Path=");
             QDir().mkpath(w.shared + QStringLiteral("/pedidos"));
             return w.shared + QStringLiteral("/pedidos");
         },
         true, "fica na pasta compartilhada de antes"},
        {"a folder of the runner's", true,
         [](Machine& w) {
             QDir().mkpath(w.dir.filePath(QStringLiteral("srv/pedidos")));
             return w.dir.filePath(QStringLiteral("srv/pedidos"));
         },
         false, nullptr},
        {"the operator's own folder, named by a calibration made there before", true,
         [](Machine& w) { return w.folder; }, false, nullptr},
        {"a folder not there yet", false,
         [](Machine& w) {
             w.sharedWith("Path=" + QFile::encodeName(w.dir.filePath(QStringLiteral("mnt/pedidos"))));
             return QString();
         },
         false, "não existe: enquanto não existir, os pedidos são lidos na sua pasta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine w;
        const QString path = c.path(w);
        if (path.startsWith(QStringLiteral("skip:"))) {
            std::printf("skipped %s: %s\n", c.name, qPrintable(path));
            continue;
        }
        if (c.fromAdministrator)
            w.administratorSets("Path=" + QFile::encodeName(path));
        const FirstStart s = layOutFirstStart(w.places());
        ASSERT_TRUE(s.made);
        const QString said = firstStartMessage(s);
        if (c.replaced) {
            EXPECT_EQ(ordersFolderIn(w.folder), w.folder);
            EXPECT_EQ(s.ordersWere, path);
            EXPECT_TRUE(said.contains(QStringLiteral("A pasta dos pedidos (Path) era ") + path + QStringLiteral(" ("))) << said.toStdString();
        } else if (c.fromAdministrator) {
            EXPECT_EQ(ordersFolderIn(w.folder), path);
            EXPECT_FALSE(said.contains(QStringLiteral("(Path)"))) << said.toStdString();
        } else {
            EXPECT_EQ(ordersFolderIn(w.folder), w.dir.filePath(QStringLiteral("mnt/pedidos")));
            EXPECT_EQ(bytesOf(w.folder + "/PEDIDO 1300000001 FRENTE.txt"), "their order");
        }
        if (c.said)
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    }
}

// What a first start copies is bounded: pictures in number, each and all together, order files,
// and a settings file past any real one is refused from its size, unread. Each entry left is named
// with why, and so is a folder inside imagens.
TEST(FirstStartTest, WhatComesIsBoundedAndTheRestIsNamed)
{
    Machine w;
    w.sharedWith("Path=");
    const QString pictures = w.shared + QStringLiteral("/IMAGENS");
    for (int i = 2; i <= 6; ++i)
        put(pictures + QStringLiteral("/47000%1.jpg").arg(i, 2, 10, QLatin1Char('0')), QByteArray(100, 'p'));
    put(pictures + QStringLiteral("/grande.jpg"), QByteArray(1001, 'g'));
    put(pictures + QStringLiteral("/antigas/4700009.jpg"), "in a folder");
    for (int i = 2; i <= 4; ++i)
        put(w.shared + QStringLiteral("/PEDIDO 130000000%1 FRENTE.txt").arg(i), "order");
    FirstStartOptions options;
    options.bounds.largestPicture = 1000;
    options.bounds.mostPictures = 5;
    options.bounds.allPictures = 350;
    options.bounds.mostOrders = 3;
    const FirstStart s = layOutFirstStart(w.places(), options);
    ASSERT_TRUE(s.made);
    // 4700001 (13 bytes) and three of 100 fit in 350 bytes; the fourth of 100 does not.
    const QStringList came = QDir(w.folder + "/imagens").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(came, (QStringList{"4501237.jpg", "4700001.jpg", "4700002.jpg", "4700003.jpg", "4700004.jpg"}));
    EXPECT_EQ(QDir(w.folder).entryList({"*.txt"}, QDir::Files).size(), 1 + 3) << "the delivered order and three";
    const QString said = s.skipped.join(u'\n');
    for (const QString& line : {pictures + "/4700005.jpg: as figuras trazidas já somam",
                                pictures + "/4700006.jpg: as figuras trazidas já somam",
                                pictures + "/antigas: é uma pasta: o programa lê só as figuras soltas em IMAGENS",
                                pictures + "/grande.jpg: tem 1001 bytes, mais que os 1000 bytes que o programa aceita",
                                w.shared + "/PEDIDO 1300000004 FRENTE.txt: já vieram 3 arquivos de pedido"})
        EXPECT_TRUE(said.contains(line)) << line.toStdString() << " in " << said.toStdString();

    // A settings file past the bound is refused from its size: a sparse one of 300 MB is not read.
    Machine big;
    big.sharedWith("Path=");
    {
        QFile f(big.shared + QStringLiteral("/Pendrova.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(300) << 20));
    }
    const FirstStart refused = layOutFirstStart(big.places());
    ASSERT_TRUE(refused.made);
    EXPECT_EQ(refused.defaults, big.defaults) << "the workstation's settings in its place";
    EXPECT_TRUE(firstStartMessage(refused).contains(big.shared + QStringLiteral("/Pendrova.ini: tem 300 MB, mais que os 1 MB que o programa aceita")))
        << firstStartMessage(refused).toStdString();
    // One byte past the bound is enough.
    Machine over;
    over.sharedWith("Path=");
    put(over.shared + QStringLiteral("/Pendrova.ini"), "[MargemOcultaZebra]\r\nMx4045=3,5\r\n;" + QByteArray(trust::kLargestSettings, 'x'));
    const FirstStart past = layOutFirstStart(over.places());
    EXPECT_EQ(marginIn(over.folder), "2,2") << "not the earlier folder's";
    EXPECT_TRUE(firstStartMessage(past).contains(over.shared + QStringLiteral("/Pendrova.ini: tem 2 MB")))
        << firstStartMessage(past).toStdString();
}

// Many entries left: the window names the first, and a record in the folder names them all.
TEST(FirstStartTest, ALongListOfWhatStayedIsKeptInTheFolder)
{
    Machine w;
    w.sharedWith("Path=");
    for (int i = 0; i < 40; ++i)
        put(w.shared + QStringLiteral("/IMAGENS/sub%1/x.jpg").arg(i), "x");
    const FirstStart s = layOutFirstStart(w.places());
    const QString said = firstStartMessage(s);
    EXPECT_TRUE(said.contains(QStringLiteral("e mais 30; a lista inteira está em ") + w.folder + QStringLiteral("/primeiro-inicio.log")))
        << said.toStdString();
    const QString record = QString::fromUtf8(bytesOf(w.folder + QStringLiteral("/primeiro-inicio.log")));
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(record.contains(w.shared + QStringLiteral("/IMAGENS/sub%1: é uma pasta").arg(i))) << i;
}

// The record in the folder names every file that came, by its own name, and every entry that
// stayed with why; the window names each file while the list is short, and otherwise counts them
// and points to the record.
TEST(FirstStartTest, EveryFileTakenOrLeftIsNamedInTheRecord)
{
    Machine w;
    // Path names a folder inside the shared one: its orders come, those beside the settings stay.
    ASSERT_TRUE(QDir().mkpath(w.shared + QStringLiteral("/pedidos")));
    w.sharedWith("Path=" + QFile::encodeName(w.shared) + "/pedidos");
    put(w.shared + QStringLiteral("/Orvenna.JPG"), "their other logo");
    put(w.shared + QStringLiteral("/pedidos/PEDIDO 1300000002 FRENTE.txt"), "order 2");
    put(w.shared + QStringLiteral("/pedidos/pedido 1300000003 corrugado.TXT"), "order 3");
    put(w.shared + QStringLiteral("/IMAGENS/4700002.png"), "picture 2");
    put(w.shared + QStringLiteral("/IMAGENS/antigas/4700009.jpg"), "in a folder");
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), w.shared + QStringLiteral("/IMAGENS/4700003.jpg")));
    put(w.shared + QStringLiteral("/IMAGENS/grande.jpg"), QByteArray(1001, 'g'));
    FirstStartOptions options;
    options.bounds.largestPicture = 1000;
    const FirstStart s = layOutFirstStart(w.places(), options);
    ASSERT_TRUE(s.made) << s.error.toStdString();

    const QStringList taken{QStringLiteral("Pendrova.ini (configurações e margens)"),
                            QStringLiteral("mervalk.jpg"),
                            QStringLiteral("Orvenna.JPG"),
                            QStringLiteral("IMAGENS/4700001.jpg"),
                            QStringLiteral("IMAGENS/4700002.png"),
                            QStringLiteral("pedidos/PEDIDO 1300000002 FRENTE.txt"),
                            QStringLiteral("pedidos/pedido 1300000003 corrugado.TXT")};
    const QStringList left{
        w.shared + QStringLiteral("/IMAGENS/4700003.jpg: é um link do usuário %1, que não é seguido").arg(trust::userName(::geteuid())),
        w.shared + QStringLiteral("/IMAGENS/antigas: é uma pasta: o programa lê só as figuras soltas em IMAGENS"),
        w.shared + QStringLiteral("/IMAGENS/grande.jpg: tem 1001 bytes, mais que os 1000 bytes que o programa aceita"),
        w.shared + QStringLiteral("/PEDIDO 1300000001 FRENTE.txt: o programa não lia os pedidos nesta pasta")};
    EXPECT_EQ(s.taken, taken);
    const QString record = QString::fromUtf8(bytesOf(w.folder + QStringLiteral("/primeiro-inicio.log")));
    EXPECT_TRUE(record.contains(QStringLiteral("Trazido da pasta compartilhada %1:\n").arg(w.shared) + taken.join(u'\n') + u'\n'))
        << record.toStdString();
    for (const QString& line : left)
        EXPECT_TRUE(record.contains(u'\n' + line)) << line.toStdString() << " in " << record.toStdString();
    EXPECT_EQ(firstStartMessage(s) + u'\n', record) << "short lists: the window says it all";
    EXPECT_EQ(bytesOf(w.folder + "/pedido 1300000003 corrugado.TXT"), "order 3");
    EXPECT_EQ(bytesOf(w.folder + "/Orvenna.JPG"), "their other logo");

    // Past ten files the window counts them by kind and points to the record, which names each.
    Machine many;
    many.sharedWith("Path=");
    for (int i = 10; i < 22; ++i)
        put(many.shared + QStringLiteral("/IMAGENS/47000%1.jpg").arg(i), "picture");
    const FirstStart m = layOutFirstStart(many.places());
    ASSERT_TRUE(m.made);
    const QString said = firstStartMessage(m);
    EXPECT_TRUE(said.contains(QStringLiteral("Trazido da pasta compartilhada %1, 16 arquivos: Pendrova.ini (configurações e "
                                             "margens), mervalk.jpg, 13 figura(s) de IMAGENS, 1 arquivo(s) de pedido.\nA "
                                             "lista com o nome de cada um está em %2/primeiro-inicio.log.")
                                  .arg(many.shared, many.folder)))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("4700015.jpg"))) << said.toStdString();
    const QString all = QString::fromUtf8(bytesOf(many.folder + QStringLiteral("/primeiro-inicio.log")));
    for (int i = 10; i < 22; ++i)
        EXPECT_TRUE(all.contains(QStringLiteral("\nIMAGENS/47000%1.jpg\n").arg(i))) << i << " in " << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\nIMAGENS/4700001.jpg\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("\nPEDIDO 1300000001 FRENTE.txt\n")));
}

// Killed at any step, a first start leaves no folder in place, and the next start lays it out
// whole: the same folder as a start never stopped.
TEST(FirstStartTest, AStartKilledAtAnyStepIsDoneWholeByTheNext)
{
    const auto machine = [](Machine& w) {
        w.sharedWith("Path=" + QFile::encodeName(w.shared));
        put(w.shared + QStringLiteral("/IMAGENS/4700002.jpg"), "their second picture");
    };
    Machine whole;
    machine(whole);
    int steps = 0;
    FirstStartOptions counting;
    counting.afterStep = [&](int n) { steps = n; };
    const FirstStart reference = layOutFirstStart(whole.places(), counting);
    ASSERT_TRUE(reference.made);
    ASSERT_GE(steps, 10);
    const QString expected = everything(whole.folder).replace(whole.dir.path(), QStringLiteral("<dir>"));
    ASSERT_TRUE(expected.contains(QStringLiteral("Path=<dir>/home/ana/.local/share/etiquetas"))) << expected.toStdString();

    for (int kill = 1; kill <= steps; ++kill) {
        SCOPED_TRACE(kill);
        Machine w;
        machine(w);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FirstStartOptions dying;
            dying.afterStep = [kill](int n) {
                if (n == kill)
                    ::kill(::getpid(), SIGKILL);
            };
            layOutFirstStart(w.places(), dying);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed at step " << kill;
        EXPECT_FALSE(QFileInfo::exists(w.folder)) << "nothing in place while it is not whole";
        const FirstStart next = layOutFirstStart(w.places());
        ASSERT_TRUE(next.made) << next.error.toStdString();
        EXPECT_EQ(everything(w.folder).replace(w.dir.path(), QStringLiteral("<dir>")), expected);
        EXPECT_EQ(firstStartMessage(next).replace(w.dir.path(), QStringLiteral("<dir>")),
                  firstStartMessage(reference).replace(whole.dir.path(), QStringLiteral("<dir>")));
        EXPECT_EQ(modeOf(w.folder), 0700);
        EXPECT_EQ(QDir(w.dir.filePath(QStringLiteral("home/ana/.local/share"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"etiquetas"});
    }
}

// Two starts of the same new folder at once: the second waits for the first, and finds the
// folder whole.
TEST(FirstStartTest, TwoStartsAtOnceMakeTheFolderOnce)
{
    Machine whole;
    whole.sharedWith("Path=");
    ASSERT_TRUE(layOutFirstStart(whole.places()).made);
    const QString expected = everything(whole.folder).replace(whole.dir.path(), QStringLiteral("<dir>"));

    Machine w;
    w.sharedWith("Path=");
    int atStep[2], goOn[2];
    ASSERT_EQ(::pipe(atStep), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        FirstStartOptions held;
        held.afterStep = [&](int n) {
            if (n != 3)
                return;
            char c = 'x';
            (void)!::write(atStep[1], &c, 1);
            (void)!::read(goOn[0], &c, 1);
        };
        ::_exit(layOutFirstStart(w.places(), held).made ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(atStep[0], &c, 1), 1) << "the first start is half-way";
    auto second = std::async(std::launch::async, [&] { return layOutFirstStart(w.places()); });
    ASSERT_EQ(::write(goOn[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first made it";
    const FirstStart s = second.get();
    EXPECT_FALSE(s.made);
    EXPECT_EQ(firstStartMessage(s), QString());
    EXPECT_EQ(everything(w.folder).replace(w.dir.path(), QStringLiteral("<dir>")), expected);
    EXPECT_EQ(QDir(w.dir.filePath(QStringLiteral("home/ana/.local/share"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"etiquetas"});
    for (int fd : {atStep[0], atStep[1], goOn[0], goOn[1]})
        ::close(fd);
}

// The workstation's settings are read by the rule for links, the runner's and root's followed,
// and bounded as any settings file.
TEST(FirstStartTest, TheWorkstationsSettingsFollowTheLinkRuleAndTheBound)
{
    Machine linked;
    const QString calibration = linked.dir.filePath(QStringLiteral("etc/etiquetas/calibracao.ini"));
    put(calibration, "[Impressora]\r\nPath=\r\n[MargemOcultaZebra]\r\nMx4045=9,9\r\n");
    ASSERT_TRUE(QFile::remove(linked.defaults));
    ASSERT_TRUE(QFile::link(calibration, linked.defaults));
    linked.sharedWith("Path=");
    const FirstStart s = layOutFirstStart(linked.places());
    EXPECT_EQ(marginIn(linked.folder), "9,9") << firstStartMessage(s).toStdString();

    Machine big;
    big.sharedWith("Path=");
    {
        QFile f(big.defaults);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(300) << 20));
    }
    const FirstStart refused = layOutFirstStart(big.places());
    EXPECT_EQ(marginIn(big.folder), "3,5") << "the earlier folder's, as with none set";
    EXPECT_TRUE(firstStartMessage(refused).contains(big.defaults + QStringLiteral(": tem 300 MB, mais que os 1 MB que o programa aceita")))
        << firstStartMessage(refused).toStdString();

    Machine foreign;
    const QString theirs = foreign.dir.filePath(QStringLiteral("tmp/calibracao.ini"));
    put(theirs, "[MargemOcultaZebra]\r\nMx4045=6,6\r\n");
    ASSERT_TRUE(QFile::remove(foreign.defaults));
    if (const QString why = plantForeignLink(theirs, foreign.defaults); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const FirstStart planted = layOutFirstStart(foreign.places());
    EXPECT_NE(marginIn(foreign.folder), "6,6");
    EXPECT_TRUE(firstStartMessage(planted).contains(foreign.defaults + QStringLiteral(": é um link de outro usuário")))
        << firstStartMessage(planted).toStdString();
}
