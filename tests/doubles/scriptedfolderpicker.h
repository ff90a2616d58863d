#pragma once

#include "platform/folderpicker.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// A folder browser for tests: answers the folders it is given, in order (empty, as a cancel,
// once they run out), and keeps each title and start folder it was shown with.
class ScriptedFolderPicker : public FolderPicker {
public:
    QString browse(Owner owner, const QString& title, const QString& start) override;

    void answerNext(const QString& folder) { answers_.push_back(folder); }
    void cancelNext() { answers_.push_back(QString()); }
    const QStringList& titles() const { return titles_; }
    const QStringList& starts() const { return starts_; }
    const std::vector<Owner>& owners() const { return owners_; }

private:
    std::deque<QString> answers_;
    QStringList titles_;
    QStringList starts_;
    std::vector<Owner> owners_;
};
