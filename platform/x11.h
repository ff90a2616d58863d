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

// Sends keys to w now, stamped with the time of the operator's last key, click or touch in one of
// the program's windows (or click on a window's close box): the server refuses it when the
// keyboard has been given elsewhere since, by a click in another application, by Alt+Tab or by
// the manager itself. The wheel turned over a window of the program counts too (X reports it as
// a button), though it claims no keyboard: the caller still looks where the keyboard is first.
// Before the program has seen any such input it does nothing. Times are seen only while a
// Watch runs.
void setInputFocus(Window w);
// The time (the server's, in ms) of that last input; 0 while none has been seen.
quint32 lastInputTime();
// Asks the manager to make w active, as an application asks, stamped with that same time.
// Unlike Qt's own request it is sent also while Qt still takes w for the active window.
void requestActive(Window w);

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
