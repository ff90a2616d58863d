/*
 * Drives real mouse and keyboard input through xdotool and reads the manager's view of the display
 * through xprop, both run via runTool. Widgets are matched to X windows by their native ids.
 * waitFor goes through QTest::qWaitFor, so Qt events keep flowing while a condition is polled.
 * managerHasRead is the exception: it blocks the thread on a connection of its own until the
 * manager answers a request.
 */
#include "tests/x11/xinput.h"

#include "platform/x11.h"
#include "tests/x11/xsession.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest/qtestsystem.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

// A null widget gives 0, an id no window has, so comparisons with activeX fail.
quint64 xid(const QWidget* w) { return w ? static_cast<quint64>(w->winId()) : 0; }

QList<quint64> windowIds(const QString& xpropLine)
{
    QList<quint64> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(xpropLine); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

quint64 activeX()
{
    const QList<quint64> ids = windowIds(runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
    // 0 when the line names no window, as when the property is unset.
    return ids.isEmpty() ? 0 : ids.first();
}

quint64 keyboardX()
{
    // Output that is not a decimal number converts to 0.
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).trimmed().toULongLong();
}

void xdotool(const QStringList& arguments)
{
    // Starts at -1, so the assertion fails unless runTool stores an exit code of zero.
    int code = -1;
    runTool(QStringLiteral("xdotool"), arguments, &code);
    ASSERT_EQ(code, 0) << qPrintable(arguments.join(u' '));
}

void clickAt(const QWidget* w, QPoint local)
{
    const QPoint p = w->mapToGlobal(local);
    // xdotool's --sync waits for the pointer to move, so forever when it is there already.
    if (QCursor::pos() == p)
        xdotool({QStringLiteral("mousemove"), QString::number(p.x() + 1), QString::number(p.y())});
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void click(const QWidget* w) { clickAt(w, w->rect().center()); }

void clickCloseBox(const QWidget* w)
{
    // left, right, top, bottom: the title bar is the top of the frame, its buttons as high as it.
    const QStringList sides = runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(xid(w)),
                                                                QStringLiteral("_NET_FRAME_EXTENTS")})
                                  .section(u'=', 1)
                                  .split(u',', Qt::SkipEmptyParts);
    ASSERT_EQ(sides.size(), 4) << "no frame around " << qPrintable(w->objectName());
    // xprop lists the sides as left, right, top, bottom, so index 1 is the right and 2 the top.
    const int right = sides[1].trimmed().toInt(), top = sides[2].trimmed().toInt();
    // The point sits half a title-bar height left of the frame's right edge and halfway up the
    // title. With a width of 200, right 4 and top 30, it is x = 199 + 4 − 15 = 188, y = −15.
    clickAt(w, QPoint(w->width() - 1 + right - top / 2, -top / 2));
}

void key(const QString& name) { xdotool({QStringLiteral("key"), name}); }

// A 5 ms pause between characters gives each key time to reach the program.
void typeText(const QString& text) { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text}); }

bool waitFor(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }

bool isActive(const QWidget* w) { return QApplication::activeWindow() == w && activeX() == xid(w); }

bool activate(QWidget* w)
{
    QElapsedTimer clock;
    clock.start();
    // Raises and asks again every second, because a request can go unanswered. It gives up after
    // 15 s.
    while (clock.elapsed() < 15000) {
        w->raise();
        w->activateWindow();
        if (waitFor([w] { return isActive(w); }, 1000))
            return true;
    }
    return false;
}

bool managerHasRead()
{
    // A question on this process's own connection is answered once the server has handled every
    // request sent before it: what was sent to the manager is in its queue by then.
    x11::inputFocus();
    // A separate connection, so the replies and events read here never reach Qt's queue.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS"), extents = atom("_NET_FRAME_EXTENTS");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Never mapped: a manager answers the request for a window it does not manage yet.
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    // Zero-initialised, so the data fields the request does not use are sent as zero.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = request;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    // Each pass waits up to 100 ms for the socket to become readable, then drains every queued
    // event. The loop ends on the extents notification, after 30 s, or on a broken connection.
    while (!answered && clock.elapsed() < 30000) {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 100);
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            if ((ev->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<xcb_property_notify_event_t*>(ev)->atom == extents)
                answered = true;
            std::free(ev);
        }
        if (xcb_connection_has_error(c))
            break;
    }
    // Closing the connection also removes the window created on it.
    xcb_disconnect(c);
    return answered;
}
