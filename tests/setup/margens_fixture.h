#pragma once

// The margin dialogs in their windows: the main window's state, the dialog host and the print
// command's hook, for the tests of the dialogs and of what typing does in their boxes.
#include "form/margindialog.h"
#include "settings/settings.h"
#include "setup/setupdialogs.h"
#include "tests/setup/calibra_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QtTest/qtestsystem.h>

inline QStringList boxTexts(MarginDialog& d)
{
    QStringList out;
    for (MarginBox& b : d.boxes())
        out << b.box.text;
    return out;
}

inline QString margin(const TestWorkstation& tw, const QString& key)
{
    return readSetting(tw.ws, "MargemOcultaZebra", key.toStdString());
}

// A closed window is deleted once an event loop runs: waits for the deletion itself, so that one
// a loaded machine brings late is still seen. False when it never comes.
template <class W>
bool deleted(const QPointer<W>& window)
{
    return QTest::qWaitFor([&] { return window.isNull(); }, 30000);
}

// Everything the events so far set going has happened: an event posted now has come through the
// queue behind theirs, and the windows they closed are deleted. Where a test checks that nothing
// happened (a window stayed open), this is what it waits for.
inline bool settled()
{
    struct Marker : QObject {
        bool seen = false;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            seen = true;
            return true;
        }
    } marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User));
    const bool seen = QTest::qWaitFor([&] { return marker.seen; }, 30000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}

struct Janelas : ::testing::Test, CalibraDesk {
    SetupDialogs dialogs{p};

    QLineEdit* edit(MarginDialogView* view, const char* name)
    {
        return view ? view->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    }
};
