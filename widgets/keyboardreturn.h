#pragma once

class QWidget;

// The keyboard goes back where it came from: a message box or a folder browser that closes
// leaves the keyboard with the window it was shown over, on the control that had it there.

// Gives the keyboard back to owner once a box or browser over it has closed. A window manager
// may hand the keyboard to another window of the program first (openbox passes over tool windows
// when it looks for the next one), or to none, or answer late: for a moment owner asks again
// whenever the keyboard is elsewhere, until the operator clicks or types or the program shows
// another window. A later hand-back takes the place of one still under way.
void giveBackKeyboard(QWidget* owner);

// A window that closes while it has the keyboard, or is being given it back, gives it to the
// window it was opened from (openedFrom: the keyboard's window when it opened). Left alone, the
// window manager gives it to the window last active before, another dialog perhaps, or to none
// when a message box had just handed it back to the closing window.
void giveBackKeyboardOnClose(QWidget* closing, QWidget* openedFrom);

// The window whose keyboard it is: the one a closed box or browser is handing the keyboard back
// to, else the active window; null when neither.
QWidget* keyboardWindow();
