/*
 * Drives a separate key-logging process as a second X client for tests. start launches it with a
 * position and an optional "unmanaged" flag, waits for its "ready <window>" line, then asks
 * xdotool for the window's geometry to find its centre. turnTo moves the keyboard there in one of
 * four ways, and hasKeyboard compares the server's focus window with window_. keys drains the
 * process output and must run before window_ is known.
 */
#include "tests/x11/otherapplication.h"

#include "tests/x11/xinput.h"
#include "tests/x11/xsession.h"

#include <QCursor>
#include <QRegularExpression>

OtherApplication::~OtherApplication()
{
    // The child is killed only while it still runs, with up to 5 s to finish so it does not
    // outlive the object.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool OtherApplication::start(QPoint at, bool unmanaged)
{
    QStringList arguments{QString::number(at.x()), QString::number(at.y())};
    if (unmanaged)
        arguments << QStringLiteral("unmanaged");
    process_.start(QStringLiteral(KEYLOG_PROGRAM), arguments);
    if (!process_.waitForStarted(5000))
        return false;
    // The comma operator calls keys() to parse pending output, then tests window_; this polls for
    // up to 10 s.
    if (!waitFor([this] { return keys(), window_ != 0; }, 10000))
        return false;
    // Where the manager put it, frame left out.
    const QString shell = runTool(QStringLiteral("xdotool"),
                                  {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window_)});
    static const QRegularExpression field(QStringLiteral("^(X|Y|WIDTH|HEIGHT)=(\\d+)$"), QRegularExpression::MultilineOption);
    int x = 0, y = 0, width = 0, height = 0;
    for (auto it = field.globalMatch(shell); it.hasNext();) {
        const auto m = it.next();
        const int value = m.captured(2).toInt();
        (m.captured(1) == u"X" ? x : m.captured(1) == u"Y" ? y : m.captured(1) == u"WIDTH" ? width : height) = value;
    }
    // For example, X=100, Y=200, WIDTH=300 and HEIGHT=150 give a centre of (250, 275).
    centre_ = QPoint(x + width / 2, y + height / 2);
    // If no WIDTH line matched, width stays 0 and start reports failure.
    return width > 0;
}

void OtherApplication::turnTo(Turn how) const
{
    switch (how) {
    case Turn::Click:
        // xdotool's --sync waits for the pointer to move, so forever when it is there already.
        if (QCursor::pos() == centre_)
            xdotool({QStringLiteral("mousemove"), QString::number(centre_.x() + 1), QString::number(centre_.y())});
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(centre_.x()),
                 QString::number(centre_.y()), QStringLiteral("click"), QStringLiteral("1")});
        break;
    // xdotool asks as a pager does (source 2: the operator's own choice).
    case Turn::TaskBar: xdotool({QStringLiteral("windowactivate"), QString::number(window_)}); break;
    // The manager's own key; the window last used before the program's is the next one.
    case Turn::AltTab: key(QStringLiteral("alt+Tab")); break;
    // From a client of its own, as the launcher's process would.
    case Turn::ItTakesIt: xdotool({QStringLiteral("windowfocus"), QString::number(window_)}); break;
    }
}

bool OtherApplication::hasKeyboard() const
{
    bool ok = false;
    // toULongLong fails on empty or non-numeric output, and ok then makes the result false.
    const quint64 focus = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
                              .trimmed()
                              .toULongLong(&ok);
    return ok && focus == window_;
}

QString OtherApplication::keys()
{
    output_ += process_.readAllStandardOutput();
    // Only complete lines are consumed; a trailing partial line stays in output_ for the next
    // call.
    for (qsizetype end = output_.indexOf('\n'); end >= 0; end = output_.indexOf('\n')) {
        const QByteArray line = output_.left(end);
        output_.remove(0, end + 1);
        // A "key " line of exactly five bytes carries one character; any longer one is recorded as
        // '?'.
        if (line.startsWith("ready "))
            window_ = line.mid(6).toULongLong();
        else if (line.startsWith("key ") && line.size() == 5)
            keys_ += QChar::fromLatin1(line.at(4));
        else if (line.startsWith("key "))
            keys_ += u'?';
    }
    return keys_;
}
