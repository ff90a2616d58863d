/*
 * Checks the profile reader and writer of a TestWorkstation against files written as raw bytes. It
 * covers how keys, sections, quotes, comments and line ends are read, how values are cut to a
 * buffer size, and how writes create, replace, delete or leave a file. A read answers a default
 * when the file, section or key is missing. A write answers a WriteResult that is false on failure
 * and carries a reason. Files larger than trust::kLargestSettings are neither read nor replaced,
 * which the test checks through the bytes the process reads.
 */
#include "platform/profilefile.h"
#include "tests/common/testworkstation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test works on t.ini in the workstation folder; read answers only the text, with "DEF" as
// the default and a 256-character buffer unless given.
struct ProfileFixture : ::testing::Test {
    TestWorkstation t;
    QString ini() const { return t.path(QStringLiteral("t.ini")); }
    QString read(const QString& section, const QString& key, const QString& def = QStringLiteral("DEF"), int size = 256)
    {
        return t.profile.read(ini(), section, key, def, size).text;
    }
    QByteArray bytes() const { return t.readBytes(QStringLiteral("t.ini")); }
};

// Bytes this process has read through the system so far (its read calls, any file).
qint64 bytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // rchar counts the bytes passed through this process's read calls on any file; answering -1
    // when the file or line is missing lets the caller skip.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

}  // namespace

TEST_F(ProfileFixture, ReadsKeysAsTheWorkstationDoes)
{
    // Line ends are mixed: CR LF, a lone LF after "[ Spaced ]" and a lone CR after "k=lf", and
    // each of the three ends a line.
    t.writeBytes(QStringLiteral("t.ini"),
                 "; comment\r\n"
                 "[S]\r\n"
                 "  Key  =  value  \r\n"
                 "Mid=a  b\t c\r\n"
                 "Eq=a=b=c\r\n"
                 "Quoted=  \"  abc  \"  \r\n"
                 "Single='x'\r\n"
                 "Half=\"abc\r\n"
                 "Empty=\r\n"
                 "Dup=first\r\n"
                 "Dup=second\r\n"
                 ";Commented=1\r\n"
                 "#Hash=1\r\n"
                 "NoEquals\r\n"
                 "Acc=\xe7\xe3o\r\n"
                 "[ Spaced ]\n"
                 "k=lf\r"
                 "[s]\r\n"
                 "Later=hidden\r\n");
    // Traced: sections and keys match in any letter case; blanks around names and values go while
    // inner ones stay; a value splits only at the first '='; a matching pair of double or single
    // quotes is removed and a lone opening one kept; the first of two equal keys wins; lines
    // starting with ';' or '#', and a line without '=', give no key; bytes \xe7\xe3 read as ç and
    // ã.
    struct {
        const char* section;
        const char* key;
        const char16_t* expected;
    } rows[] = {
        {"S", "Key", u"value"},
        {"s", "KEY", u"value"},
        {"S", "Mid", u"a  b\t c"},
        {"S", "Eq", u"a=b=c"},
        {"S", "Quoted", u"  abc  "},
        {"S", "Single", u"x"},
        {"S", "Half", u"\"abc"},
        {"S", "Empty", u""},
        {"S", "Dup", u"first"},
        {"S", "Commented", u"DEF"},
        {"S", ";Commented", u"DEF"},
        {"S", "Hash", u"DEF"},
        {"S", "NoEquals", u"DEF"},
        {"S", "Acc", u"ção"},
        {"Spaced", "k", u"lf"},
        {"S", "Later", u"DEF"},  // only the first of two sections is searched
        {"Missing", "Key", u"DEF"},
        {"S", "Missing", u"DEF"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(read(QString::fromUtf8(r.section), QString::fromUtf8(r.key)), QString::fromUtf16(r.expected))
            << r.section << "/" << r.key;
}

TEST_F(ProfileFixture, MissingFileGivesTheTrimmedDefaultAndCreatesNothing)
{
    // The default is trimmed and unquoted just like a value read from the file.
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("abc  ")), QStringLiteral("abc"));
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("\"q\"")), QStringLiteral("q"));
    EXPECT_FALSE(QFileInfo::exists(ini()));
}

TEST_F(ProfileFixture, LongValuesAreCutToOneLessThanTheBuffer)
{
    const QByteArray v(300, 'x');
    t.writeBytes(QStringLiteral("t.ini"), "[S]\r\nK=" + v + "\r\nQ=\"abc\"\r\n");
    struct {
        int size;
        int count;
    } rows[] = {{256, 255}, {512, 300}, {301, 300}, {300, 299}, {1, 0}};
    for (const auto& r : rows) {
        const auto got = t.profile.read(ini(), QStringLiteral("S"), QStringLiteral("K"), QString(), r.size);
        // count equals the length of the returned text.
        EXPECT_EQ(got.count, r.count) << r.size;
        EXPECT_EQ(got.text, QString(r.count, u'x')) << r.size;
    }
    // Surrounding quotes take buffer room: the closing one only goes when it fitted.
    EXPECT_EQ(t.profile.read(ini(), QStringLiteral("S"), QStringLiteral("Q"), QString(), 256).text, QStringLiteral("abc"));
    // Size 4 leaves room for three characters, the opening quote among them, so only "ab" of the
    // value remains.
    EXPECT_EQ(t.profile.read(ini(), QStringLiteral("S"), QStringLiteral("Q"), QString(), 4).text, QStringLiteral("ab"));
}

TEST_F(ProfileFixture, WriteCreatesTheFileWithOnlyThatKey)
{
    // A missing file is created holding only the section header and the key, each line ended by CR
    // LF.
    EXPECT_TRUE(t.profile.write(ini(), QStringLiteral("Config"), QStringLiteral("arquivo"), QStringLiteral("123")));
    EXPECT_EQ(bytes(), QByteArray("[Config]\r\narquivo=123\r\n"));
}

TEST_F(ProfileFixture, WriteReplacesInPlaceAndKeepsOtherLines)
{
    t.writeBytes(QStringLiteral("t.ini"),
                 "; top comment\n[Impressora]\n  Path = /x \n\nJava=\n[margem]\nA=1\n; tail\n");
    // Traced: section and key match in any case but keep their stored spelling; the Path line
    // loses its blanks; the blank line goes; every LF becomes CR LF; B joins [margem] after its
    // last key and before "; tail"; the new section, with its empty value, goes at the end.
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("IMPRESSORA"), QStringLiteral("PATH"), QStringLiteral("/novo")));
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("Margem"), QStringLiteral("B"), QStringLiteral("2,2")));
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("Nova"), QStringLiteral("K"), QString()));
    EXPECT_EQ(bytes(), QByteArray("; top comment\r\n[Impressora]\r\nPath=/novo\r\nJava=\r\n[margem]\r\nA=1\r\nB=2,2\r\n"
                                  "; tail\r\n[Nova]\r\nK=\r\n"));
}

TEST_F(ProfileFixture, TheSameValueAgainLeavesTheFileUntouched)
{
    // Any rewrite would change the LF endings and the spaces around '='. Equal bytes therefore
    // show that the file is not rewritten when k, matched in any case, already holds v.
    const QByteArray original("[S]\nK = v\n\n");
    t.writeBytes(QStringLiteral("t.ini"), original);
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(bytes(), original);
}

TEST_F(ProfileFixture, ValuesWithBlanksAroundThemReadBackAsGivenAndNoneDeletes)
{
    // Each row pairs a value with its expected line. Leading or trailing blanks, or a value that
    // starts and ends with a quote, are wrapped in double quotes so a read strips only those.
    // Inner blanks, the empty value and a lone opening quote are written bare.
    struct {
        const char* value;
        const char* line;
    } rows[] = {{"x  ", "A=\"x  \""}, {"  2,5 ", "A=\"  2,5 \""}, {"\"q\"", "A=\"\"q\"\""}, {"a b", "A=a b"},
                {"", "A="}, {"\"half", "A=\"half"}};
    for (const auto& r : rows) {
        const QString value = QString::fromUtf8(r.value);
        ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("A"), value));
        EXPECT_EQ(bytes(), QByteArray("[S]\r\n") + r.line + "\r\n") << r.value;
        EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("A")), value) << r.value;
    }
    // A later rewrite keeps them.
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("A"), QStringLiteral(" x ")));
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("y")));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nA=\" x \"\r\nB=y\r\n"));
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("A")), QStringLiteral(" x "));
    // With no value the key's line is removed; with no key as well, the whole section goes and
    // leaves an empty file in place.
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("A"), std::nullopt));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nB=y\r\n"));
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), std::nullopt, std::nullopt));
    EXPECT_TRUE(QFileInfo::exists(ini()));
    EXPECT_EQ(bytes(), QByteArray());
}

TEST_F(ProfileFixture, WritesFindTheFileWhateverItsLetterCase)
{
    // Only Pendrova.Ini exists. A write to Pendrova.ini must rewrite it in place instead of making
    // a second file, and a read through PENDROVA.INI finds it too.
    t.writeBytes(QStringLiteral("Pendrova.Ini"), "[S]\r\nK=old\r\n");
    ASSERT_TRUE(t.profile.write(t.path(QStringLiteral("Pendrova.ini")), QStringLiteral("S"), QStringLiteral("K"),
                                QStringLiteral("new")));
    EXPECT_EQ(t.readBytes(QStringLiteral("Pendrova.Ini")), QByteArray("[S]\r\nK=new\r\n"));
    EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("Pendrova.ini"))));
    EXPECT_EQ(t.profile.read(t.path(QStringLiteral("PENDROVA.INI")), QStringLiteral("S"), QStringLiteral("K"), {}, 256).text,
              QStringLiteral("new"));
}

TEST_F(ProfileFixture, AMissingFolderFailsAndWritesNothing)
{
    // The write fails without creating nao or any folder below it.
    EXPECT_FALSE(t.profile.write(t.path(QStringLiteral("nao/existe/t.ini")), QStringLiteral("S"), QStringLiteral("K"),
                                 QStringLiteral("v")));
    EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("nao"))));
}

TEST_F(ProfileFixture, ValuesTravelInTheSingleByteCodePage)
{
    // Each character becomes one byte, ç \xe7, ú \xfa and € \x80, and a read maps them back.
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("Cor"), QStringLiteral("Açúcar €")));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nCor=A\xe7\xfa" "car \x80\r\n"));
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("Cor")), QStringLiteral("Açúcar €"));
}

// A settings file larger than any real one (a sparse one of 300 MB, its first lines real keys) is
// read as one that cannot be read: the default, and not a byte of it read; a save refuses it and
// leaves it as it was. A file just at the bound is read and written as any other.
TEST_F(ProfileFixture, AFileLargerThanAnySettingsFileIsNeitherReadNorReplaced)
{
    // keys is a real section and key at the start; make() grows the file to the wanted size with
    // resize, leaving the rest as bytes with no line end.
    const QByteArray keys("[S]\r\nK=v\r\n");
    const auto make = [&](qint64 size) {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(keys), keys.size());
        ASSERT_TRUE(f.resize(size));
    };

    // The rewrite ends the last line with CR LF: two bytes more. A save never makes a file the
    // next read would refuse.
    make(trust::kLargestSettings);
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("v"));
    // A file exactly at the bound still reads, but its rewrite would add two bytes and is refused,
    // so K keeps v.
    const WriteResult past = t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("w"));
    EXPECT_EQ(past.reason, QStringLiteral("o arquivo ficaria com 2 MB, mais que os 1 MB que o programa aceita"));
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("v"));
    // Starting two bytes short of the bound, the rewrite ends exactly at kLargestSettings, as the
    // size check confirms.
    make(trust::kLargestSettings - 2);
    ASSERT_TRUE(t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("w")));
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("w"));
    EXPECT_EQ(QFileInfo(ini()).size(), trust::kLargestSettings);

    // 300 << 20 bytes is 300 MB. Inode, size and modification time are taken before any call so
    // that a replace or a touch would show afterwards.
    const qint64 large = qint64(300) << 20;
    make(large);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(ini()).constData(), &before), 0);
    const qint64 readBefore = bytesReadByThisProcess();
    if (readBefore < 0)
        GTEST_SKIP() << "/proc/self/io cannot be read here";
    // Both read and readWhole answer their default; rchar growing by less than the bound shows the
    // file was not read through.
    EXPECT_EQ(read(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("DEF"));
    EXPECT_EQ(t.profile.readWhole(ini(), QStringLiteral("S"), QStringLiteral("Outra"), QStringLiteral("padrão")),
              QStringLiteral("padrão"));
    EXPECT_LT(bytesReadByThisProcess() - readBefore, trust::kLargestSettings);

    // Setting a value and deleting the key are both refused with the same reason, again without
    // reading the file.
    for (const auto& value : {std::optional<QString>(QStringLiteral("novo")), std::optional<QString>()}) {
        const WriteResult w = t.profile.write(ini(), QStringLiteral("S"), QStringLiteral("K"), value);
        EXPECT_FALSE(w);
        EXPECT_EQ(w.reason, QStringLiteral("o arquivo atual tem 300 MB, mais que os 1 MB que o programa aceita, e não é substituído"));
    }
    EXPECT_LT(bytesReadByThisProcess() - readBefore, trust::kLargestSettings);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(ini()).constData(), &after), 0);
    // The same inode, size and modification time mean the file was neither replaced nor rewritten.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, large);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(keys.size()), keys);
    // Nor is anything left beside it.
    EXPECT_EQ(QDir(t.folder()).entryList({QStringLiteral("*t.ini*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("t.ini")});
}
