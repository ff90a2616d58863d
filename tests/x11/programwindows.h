#pragma once

#include "app/frmpadrao.h"
#include "app/qtkeystrokes.h"
#include "app/qtmessages.h"
#include "setup/qtfolderpicker.h"
#include "setup/setupdialogs.h"
#include "tests/common/testworkstation.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QMessageBox;

// Answers each message box with Enter once the manager has made it the active window, and keeps
// what it saw: the text and the window the box belonged to.
class Answerer {
public:
    struct Seen {
        QString text;
        QPointer<QWidget> owner;
    };
    Answerer();
    std::vector<Seen> seen;

private:
    QTimer timer_;
    QPointer<QMessageBox> answered_;
};

// The program as main() puts it together, with the real message boxes, keystrokes and folder
// browser, over a temporary program folder whose start-up has nothing to complain about.
struct ProgramWindows : ::testing::Test {
    TestWorkstation t;
    QtMessages messages;
    QtKeystrokes keys;
    QtFolderPicker picker;
    Workstation ws{t.files, t.profile, t.printers, messages, t.screen};
    Program program{ws, t.form, t.g};
    std::unique_ptr<FrmPadrao> window;
    std::unique_ptr<SetupDialogs> dialogs;
    bool ended = false;

    void SetUp() override;
    void TearDown() override;

    template <class W>
    W* child(const QString& name) const
    {
        return window->findChild<W*>(name);
    }
    static QString focusName();
    // Puts the keyboard on a control of the active window, as a click would.
    static void focusOn(QWidget* w);
};
