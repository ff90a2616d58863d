// The race between the window manager and the keys typed right after a close, made to happen
// every time: the manager is stopped while a box or the folder browser is up, the box closes and
// keys are pressed while it hears nothing, and then it is let go. The keys go where the operator
// meant them, and once the manager has caught up the keyboard is on the control it left.
#include "tests/x11/markerkey.h"
#include "tests/x11/programwindows.h"
#include "tests/x11/xinput.h"
#include "tests/x11/xsession.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace {

// Runs once inside the modal loop of the first box or browser the manager has made active: it
// holds the thread until it closes, so what the operator does there happens from within.
class WhenUp {
public:
    explicit WhenUp(std::function<void(QWidget*)> step)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, step = std::move(step)] {
            QWidget* up = QApplication::activeModalWidget();
            if (ran || !up || !isActive(up))
                return;
            ran = true;
            step(up);
        });
        poll_.start(10);
    }
    bool ran = false;

private:
    QTimer poll_;
};

struct StoppedCase {
    const char* name;
    bool browser;        // the folder browser of "Parâmetro de Impressão", else a message box
    const char* closer;  // the key that closes it
};

void PrintTo(const StoppedCase& c, std::ostream* os) { *os << c.name; }

const StoppedCase kStoppedCases[] = {
    {"BoxClosedByEnter", false, "Return"},
    {"FolderBrowserClosedByEscape", true, "Escape"},
    {"FolderBrowserClosedByOk", true, "Return"},
};

struct ManagerStopped : ProgramWindows, ::testing::WithParamInterface<StoppedCase> {
    void TearDown() override
    {
        XSession::running()->resumeWindowManager();
        ProgramWindows::TearDown();
    }
};

// "Parâmetro de Impressão" opened with Alt+P; over it a box (the Java folder holds no java) or
// the folder browser. With the manager stopped it closes and Alt+S is pressed: Alt+S leaves the
// dialog, and only the dialog; the manager then gives the main window the keyboard, on the
// button that opened the dialog.
TEST_P(ManagerStopped, AltSAfterTheCloseLeavesTheDialogOnly)
{
    const StoppedCase& c = GetParam();
    ASSERT_NE(XSession::running(), nullptr);
    key(QStringLiteral("alt+p"));
    ASSERT_TRUE(waitFor([&] { return dialogs->parametros() && isActive(dialogs->parametros()); }));
    QPointer<FrmParametroImpressoraView> view = dialogs->parametros();
    view->model().TXTPATH.text = t.folder();
    view->model().txtjava.text = t.folder();
    focusOn(view->findChild<QPushButton*>(QLatin1String(c.browser ? "CMD_GETPATH" : "cmd_grava")));

    QString shown;
    WhenUp up([&](QWidget* w) {
        shown = qobject_cast<QMessageBox*>(w) ? qobject_cast<QMessageBox*>(w)->text() : w->metaObject()->className();
        ASSERT_TRUE(XSession::running()->pauseWindowManager());
        key(QString::fromLatin1(c.closer));
    });
    key(QStringLiteral("Return"));
    // Back from the box's or the browser's loop: it has closed, and the manager has heard nothing.
    ASSERT_TRUE(waitFor([&] { return up.ran && !QApplication::activeModalWidget(); }, 15000));
    EXPECT_EQ(shown, c.browser ? QStringLiteral("QFileDialog")
                               : QStringLiteral("A pasta %1, não foi localizado o arquivo Java.exe").arg(t.folder()));
    key(QStringLiteral("alt+s"));
    EXPECT_TRUE(waitFor([&] { return view.isNull() || !view->isVisible() || ended; }, 10000))
        << "Alt+S went to no window of the program";
    EXPECT_FALSE(ended) << "Alt+S ended the program";
    ASSERT_TRUE(XSession::running()->resumeWindowManager());
    EXPECT_TRUE(waitFor([&] { return isActive(window.get()) && focusName() == QStringLiteral("cmd_parametro"); }, 10000))
        << "active: " << activeX() << " (" << xid(window.get()) << " expected), focus " << qPrintable(focusName());
    EXPECT_TRUE(settleInput()) << "the keyboard is with no window of the program";
    EXPECT_EQ(focusName(), QStringLiteral("cmd_parametro"));
}

INSTANTIATE_TEST_SUITE_P(Closes, ManagerStopped, ::testing::ValuesIn(kStoppedCases),
                         [](const ::testing::TestParamInfo<StoppedCase>& info) { return std::string(info.param.name); });

// A box over the main window closed with Enter while the manager is stopped: the digit typed
// next lands in "Pedido", the field it came from, and stays the field's once the manager runs.
TEST_F(ManagerStopped, DigitsAfterABoxOverTheMainWindowLandInTheFieldItLeft)
{
    auto* pedido = child<QLineEdit>(QStringLiteral("txtarquivo"));
    focusOn(pedido);
    typeText(QStringLiteral("999999"));
    WhenUp up([&](QWidget*) {
        ASSERT_TRUE(XSession::running()->pauseWindowManager());
        key(QStringLiteral("Return"));
    });
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return up.ran && !QApplication::activeModalWidget(); }, 15000));
    typeText(QStringLiteral("1"));
    EXPECT_TRUE(waitFor([&] { return pedido->text() == QStringLiteral("9999991"); }, 10000)) << qPrintable(pedido->text());
    ASSERT_TRUE(XSession::running()->resumeWindowManager());
    EXPECT_TRUE(waitFor([&] { return isActive(window.get()) && focusName() == QStringLiteral("txtarquivo"); }, 10000))
        << "active: " << activeX() << ", focus " << qPrintable(focusName());
    ASSERT_TRUE(settleInput());
    typeText(QStringLiteral("2"));
    EXPECT_TRUE(waitFor([&] { return pedido->text() == QStringLiteral("99999912"); })) << qPrintable(pedido->text());
}

}  // namespace
