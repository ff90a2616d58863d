#pragma once

// Every event the X server sent before now has been read and handled: a marker key (Shift, which
// no control here acts on) is pressed, and waited for until this process has read it; X delivers
// in order, so whatever came before it has been handled by then. A test that checks that nothing
// happened after a key or a click waits for this rather than for a while, so an event that a
// loaded machine brings late is still seen.

#include "tests/x11/xinput.h"
#include "tests/x11/xsession.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

// X itself gives the keyboard to a shown window of this process. Qt's focus window alone can name
// a box that is closing, or the window openbox is about to activate, while X still sends keys
// nowhere; a marker pressed then would be lost.
inline bool keyboardIsOurs()
{
    bool ok = false;
    const quint64 focus =
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).trimmed().toULongLong(&ok);
    if (!ok || focus == 0)
        return false;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->handle() && w->winId() == focus)
            return true;
    return false;
}

inline bool settleInput()
{
    struct Presses : QAbstractNativeEventFilter {
        int count = 0;
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
        {
            if (type == "xcb_generic_event_t" &&
                (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_KEY_PRESS)
                ++count;
            return false;
        }
    } presses;
    // A key goes to the window that has the keyboard: right after a dialog closes, the window
    // manager may not have given it to one of ours yet, and the marker would go nowhere.
    waitFor([] { return QGuiApplication::focusWindow() != nullptr && keyboardIsOurs(); }, 30000);
    QCoreApplication::instance()->installNativeEventFilter(&presses);
    key(QStringLiteral("shift"));
    const bool read = waitFor([&] { return presses.count > 0; }, 30000);
    QCoreApplication::instance()->removeNativeEventFilter(&presses);
    QCoreApplication::processEvents();
    return read;
}
