#pragma once

#include "platform/messages.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// Messages for tests: records what was shown and answers as the test tells it, else with the
// first button of the box.
class ScriptedMessages : public Messages {
public:
    struct Shown {
        QString text;
        int style = 0;
        QString title;
    };

    int show(const QString& text, int style = mb::OKOnly, const QString& title = {}) override;

    void answerNext(int answer) { answers_.push_back(answer); }
    // What happens elsewhere while a message is up (a box waits for its answer), run at each
    // message before it is answered.
    void whileShown(std::function<void()> action) { whileShown_ = std::move(action); }
    const std::vector<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    std::vector<Shown> shown_;
    std::deque<int> answers_;
    std::function<void()> whileShown_;
};
