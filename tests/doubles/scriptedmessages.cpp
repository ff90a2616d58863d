/*
 * Logs each message, runs the whileShown action, then returns the next queued answer or a default
 * chosen by the button set.
 */
#include "tests/doubles/scriptedmessages.h"

int ScriptedMessages::show(const QString& text, int style, const QString& title)
{
    shown_.push_back({text, style, title});
    if (whileShown_)
        whileShown_();
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // With no answer queued, yes/no boxes get Yes; all others get OK.
    switch (mb::buttonsOf(style)) {
    case mb::YesNo:
    case mb::YesNoCancel: return mb::Yes;
    default: return mb::OK;
    }
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Shown& s : shown_)
        out << s.text;
    return out;
}
