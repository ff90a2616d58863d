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

// Sends keys to w now, unless the server gave the keyboard elsewhere after the last input the
// program saw: a later click in another application wins.
void setInputFocus(Window w);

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
