#pragma once

#include <qwindowdefs.h>

class QWidget;

// The keyboard goes back where it came from: a message box or a folder browser that closes
// leaves the keyboard with the window it was shown over, on the control that had it there.

// Gives the keyboard back to owner as the window closing (the native window of a box or browser
// over it, or of a dialog opened from it, taken while it showed) goes. Nothing is asked when
// another application, or a window the program cannot name, has the keyboard already.
// Otherwise it is asked at once: the keyboard is sent to owner directly, stamped with the time of
// the operator's last input to the program, so the server refuses it if the keyboard has gone
// elsewhere since, and the window manager is asked to make owner active. After that the
// hand-back only acts on what the server and the manager report: a manager that, once it has
// taken closing off the screen, hands the keyboard to no window, or to another window of the
// program while the operator has pressed no key since the close, is asked again, twice at most.
// The hand-back ends once owner has the keyboard and the manager has caught up, at the
// operator's click, when the program shows another window, when the operator has turned to
// another window of the program (Alt+Tab), and for good as soon as another application has the
// keyboard or is made active. A later hand-back takes the place of one still under way.
void giveBackKeyboard(QWidget* owner, WId closing);

// A window that closes while it has the keyboard, or is being given it back, gives it to the
// window it was opened from (openedFrom: the keyboard's window when it opened). Left alone, the
// window manager gives it to the window last active before, another dialog perhaps, or to none
// when a message box had just handed it back to the closing window.
void giveBackKeyboardOnClose(QWidget* closing, QWidget* openedFrom);

// The window whose keyboard it is: the one a closed box or browser is handing the keyboard back
// to, else the active window; null when neither.
QWidget* keyboardWindow();
