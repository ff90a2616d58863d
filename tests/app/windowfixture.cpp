/*
 * Drives the real main window in tests. start() gives each recording printer the label fonts,
 * hands the workstation this fixture's keystrokes, builds the window over the program and the
 * event table, then loads and shows it and waits until it is active. Each key sent to the focused
 * widget, and each focus change, ends with settle(), so the focus moves it queues have run before
 * the test looks again. usePrinters() must come before start(), which reads t.
 */
#include "tests/app/windowfixture.h"

#include "orders/handlers.h"
#include "settings/printers.h"

#include <QtTest/qtestkeyboard.h>

void WindowTest::usePrinters(const QStringList& names, int defaultIndex)
{
    t = std::make_unique<TestWorkstation>(names, defaultIndex);
}

void WindowTest::start()
{
    for (int i = 0; i < t->printers.count(); ++i)
        t->printers.printer(i).setFonts({kLabelFonts.begin(), kLabelFonts.end()});
    t->ws.keystrokes = &keys;
    window = std::make_unique<FrmPadrao>(t->program, events);
    window->load();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    settle();
}

void WindowTest::wireOrderLoaders()
{
    events.txtarquivo_KeyPress = txtarquivo_KeyPress;
    events.txtarquivo_LostFocus = txtarquivo_LostFocus;
    events.cmbtipo_LostFocus = cmbtipo_LostFocus;
    events.cmb_referencia_LostFocus = cmb_referencia_LostFocus;
    events.cmb_referencia1_LostFocus = cmb_referencia1_LostFocus;
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = focus();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    settle();
}

void WindowTest::type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = focus();
        ASSERT_NE(target, nullptr);
        // Letters go as their upper-case key code with the typed character as text, so 'a' sends
        // key A with text "a". Other characters use their own code.
        const Qt::Key key = c.isLetter() ? static_cast<Qt::Key>(c.toUpper().unicode()) : static_cast<Qt::Key>(c.unicode());
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
        settle();
    }
}

void WindowTest::settle()
{
    // Several rounds are run because handling one posted event may post more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void WindowTest::focusOn(QWidget* w)
{
    w->setFocus(Qt::MouseFocusReason);
    settle();
}
