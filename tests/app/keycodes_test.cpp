// The workstation's key codes of Qt key events.
#include "app/keycodes.h"
#include "tests/app/qtprint.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

// Each row builds a KeyPress event from its key, modifiers and text, and gives the expected
// key-down code (virtualKeyCode) and key-press code (characterCode). Row 12 shows the keypad 5
// keeps key-press '5' but has key-down 101, not '5'. Row 10 shows the key-press code follows the
// key and Ctrl, not the event's text: "v" with Ctrl still gives 22. Rows 15 and 16 show text is
// put in the code page: the euro becomes 0x80, and a letter it lacks becomes '?'.
TEST(KeyCodesTest, KeyDownAndKeyPressCodesOfQtKeys)
{
    // A key-down of 0 means the key has no code of its own here, as for the period (row 13) and
    // c-cedilla (row 14). A key-press of 0 means nothing is typed, as for the arrows, Delete and
    // Shift.
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int16_t keyDown, keyPress;
    } rows[] = {
        /*  0 */ {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13, 13},
        /*  1 */ {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13, 13},
        /*  2 */ {Qt::Key_Up, Qt::NoModifier, QString(), 38, 0},
        /*  3 */ {Qt::Key_Down, Qt::NoModifier, QString(), 40, 0},
        /*  4 */ {Qt::Key_Left, Qt::NoModifier, QString(), 37, 0},
        /*  5 */ {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 8, 8},
        /*  6 */ {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), 46, 0},
        /*  7 */ {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 'A', 'a'},
        /*  8 */ {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), 'A', 'A'},
        /*  9 */ {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), 'A', 1},
        /* 10 */ {Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), 'V', 22},
        /* 11 */ {Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), '5', '5'},
        /* 12 */ {Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), 101, '5'},
        /* 13 */ {Qt::Key_Period, Qt::NoModifier, QStringLiteral("."), 0, '.'},
        /* 14 */ {Qt::Key_Ccedilla, Qt::NoModifier, QStringLiteral("ç"), 0, 0xE7},
        /* 15 */ {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"), 0, 0x80},
        /* 16 */ {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ł"), 0, '?'},  // not in the code page
        /* 17 */ {Qt::Key_Shift, Qt::ShiftModifier, QString(), 16, 0},
        /* 18 */ {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27, 27},
        /* 19 */ {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 32, ' '},
        // Alt with a key that types (no button took it) types nothing; Ctrl+Alt is AltGr and types.
        /* 20 */ {Qt::Key_I, Qt::AltModifier, QStringLiteral("i"), 'I', 0},
        /* 21 */ {Qt::Key_5, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("%"), '5', 0},
        /* 22 */ {Qt::Key_E, Qt::AltModifier | Qt::ControlModifier, QStringLiteral("€"), 'E', 0x80},
        /* 23 */ {Qt::Key_Return, Qt::AltModifier, QStringLiteral("\r"), 13, 13},
    };
    // The index goes into each failure message, so a failing row can be matched with its number in
    // the table.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        const QKeyEvent e(QEvent::KeyPress, r.key, r.modifiers, r.text);
        EXPECT_EQ(virtualKeyCode(e), r.keyDown) << "row " << i;
        EXPECT_EQ(characterCode(e), r.keyPress) << "row " << i;
    }
    // Shift together with Ctrl gives a shift state of 3.
    EXPECT_EQ(shiftState(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier)), 3);
    // characterText turns a key-press code back into text. 0xC7 is Ç, and 0x8A is Š from the 0x80
    // to 0x9F range of the code page. A plain ASCII comma comes back as itself.
    EXPECT_EQ(characterText(0xC7), QStringLiteral("Ç"));
    EXPECT_EQ(characterText(0x8A), QStringLiteral("Š"));
    EXPECT_EQ(characterText(','), QStringLiteral(","));
}
