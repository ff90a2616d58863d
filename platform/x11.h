#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QtGlobal>
#include <functional>
#include <memory>

// The X server and its window manager, as far as the program asks them about the keyboard and
// its windows. Where the program does not run on X11 every question answers "none" and every
// request does nothing.
namespace x11 {

using Window = quint32;

bool available();

// The window the server sends keys to now; 0 when none, the root window or the window under the
// pointer (keys then go to no window of anyone in particular).
Window inputFocus();
// The window the manager calls active; 0 when none or no manager says.
Window activeWindow();
// The top-level windows the manager looks after; known is false without a manager that lists
// them.
QList<Window> managedWindows(bool* known);
// The window the manager shows to say it runs; 0 without one.
Window managerWindow();
// The window w lies in (0 for the root or a window that is gone).
Window parentOf(Window w);

// Whether w is one of the program's own native windows.
bool ours(Window w);

// Sends keys to w now, stamped with the time of the operator's last input to the program's own
// windows: a key, a button or a touch pressed or let go there, or a click on a window's close
// box. The wheel counts too (X reports it as buttons), though it claims no keyboard; pointer
// motion, entering or leaving a window, and focus changes do not. The server refuses the request
// when the keyboard has been given elsewhere after that input, by a click in another application,
// by Alt+Tab or by the manager; it cannot refuse for what came before it, such as a click
// elsewhere followed by the wheel over the program: the caller looks where the keyboard is first.
// Before the program has seen any such input it does nothing. Times are seen only while a Watch
// runs.
void setInputFocus(Window w);
// Sends keys to w now, stamped with the server's time at the call: for moving the keyboard from
// one of the program's own windows, where the caller has just seen it, to another, when the
// stamp of the last input is refused because the manager set the keyboard on that window again
// after the input. Whatever moves the keyboard after the call wins over it; a move asked of the
// manager before the call and not yet made (a click elsewhere it is slow to act on) loses.
void setInputFocusNow(Window w);
// The time (the server's, in ms) of that last input; 0 while none has been seen.
quint32 lastInputTime();
// Whether server time a comes after b. The server's clock is 32 bits of milliseconds and wraps
// after 49.7 days: of two times less than 24.8 days apart, the later may be the smaller number.
// A stamp older than that reads to the server as one from the future, and it refuses the request.
bool isLater(quint32 a, quint32 b);
// Asks the manager to make w active, as an application asks, stamped with that same time. Unlike
// Qt's own request it is sent also while Qt still takes w for the active window. False, and
// nothing sent, before the program has seen any input.
bool requestActive(Window w);

// Keeps a top-level window off the task bar: set before it is first shown, asked of the manager
// once it is.
void skipTaskBar(Window w, bool shown);

// Calls back whenever the server tells the program that the keyboard moved between windows or
// that the manager changed its active window or its list of windows; the call comes after the
// event has been handled. Does nothing where the program does not run on X11.
class Watch : public QAbstractNativeEventFilter {
public:
    explicit Watch(std::function<void()> changed);
    ~Watch() override;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::function<void()> changed_;
    bool queued_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace x11
