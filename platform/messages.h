#pragma once

#include <QString>

// Message-box buttons, icons and answers, with the workstation's numbers so the program's code
// can combine them as it always has.
namespace mb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;

constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;

constexpr int buttonsOf(int style) { return style & 7; }
constexpr int iconOf(int style) { return style & 0x70; }
}  // namespace mb

class Messages {
public:
    virtual ~Messages() = default;
    // Shows a message and answers the button chosen. An empty title shows the program's own.
    virtual int show(const QString& text, int style = mb::OKOnly, const QString& title = {}) = 0;
};
