#pragma once

class QWidget;

// The keyboard goes back where it came from: a message box or a folder browser that closes
// leaves the keyboard with the window it was shown over, on the control that had it there.

// Gives the keyboard back to owner once a box or browser over it has closed. A window manager
// may hand the keyboard to another window of the program first (openbox passes over tool windows
// when it looks for the next one); until owner has it, owner asks again. A later hand-back takes
// the place of one still under way.
void giveBackKeyboard(QWidget* owner);

// The window whose keyboard it is: the one a closed box or browser is handing the keyboard back
// to, else the active window; null when neither.
QWidget* keyboardWindow();
