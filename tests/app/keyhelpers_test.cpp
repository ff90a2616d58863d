// The keyboard helpers and the size-grid procedures, as tables.
#include "form/grid.h"
#include "form/selection.h"
#include "platform/errors.h"
#include "settings/fields.h"
#include "tests/doubles/recordingkeystrokes.h"

#include "tests/app/qtprint.h"

#include <gtest/gtest.h>

namespace {

// Goes through unsigned char so that bytes above 0x7F become 128 to 255, not negative values. For
// example, code(0xE7) is 231.
int16_t code(unsigned char c) { return static_cast<int16_t>(c); }

}  // namespace

// Each filter returns the key to let it through, 0 to drop it, or another code to replace it.
// Numero keeps digits, Backspace and Ctrl+A. Mais upper-cases letters within Windows-1252 and
// passes every other key, for example 0xFF becomes 0x9F. so_inteiro keeps digits, minus and
// Backspace. so_decimal also keeps the comma and turns a point into a comma.
TEST(KeyHelpersTest, EveryFilterOnEveryKindOfKey)
{
    // Character codes in Windows-1252, as a key-press handler sees them.
    struct {
        int16_t key;
        // The value each of Numero, Mais, so_inteiro and so_decimal must return for key.
        int16_t numero, mais, inteiro, decimal;
        const char* what;
    } rows[] = {
        /*  0 */ {'0', '0', '0', '0', '0', "digit 0"},
        /*  1 */ {'5', '5', '5', '5', '5', "digit 5"},
        /*  2 */ {'9', '9', '9', '9', '9', "digit 9"},
        /*  3 */ {'a', 0, 'A', 0, 0, "small a"},
        /*  4 */ {'z', 0, 'Z', 0, 0, "small z"},
        /*  5 */ {'Q', 0, 'Q', 0, 0, "capital Q"},
        /*  6 */ {' ', 0, ' ', 0, 0, "blank"},
        /*  7 */ {'-', 0, '-', '-', '-', "minus"},
        /*  8 */ {',', 0, ',', 0, ',', "comma"},
        /*  9 */ {'.', 0, '.', 0, ',', "point, a comma in a decimal box"},
        /* 10 */ {'+', 0, '+', 0, 0, "plus"},
        /* 11 */ {8, 8, 8, 8, 8, "Backspace"},
        /* 12 */ {13, 0, 13, 0, 0, "Enter"},
        /* 13 */ {1, 1, 1, 0, 0, "Ctrl+A"},
        /* 14 */ {22, 0, 22, 0, 0, "Ctrl+V"},
        /* 15 */ {code(0xE7), 0, code(0xC7), 0, 0, "c-cedilla"},
        /* 16 */ {code(0xE3), 0, code(0xC3), 0, 0, "a-tilde"},
        /* 17 */ {code(0xE9), 0, code(0xC9), 0, 0, "e-acute"},
        /* 18 */ {code(0xC7), 0, code(0xC7), 0, 0, "capital C-cedilla"},
        /* 19 */ {code(0x9A), 0, code(0x8A), 0, 0, "s-caron, a letter of Windows-1252"},
        /* 20 */ {code(0x9C), 0, code(0x8C), 0, 0, "oe ligature"},
        /* 21 */ {code(0xFF), 0, code(0x9F), 0, 0, "y-diaeresis, whose capital lies at 0x9F"},
        /* 22 */ {code(0xB5), 0, code(0xB5), 0, 0, "micro sign: its capital is not in the code page"},
        /* 23 */ {code(0xDF), 0, code(0xDF), 0, 0, "sharp s has no one-letter capital"},
        /* 24 */ {code(0xB2), 0, code(0xB2), 0, 0, "superscript two is not a digit"},
    };
    // The row's description is printed with each mismatch, since this table has no index in its
    // messages.
    for (const auto& r : rows) {
        EXPECT_EQ(Numero(r.key), r.numero) << r.what;
        EXPECT_EQ(Mais(r.key), r.mais) << r.what;
        EXPECT_EQ(so_inteiro(r.key), r.inteiro) << r.what;
        EXPECT_EQ(so_decimal(r.key), r.decimal) << r.what;
    }
}

namespace {

// A Keystrokes whose send always raises an InvalidCall error. It lets the test show that proximo
// does not let that error out.
class FailingKeystrokes : public Keystrokes {
public:
    void send(const QString&) override { vberr::raise(vberr::InvalidCall, QStringLiteral("SendKeys")); }
};

}  // namespace

// Enter (13) and Down (40) must each send one "{tab}", and Up (38) must send "+{tab}". Every other
// key, including Left, Right, Tab and 0, must send nothing.
TEST(KeyHelpersTest, ProximoQueuesTabForEnterAndDownAndShiftTabForUp)
{
    struct {
        int16_t key;
        const char* sent;  // nullptr: nothing
    } rows[] = {
        {13, "{tab}"}, {40, "{tab}"}, {38, "+{tab}"}, {37, nullptr}, {39, nullptr},
        {9, nullptr},  {8, nullptr},  {'A', nullptr}, {0, nullptr},
    };
    for (const auto& r : rows) {
        // A new recorder for each row, so sent holds only what that row's call sent.
        RecordingKeystrokes keys;
        proximo(&keys, r.key);
        EXPECT_EQ(keys.sent, r.sent ? QStringList{QString::fromLatin1(r.sent)} : QStringList{}) << r.key;
    }
    // Both calls must return without the error or the missing service escaping the test.
    FailingKeystrokes failing;
    proximo(&failing, 13);  // a failure to send is ignored
    proximo(nullptr, 13);   // and so is a missing service
}

// Both seleciona and seleciona_texto must move the selection start to 0, whatever it was before
// (2, then 1). They set the length to that of the text with its blanks trimmed. For example, " a b
// " gives "a b", length 3. "\tab" gives 3, so a tab is not trimmed.
TEST(KeyHelpersTest, SelecionaSelectsFromTheStartAsManyCharactersAsTheTrimmedText)
{
    struct {
        const char* text;
        int length;
    } rows[] = {
        {"abc", 3}, {"  ab", 2}, {"ab  ", 2}, {" a b ", 3}, {"", 0}, {"   ", 0}, {"\tab", 3},
    };
    for (const auto& r : rows) {
        TextBox box;
        box.text = QString::fromLatin1(r.text);
        box.selStart = 2;
        seleciona(box);
        EXPECT_EQ(box.selStart, 0) << r.text;
        EXPECT_EQ(box.selLength, r.length) << r.text;
        box.selStart = 1;
        seleciona_texto(box);
        EXPECT_EQ(box.selStart, 0) << r.text;
        EXPECT_EQ(box.selLength, r.length) << r.text;
    }
}

// soma puts the sum of the cells in TXTPARES and twice it in TXTOCULTAS. Row 1: 5, an empty cell
// and " 3" give 8 and 16. Row 3: fourteen cells of 32767 give 458738, which is beyond 16 bits. A
// cell counts only if it is a whole number from 0 to 32767, after blanks are trimmed; "007" counts
// as 7.
TEST(KeyHelpersTest, SomaTotalsTheCellsThatHoldAQuantity)
{
    struct {
        std::vector<const char*> cells;  // from cell 0; the rest empty
        const char* pares;
        const char* ocultas;
    } rows[] = {
        /* 0 */ {{}, "0", "0"},
        /* 1 */ {{"5", "", " 3"}, "8", "16"},
        /* 2 */ {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}, "105", "210"},
        /* 3 */ {std::vector<const char*>(14, "32767"), "458738", "917476"},  // not bounded by 16 bits
        /* 4 */ {{" 7 ", "  "}, "7", "14"},
        /* 5 */ {{"32768", "4"}, "4", "8"},  // more than a cell holds: not counted
        /* 6 */ {{"abc", "-1", "2,5", "+3", "6"}, "6", "12"},  // only whole numbers 0 to 32767 count
        /* 7 */ {{"0", "007"}, "7", "14"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        MainForm f;
        // Emptying the cells first leaves every cell that the row does not fill blank.
        OCULTA_ITENS(f);
        for (size_t k = 0; k < rows[i].cells.size(); ++k)
            f.txtnumero[k].text = QString::fromLatin1(rows[i].cells[k]);
        soma(f);
        EXPECT_EQ(f.TXTPARES.text, QString::fromLatin1(rows[i].pares)) << "row " << i;
        EXPECT_EQ(f.TXTOCULTAS.text, QString::fromLatin1(rows[i].ocultas)) << "row " << i;
    }
}

// OCULTA_ITENS must clear every Label7 caption and txtnumero text and hide both, for all
// kSizeCells entries. The cells are first filled and made visible, so the test can see each one
// change.
TEST(KeyHelpersTest, OcultaItensEmptiesAndHidesTheFourteenCells)
{
    MainForm f;
    for (int k = 0; k < MainForm::kSizeCells; ++k) {
        f.Label7[k].visible = true;
        f.txtnumero[k].visible = true;
        f.txtnumero[k].text = QStringLiteral("3");
    }
    f.TXTPARES.text = QStringLiteral("42");
    OCULTA_ITENS(f);
    for (int k = 0; k < MainForm::kSizeCells; ++k) {
        EXPECT_TRUE(f.Label7[k].caption.isEmpty()) << k;
        EXPECT_FALSE(f.Label7[k].visible) << k;
        EXPECT_TRUE(f.txtnumero[k].text.isEmpty()) << k;
        EXPECT_FALSE(f.txtnumero[k].visible) << k;
    }
    EXPECT_EQ(f.TXTPARES.text, QStringLiteral("42"));  // the totals are left alone
}
