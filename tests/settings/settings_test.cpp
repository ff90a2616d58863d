/*
 * Checks reading and writing of the settings file in the workstation's folder. The reads cover
 * values of many lengths, quoted or not, and fall back to a default when the key or the file is
 * absent. The writes must refuse values with line breaks, leave the file whole on a full disk, and
 * follow a link only when the runner owns it. Each refusal shows exactly one message. Also checked
 * are the keys a first start writes, the parsing of comma-decimal barcode factors, and the margin
 * key tables.
 */
#include "settings/keys.h"
#include "settings/settings.h"
#include "tests/common/otheruser.h"
#include "tests/common/smalldisk.h"
#include "tests/common/testworkstation.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SettingsPathTest, SeparatorOnlyWhenTheFolderLacksOne)
{
    TestWorkstation t;
    EXPECT_EQ(settingsPath(t.files), t.folder() + QStringLiteral("/Pendrova.ini"));
    // join adds a separator only when the folder does not already end in one, so "C:\" and "/" do
    // not get it doubled.
    EXPECT_EQ(FileSystem::join(QStringLiteral("C:\\"), QStringLiteral("Pendrova.ini")), QStringLiteral("C:\\Pendrova.ini"));
    EXPECT_EQ(FileSystem::join(QStringLiteral("/"), QStringLiteral("Pendrova.ini")), QStringLiteral("/Pendrova.ini"));
}

TEST(LeIniTest, GrowsItsBufferUntilTheValueFits)
{
    TestWorkstation t;
    struct {
        int length;
    } rows[] = {{0}, {1}, {254}, {255}, {256}, {300}, {511}, {1000}};
    for (const auto& r : rows) {
        const QString value(r.length, u'v');
        ASSERT_TRUE(t.profile.write(settingsPath(t.files), QStringLiteral("S"), QStringLiteral("K"), value));
        EXPECT_EQ(le_ini(t.profile, settingsPath(t.files), QStringLiteral("S"), QStringLiteral("K"), QString()), value)
            << r.length;
    }
    // A missing key gives back the default passed in, here empty, and a missing file gives
    // "padrao".
    EXPECT_EQ(le_ini(t.profile, settingsPath(t.files), QStringLiteral("S"), QStringLiteral("Nada"), QString()), QString());
    EXPECT_EQ(le_ini(t.profile, t.path(QStringLiteral("outro.ini")), QStringLiteral("S"), QStringLiteral("K"),
                     QStringLiteral("padrao")),
              QStringLiteral("padrao"));
}

// A value the program saved between quotes (blanks around it), and one quoted by hand, read back
// whole at every length: the quotes cost no character, and a large value is read in one go, up
// to the largest a settings file may hold.
TEST(LeIniTest, QuotedValuesReadBackWholeAtEveryLength)
{
    TestWorkstation t;
    const QString file = settingsPath(t.files);
    // Lengths straddle 256, 512 and 1024, then go well past 2^19 and up to 64 below
    // kLargestSettings.
    const int lengths[] = {254, 255, 256, 510, 511, 512, 767, 1023, (1 << 19) + 255, int(trust::kLargestSettings) - 64};
    for (const int length : lengths) {
        const QString body(length - 1, u'v');
        // Each value is exactly length characters. For length 254 that is 253 v's plus a blank
        // before or after, or a blank on each side of 252 v's, or 253 v's and a 'w'.
        const QString values[] = {u' ' + body, body + u' ', u' ' + body.left(length - 2) + u' ', body + u'w'};
        for (const QString& value : values) {
            ASSERT_TRUE(t.profile.write(file, QStringLiteral("Impressora"), QStringLiteral("Path"), value));
            const QString got = le_ini(t.profile, file, QStringLiteral("Impressora"), QStringLiteral("Path"), QString());
            EXPECT_EQ(got.size(), value.size()) << length;
            // Compared with EXPECT_TRUE, so a failure does not print a value that can run to
            // hundreds of thousands of characters.
            EXPECT_TRUE(got == value) << length;
        }
        // The value is written by hand between single quotes; it reads back as exactly length q's,
        // with the quotes removed.
        t.writeBytes(QStringLiteral("Pendrova.ini"), "[Impressora]\r\nPath='" + QByteArray(length, 'q') + "'\r\n");
        const QString hand = le_ini(t.profile, file, QStringLiteral("Impressora"), QStringLiteral("Path"), QString());
        EXPECT_EQ(hand.size(), length);
        EXPECT_TRUE(hand == QString(length, u'q')) << length;
    }
}

// A line break in a value would add keys and sections of its own: the writer refuses the value,
// tells why, and the file stays as it was.
TEST(SettingsWriteTest, AValueWithALineBreakIsRefusedAndNothingIsWritten)
{
    // Covers a newline carrying a whole injected section and key, CRLF, a lone CR, and a value
    // that is only a newline.
    const char* values[] = {"/opt/java\n[Impressora]\nJava=/tmp/x", "a\r\nb", "a\r", "\n"};
    for (const char* v : values) {
        // A fresh workstation per value keeps the message count at two for each.
        TestWorkstation t;
        const QByteArray old = "[Config]\r\narquivo=1400050831\r\n[Impressora]\r\nJava=/usr/bin\r\n";
        t.writeBytes(QStringLiteral("Pendrova.ini"), old);
        EXPECT_FALSE(writeSetting(t.ws, ini::kImpressora, "Java", QString::fromLatin1(v))) << v;
        // The batch is refused whole: the valid arquivo change is not written either, as the byte
        // comparison below shows.
        EXPECT_FALSE(saveSettings(t.ws, {{QStringLiteral("Config"), QStringLiteral("arquivo"), QStringLiteral("9")},
                                         {QStringLiteral("Impressora"), QStringLiteral("Java"), QString::fromLatin1(v)}}))
            << v;
        EXPECT_EQ(t.readBytes(QStringLiteral("Pendrova.ini")), old) << v;
        const QString message = QStringLiteral("Não foi possível gravar o arquivo ") + settingsPath(t.files) +
                                QStringLiteral(": o valor de Java contém uma quebra de linha.");
        EXPECT_EQ(t.messages.texts(), (QStringList{message, message})) << v;
    }
}

TEST(SettingsWriteTest, AFullDiskIsToldOnceAndTheFileStaysWhole)
{
    TestWorkstation t;
    // The base file is written before the disk is filled, so the first-start write succeeds and
    // gives the bytes to compare against.
    SmallDisk disk(t.folder(), t.files, 64);
    gera_ini_base(t.ws);
    ASSERT_TRUE(t.messages.shown().empty());
    const QByteArray old = t.readBytes(QStringLiteral("Pendrova.ini"));
    disk.fill();
    std::vector<ProfileFile::Change> config;
    for (const char* key : {"Referencia", "arquivo", "Lote", "Intensidade", "Velocidade", "Tipo"})
        config.push_back({QStringLiteral("Config"), QString::fromLatin1(key), QStringLiteral("valor novo")});
    // Six changes in one save fail together and show a single message, not one per key.
    EXPECT_FALSE(saveSettings(t.ws, config));
    EXPECT_EQ(t.readBytes(QStringLiteral("Pendrova.ini")), old);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, QStringLiteral("Não foi possível gravar o arquivo ") + settingsPath(t.files) +
                                              QStringLiteral(": não há espaço livre no disco."));
    // The next save fails alike and finds the same file, not the half of one.
    EXPECT_FALSE(writeSetting(t.ws, ini::kImpressora, "Java", QStringLiteral("/usr/bin")));
    EXPECT_EQ(t.readBytes(QStringLiteral("Pendrova.ini")), old);
    // The second failed save adds exactly one message.
    EXPECT_EQ(t.messages.shown().size(), 2u);
}

// Pendrova.ini replaced by another operator's link to the runner's own ~/.bashrc: a save never
// writes through it, and says why; the runner's own link is written through, as before.
TEST(SettingsWriteTest, ASaveNeverWritesThroughAnotherUsersLink)
{
    TestWorkstation t;
    QTemporaryDir home;
    const QString bashrc = home.path() + QStringLiteral("/.bashrc");
    const QByteArray shell = "export PATH=$HOME/bin:$PATH\n";
    ASSERT_TRUE(writeOwnFile(bashrc, shell));
    // A non-empty reason means the link could not be planted, and the test is skipped rather than
    // failed.
    if (const QString why = plantForeignLink(bashrc, t.path(QStringLiteral("Pendrova.ini"))); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();

    // The save fails; afterwards the target is unchanged and the link is still a link, not
    // replaced.
    EXPECT_FALSE(writeSetting(t.ws, ini::kConfig, "arquivo", QStringLiteral("1400050831")));

    QFile f(bashrc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shell);
    EXPECT_TRUE(QFileInfo(t.path(QStringLiteral("Pendrova.ini"))).isSymLink());
    // %1 fills both places with the settings path, and the message names the link's owner.
    EXPECT_EQ(t.messages.texts(),
              QStringList{QStringLiteral("Não foi possível gravar o arquivo %1: %1 é um link do usuário nobody, que o "
                                         "programa não segue.")
                              .arg(settingsPath(t.files))});
}

TEST(SettingsWriteTest, ASaveWritesThroughTheRunnersOwnLink)
{
    TestWorkstation t;
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.path() + QStringLiteral("/Pendrova.ini");
    // An empty file outside the folder, owned by the runner, is the link's target.
    ASSERT_TRUE(writeOwnFile(kept, {}));
    ASSERT_TRUE(QFile::link(kept, t.path(QStringLiteral("Pendrova.ini"))));
    EXPECT_TRUE(writeSetting(t.ws, ini::kConfig, "arquivo", QStringLiteral("1400050831")));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The target gets the section with CRLF line ends, and the link in the folder is not swapped
    // for a regular file.
    EXPECT_EQ(f.readAll(), "[Config]\r\narquivo=1400050831\r\n");
    EXPECT_TRUE(QFileInfo(t.path(QStringLiteral("Pendrova.ini"))).isSymLink());
}

TEST(GeraIniBaseTest, WritesExactlyTheFirstStartKeysAndDeletesTheBatchFile)
{
    TestWorkstation t;
    t.write(QStringLiteral("imprimir.bat"), QStringLiteral("net use lpt1 \\\\pc\\Zebra\r\n"));
    gera_ini_base(t.ws);
    // The exact bytes: two sections, CRLF endings, Path set to the folder, and decimals written
    // with commas.
    const QString expected = QStringLiteral(
                                 "[Impressora]\r\n"
                                 "Linguagem=ZPL\r\n"
                                 "Porta=Paralela\r\n"
                                 "PortaSerial=Com1\r\n"
                                 "ConfiguracaoPortaSerial=9800,N,8,1\r\n"
                                 "PortaParalela=LPT1\r\n"
                                 "PortaParalelaUSB=LPT1\r\n"
                                 "NomeCompartilhamento=Zebra\r\n"
                                 "Path=%1\r\n"
                                 "TipoOculta=3\r\n"
                                 "[MargemOcultaZebra]\r\n"
                                 "Margem_oculta1=0\r\n"
                                 "Margem_oculta11=40\r\n"
                                 "Margem_oculta2=2,2\r\n"
                                 "Mx4045_1=0\r\n"
                                 "Mx4045_2=40\r\n"
                                 "Mx4045=2,2\r\n"
                                 "PackX=2,2\r\n"
                                 "PackY=2,1\r\n")
                                 .arg(t.folder());
    EXPECT_EQ(QString::fromUtf8(t.readBytes(QStringLiteral("Pendrova.ini"))), expected);
    EXPECT_FALSE(t.exists(QStringLiteral("imprimir.bat")));
    // Java is not among the first-start keys, so it reads back empty.
    EXPECT_EQ(readSetting(t.ws, ini::kImpressora, "Java"), QString());
}

TEST(GeraIniBaseTest, AnUnwritableFolderIsToldOnce)
{
    TestWorkstation t;
    // The file system is rooted at a folder that does not exist, and gera_ini_base must not create
    // it.
    FileSystem gone(t.path(QStringLiteral("nao-existe")));
    ProfileFile profile(gone);
    Workstation ws{gone, profile, t.printers, t.messages, t.screen};
    gera_ini_base(ws);
    EXPECT_FALSE(t.exists(QStringLiteral("nao-existe")));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, QStringLiteral("Não foi possível gravar o arquivo ") +
                                              t.path(QStringLiteral("nao-existe/Pendrova.ini")) +
                                              QStringLiteral(": a pasta não existe."));
    // The message is shown as an OK-only critical box.
    EXPECT_EQ(t.messages.shown()[0].style, mb::OKOnly | mb::Critical);
}

TEST(BarcodeFactorTest, NumbersInTheRegionalFormatElseOnePointOne)
{
    struct {
        const char* text;
        float factor;
    } rows[] = {{"1,25", 1.25f}, {"2", 2.0f}, {" 0,9 ", 0.9f}, {"abc", 1.1f}, {"", 1.1f}, {"1.25", 1.1f}};
    for (const auto& r : rows)
        EXPECT_FLOAT_EQ(barcodeFactorFrom(QString::fromUtf8(r.text)), r.factor) << r.text;
}

TEST(KeyTablesTest, FallbacksAndStandardsOfTheRunningMargins)
{
    struct {
        const ini::MarginKey& key;
        float fallback;
    } rows[] = {{ini::kMargemOculta1, 3}, {ini::kMargemOculta11, 45}, {ini::kMargemOculta2, 3}, {ini::kMx4045_1, 0},
                {ini::kMx4045_2, 40},     {ini::kMx4045, 3},          {ini::kPackX, 3},          {ini::kPackY, 3}};
    // For each margin key, the value used when printing falls back to what the dialog's standard
    // text parses to.
    for (const auto& r : rows) {
        EXPECT_FLOAT_EQ(r.key.printFallback, r.fallback) << r.key.key;
        EXPECT_FLOAT_EQ(barcodeFactorFrom(qs(r.key.dialogStandard)), r.fallback) << r.key.key;
    }
}
