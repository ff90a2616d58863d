// The program started from its menu entry's command and driven with real keys in the test's X
// session, as an operator prints the demo order.
#include "tests/install/installed.h"

#include "tests/common/pdftools.h"
#include "tests/common/symbols.h"
#include "tests/x11/xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kMainTitle = QStringLiteral("Etiquetas Orvenna");

// The visible top-level windows of a process, by their X ids.
QStringList windowsOf(qint64 pid)
{
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                                               QStringLiteral(".")})
        .split(u'\n', Qt::SkipEmptyParts);
}

QString nameOf(const QString& id)
{
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
}

// A message box or dialog: a window that stands for another.
bool isDialog(const QString& id)
{
    return runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_TRANSIENT_FOR")})
        .contains(QStringLiteral("window id"));
}

QString activeWindow()
{
    const QString id = runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
    return id;
}

void keysTo(const QString& window, const QStringList& keys)
{
    int code = -1;
    runTool(QStringLiteral("xdotool"),
            QStringList{QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
                        QStringLiteral("--clearmodifiers")} + keys,
            &code);
    EXPECT_EQ(code, 0) << "xdotool key " << keys.join(u' ').toStdString();
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace

namespace installed {

int runCommand(const QString& program, const QStringList& arguments, QString* output, int ms)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    const bool ended = p.waitForFinished(ms);
    if (!ended) {
        p.kill();
        p.waitForFinished(10000);
    }
    *output = QString::fromLocal8Bit(p.readAll());
    return ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString execOf(const QString& desktopFile)
{
    QFile entry(desktopFile);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    return QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption)
        .match(QString::fromUtf8(entry.readAll()))
        .captured(1);
}

QString settingsText(const QString& folder)
{
    QFile f(folder + QStringLiteral("/Pendrova.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

QStringList pdfsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

void printTheDemo(const QString& command, const QString& folder)
{
    // Started by the command from elsewhere, on a machine where no print server runs.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("CUPS_SERVER"), elsewhere.filePath(QStringLiteral("no-cupsd.sock")));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(elsewhere.path());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(command, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const qint64 pid = program.processId();
    const auto output = [&] { return QString::fromLocal8Bit(program.readAll()).toStdString(); };
    struct Ender {
        QProcess& p;
        ~Ender()
        {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(10000);
            }
        }
    } ender{program};

    // Start-up: each message it shows is answered with Enter (the printer list's, the missing
    // label fonts'), until the main window has stood active with none for 3 s; a message comes
    // a moment after the one before is answered.
    QString mainWindow;
    int messages = 0;
    QElapsedTimer quiet;
    const bool started = waitFor(
        [&] {
            QString box;
            mainWindow.clear();
            for (const QString& id : windowsOf(pid)) {
                if (isDialog(id))
                    box = id;
                else if (nameOf(id).startsWith(kMainTitle))
                    mainWindow = id;
            }
            if (!box.isEmpty()) {
                keysTo(box, {QStringLiteral("Return")});
                ++messages;
                quiet.invalidate();
            } else if (!mainWindow.isEmpty() && activeWindow() == mainWindow) {
                if (!quiet.isValid())
                    quiet.start();
                return quiet.elapsed() > 3000;
            } else {
                quiet.invalidate();
            }
            return false;
        },
        90000);
    ASSERT_TRUE(started) << "the main window never stood active alone; output: " << output();
    EXPECT_GE(messages, 1) << "the printer list's message";
    EXPECT_EQ(pdfsIn(folder + QStringLiteral("/impressos")), QStringList{});

    // The order typed into "Pedido" and loaded with Enter: the load remembers its number in the
    // settings, which shows the program writes its own folder.
    int code = -1;
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                        QStringLiteral("1400050831")},
            &code);
    ASSERT_EQ(code, 0);
    keysTo(mainWindow, {QStringLiteral("Return")});
    ASSERT_TRUE(waitFor([&] { return settingsText(folder).contains(QStringLiteral("\r\narquivo=1400050831\r\n")); },
                        30000))
        << "the order did not load; output: " << output();

    // "&Imprimir Etiquetas" by its access key, on the PDF printer, the only one listed.
    keysTo(mainWindow, {QStringLiteral("alt+i")});
    ASSERT_TRUE(waitFor([&] { return !pdfsIn(folder + QStringLiteral("/impressos")).isEmpty(); }, 60000))
        << "no PDF in the program folder's impressos; output: " << output();
    EXPECT_EQ(pdfsIn(elsewhere.path()), QStringList{}) << "nothing is written where it was started from";
    for (const QString& id : windowsOf(pid))
        EXPECT_FALSE(isDialog(id)) << "a message after the print: " << nameOf(id).toStdString();

    // The labels of the order's first item: each size as many times as the order has pairs of it.
    const QStringList printed = pdfsIn(folder + QStringLiteral("/impressos"));
    ASSERT_EQ(printed.size(), 1);
    const QString pdfFile = folder + QStringLiteral("/impressos/") + printed.first();
    const QString text = pdf::text(pdfFile);
    EXPECT_TRUE(text.contains(QStringLiteral("SAPATO SOCIAL COURO"))) << text.toStdString();
    const struct {
        const char* code;
        int pairs;
    } sizes[] = {{"4501237038", 2}, {"4501237039", 4}, {"4501237040", 6},
                 {"4501237041", 6}, {"4501237042", 4}, {"4501237043", 2}};
    int labels = 0;
    for (const auto& s : sizes) {
        EXPECT_EQ(text.count(QLatin1String(s.code)), s.pairs) << s.code;
        labels += s.pairs;
    }
    EXPECT_EQ(pdf::pageCount(pdfFile), labels / 2) << "two labels across a page";
    EXPECT_EQ(symbols::read(pdf::rasterise(pdfFile, 1, 300), ZXing::BarcodeFormat::EAN13).toStdString(),
              "7899123400018");

    // "&Sair" ends it.
    keysTo(mainWindow, {QStringLiteral("alt+s")});
    ASSERT_TRUE(program.waitForFinished(30000)) << "still running after Alt+S";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << output();
}

}  // namespace installed
