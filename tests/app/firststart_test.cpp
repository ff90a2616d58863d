// An operator's first start on a folder of their own: made private, laid out from the delivered
// folder, the workstation's defaults and the earlier shared folder, whose settings and margins,
// logos and pictures carry over; nothing there is read through a link, and its orders folder is
// rewritten in every spelling the program reads as that folder.
#include "app/firststart.h"

#include "platform/filesystem.h"
#include "platform/profilefile.h"
#include "settings/keys.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
        put(defaults, "[Impressora]\r\nPath=\r\nJava=/usr/bin\r\n[MargemOcultaZebra]\r\nMx4045=2,2\r\n");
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
    for (const char* part : {"Pendrova.ini (configurações e margens)", "mervalk.jpg", "1 figura(s)", "1 arquivo(s) de pedido"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(part))) << part << " in " << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("era ") + w.shared)) << said.toStdString();
}

// Every spelling the settings reader and the orders lookup take for the earlier folder is
// rewritten; a folder they read as another is left as it is.
TEST(FirstStartTest, TheOrdersFolderIsRewrittenInEverySpellingTheProgramReadsAsTheEarlierOne)
{
    struct Case {
        const char* line;  // %1 is the earlier folder
        bool rewritten;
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
        {"Path=%1-outra", false},
        {"Path=%1/pedidos", false},
        {"Caminho=%1\r\nPath=/srv/pedidos", false},
    };
    for (const Case& c : cases) {
        Machine w;
        QDir().mkpath(w.shared + QStringLiteral("/pedidos"));
        QDir().mkpath(w.shared + QStringLiteral("-outra"));
        QString line = QString::fromLatin1(c.line);
        line.replace(QStringLiteral("%1"), w.shared);
        QString doubled = w.shared;
        doubled.replace(u'/', QStringLiteral("//"));
        QString back = w.shared;
        back.replace(u'/', u'\\');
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
            EXPECT_EQ(bytesOf(w.folder + "/PEDIDO 1300000001 FRENTE.txt"), "their order") << line.toStdString();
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
