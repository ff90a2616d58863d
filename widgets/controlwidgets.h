#pragma once

#include <QLineEdit>
#include <QPushButton>

class QKeyEvent;

// Widgets that take the keyboard as the workstation's controls did, for the main window and the
// dialogs alike.

// A command button: Enter presses the button that has the focus, as Space does. Its access key
// (Alt and the underlined letter) takes the focus first, so the control being left runs its
// lost-focus handler as for a click, and then presses the button if it still shows and is
// enabled; Qt would press it with the focus left where it was.
class CommandPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Alt with a key that types (a letter, a digit), Ctrl not held. On the workstation such a key
// goes to the access keys alone: where no visible button takes it, it types nothing and picks no
// list item. Ctrl+Alt still types, as AltGr does there.
bool isAccessKeyStroke(const QKeyEvent& event);

// The same for a window whose controls Qt builds itself (the folder browser): in any of them,
// Alt with a key that no button takes types nothing and picks no list item.
void typeNoAccessKeys(QWidget* window);

// A text box: coming in by Tab selects nothing of its own (Qt would select the whole text); the
// caret stays where it was. Only the handlers that select on entry select. Alt with a letter
// types nothing (Qt would type the letter).
class TextBoxEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
