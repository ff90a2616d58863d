#pragma once

#include <qwindowdefs.h>

class QWidget;

// The keyboard goes back where it came from: a message box or a folder browser that closes
// leaves the keyboard with the window it was shown over, on the control that had it there.

// Gives the keyboard back to owner as the window closing (the native window of a box or browser
// over it, or of a dialog opened from it, taken while it showed) goes.
//
// First the program looks: nothing is asked when another application, or a window the program
// cannot name, has the keyboard or is the manager's active window. Otherwise the keyboard is sent
// to owner directly at once, and the window manager is asked to make owner active once it has
// taken closing off its list (asked while a box still shows over owner, it gives the box, owner's
// modal child, the keyboard, and once the box goes, the window used before it), both stamped
// with the time of the operator's last input to the program's windows (see
// x11::setInputFocus: keys, buttons, touches and the wheel count; pointer motion does not). The
// stamp covers what came after that input: the server refuses the direct request when the
// keyboard has been moved since, by a click in another application, Alt+Tab or the manager. It
// covers nothing before it: after a click elsewhere, the wheel turned over the program moves the
// stamp past the click, and only the look keeps the request from being made. Whether the manager
// heeds the stamp is its own affair. A direct request refused while the keyboard is still on
// closing (the manager set it there again after the input, as a late one does) is made again
// stamped with the server's time then: it moves the keyboard between two windows of the program.
// Before the program has seen any input there is no stamp: no direct request is made, and the
// manager is asked by Qt's request, with Qt's time. The server's clock wraps after 49.7 days; the
// times are compared across the wrap, and a stamp more than 24.8 days old reads to the server as
// one from the future, so it refuses the direct request.
//
// After that the hand-back only acts on what the server and the manager report: a manager that,
// once it has taken closing off the screen, hands the keyboard to no window, or to another window
// of the program while the operator has pressed no key since the close, is asked again, twice at
// most. A move to another window of the program is judged once Qt has read it, so a key pressed
// before it (the Alt of Alt+Tab) is known by then. The hand-back ends once owner has the keyboard
// and the manager has caught up, at the operator's click (the wheel is no click), when the
// program shows another window, when the operator has turned to another window of the program
// (Alt+Tab), and for good as soon as another application has the keyboard or is made active. A
// later hand-back takes the place of one still under way.
void giveBackKeyboard(QWidget* owner, WId closing);

// A window that closes while it has the keyboard, or is being given it back, gives it to the
// window it was opened from (openedFrom: the keyboard's window when it opened). Left alone, the
// window manager gives it to the window last active before, another dialog perhaps, or to none
// when a message box had just handed it back to the closing window.
void giveBackKeyboardOnClose(QWidget* closing, QWidget* openedFrom);

// The window whose keyboard it is: the one a closed box or browser is handing the keyboard back
// to, else the active window; null when neither.
QWidget* keyboardWindow();
