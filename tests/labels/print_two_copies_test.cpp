#include "tests/common/fakejava.h"
#include "tests/common/pdftools.h"
#include "tests/common/processended.h"
#include "tests/common/testworkstation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

namespace {

// Two carton orders without the department column, so every print generates its images afresh:
// numbers 780030 and 780031, three volumes each.
const QString kOrders[] = {QStringLiteral("780030"), QStringLiteral("780031")};

void writeOrders(const TestWorkstation& tw)
{
    for (int i = 0; i < 2; ++i) {
        QString text = QStringLiteral("ORVENNA;PEDIDO %1;DISTRIBUIDORA\r\n"
                                      "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;PRE PACK;GRADE;QTDE GRADE;TOTAL;"
                                      "SEMANA;DESTINO;VOLUME\r\n")
                           .arg(kOrders[i]);
        for (int v = 1; v <= 3; ++v)
            text += QStringLiteral("12;01;4601105;SERRA AZUL;MARROM;BOTA;78912346%1%2;4601105P12;35 36;2 4;12;33;CD;"
                                   "%2/3\r\n")
                        .arg(i)
                        .arg(v);
        tw.write(QStringLiteral("PEDIDO %1 CORRUGADO.txt").arg(kOrders[i]), text);
    }
}

// A copy of the program printing order kOrders[which] a number of times.
std::unique_ptr<QProcess> startCopy(const TestWorkstation& tw, const FakeJava& java, int which, int prints)
{
    auto copy = std::make_unique<QProcess>();
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QStringLiteral(ETIQUETAS_CARTON_COPY),
                {tw.folder(), java.folder(), kOrders[which], QString::number(prints)});
    EXPECT_TRUE(copy->waitForStarted());
    return copy;
}

// Waits for a copy to end and checks that every one of its prints came out, with nothing told.
void expectEveryPrint(QProcess& copy, int prints)
{
    // Bounded only so that a hang fails the test instead of stalling the suite.
    ASSERT_TRUE(copy.waitForFinished(240000));
    ASSERT_EQ(copy.exitStatus(), QProcess::NormalExit);
    const QStringList lines = QString::fromUtf8(copy.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QStringList failed;
    int printed = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("impresso ")))
            ++printed;
        else if (line != QStringLiteral("fim") && line != QStringLiteral("carregado"))
            failed << line;
    }
    EXPECT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
    EXPECT_EQ(printed, prints);
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("fim"));
}

QStringList printedFiles(const TestWorkstation& tw)
{
    const QDir out(tw.path(QStringLiteral("impressos")));
    QStringList files;
    for (const QString& name : out.entryList({QStringLiteral("etiquetas-*.pdf")}, QDir::Files))
        files << out.filePath(name);
    return files;
}

// Two copies of the program on one program folder print the same carton order at once, each
// through its own print command and generator runs. The request and the images keep fixed names
// in tmp; each copy's QR step takes its turn there, so neither deletes or replaces what the other
// is about to read, and every print of both comes out.
TEST(TwoCopies, BothPrintEveryCartonWhileSharingTmp)
{
    constexpr int kPrints = 50;
    TestWorkstation tw;
    ASSERT_TRUE(QDir().mkpath(tw.path(QStringLiteral("tmp"))));
    writeOrders(tw);
    // A generator that takes a moment over each image, as the real one does.
    FakeJava java(QStringLiteral("for c in $CODES; do sleep 0.01; cp \"$FIXTURE\" \"tmp/$c.jpg\"; done"));

    std::unique_ptr<QProcess> copies[2];
    for (int i = 0; i < 2; ++i)
        copies[i] = startCopy(tw, java, i, kPrints);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first copy" : "second copy");
        expectEveryPrint(*copies[i], kPrints);
    }
    EXPECT_EQ(printedFiles(tw).size(), 2 * kPrints);
}

// A slow generator (8 s, as a loaded machine's Java may take) in the first copy: the second copy,
// asked to print once that generator runs, waits for its turn on tmp as long as a generation may
// take, and both print every volume.
TEST(TwoCopies, ASlowGenerationOfOneCopyIsWaitedForByTheOther)
{
    TestWorkstation tw;
    ASSERT_TRUE(QDir().mkpath(tw.path(QStringLiteral("tmp"))));
    writeOrders(tw);
    FakeJava java(QStringLiteral("sleep 8\n") + FakeJava::writesAll());

    std::unique_ptr<QProcess> first = startCopy(tw, java, 0, 1);
    // Once the first copy's generator runs.
    QElapsedTimer clock;
    clock.start();
    while (java.calls().isEmpty() && first->state() != QProcess::NotRunning && clock.elapsed() < 120000)
        QThread::msleep(20);
    ASSERT_EQ(java.calls().size(), 1) << "the first copy's generator did not start";
    std::unique_ptr<QProcess> second = startCopy(tw, java, 1, 1);
    // The second copy goes to print while the first still holds the turn (its print not out yet);
    // a machine so slow that the first is done by then shows nothing waited for.
    QElapsedTimer loading;
    loading.start();
    while (!second->canReadLine() && second->state() != QProcess::NotRunning && loading.elapsed() < 120000)
        second->waitForReadyRead(100);
    ASSERT_EQ(second->readLine().trimmed(), QByteArray("carregado")) << "the second copy did not load its order";
    first->waitForReadyRead(0);
    if (first->peek(1 << 16).contains("impresso") || first->state() == QProcess::NotRunning)
        GTEST_SKIP() << "the first copy had printed before the second asked for its turn";
    {
        SCOPED_TRACE("first copy");
        expectEveryPrint(*first, 1);
    }
    {
        SCOPED_TRACE("second copy");
        expectEveryPrint(*second, 1);
    }
    EXPECT_EQ(java.calls().size(), 2);
    const QStringList files = printedFiles(tw);
    ASSERT_EQ(files.size(), 2);
    for (const QString& file : files)
        EXPECT_EQ(pdf::pageCount(file), 3) << qPrintable(file);
}

// A copy killed (kill -9) while its generator runs takes the generator with it, and what the
// generator started: nothing of it is left to write into tmp, or to read a later request there.
// The generator names itself once it runs; the copy is killed then, in the midst of its work.
TEST(TwoCopies, ACopyKilledWhileItsGeneratorRunsLeavesNoProcessOfIt)
{
    struct Case {
        const char* what;
        QString generator;
    };
    const Case cases[] = {
        // Working longer than the copy lives, in a program it waits for, as Java's own work is.
        {"a generator that takes 6 s", QStringLiteral("sleep 6\n") + FakeJava::writesAll()},
        // And one that starts a program that outlives it, and waits for that.
        {"a generator whose program works far longer than the test",
         QStringLiteral("sleep 600 &\nwait\n") + FakeJava::writesAll()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorkstation tw;
        ASSERT_TRUE(QDir().mkpath(tw.path(QStringLiteral("tmp"))));
        writeOrders(tw);
        FakeJava java(QStringLiteral("echo $$ > started.tmp && mv started.tmp started\n") + c.generator);
        std::unique_ptr<QProcess> copy = startCopy(tw, java, 0, 1);
        const QString started = tw.path(QStringLiteral("started"));
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(started) && copy->state() != QProcess::NotRunning && clock.elapsed() < 120000)
            QThread::msleep(20);
        const pid_t generator = QString::fromLatin1(tw.readBytes(QStringLiteral("started"))).trimmed().toInt();
        ASSERT_GT(generator, 0) << "the generator did not start";

        copy->kill();
        ASSERT_TRUE(copy->waitForFinished(30000));
        // The generator runs in a process group of its own, which whatever it starts joins.
        const QStringList left = groupLeftRunning(generator);
        // Nothing left behind by a failure either.
        if (!left.isEmpty())
            ::kill(-generator, SIGKILL);
        EXPECT_TRUE(left.isEmpty()) << "still running 10 s after the copy was killed: " << left.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace
