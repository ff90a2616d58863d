// The race between the window manager and the keys typed right after a close, made to happen
// every time: the manager is stopped while a box or the folder browser is up, the box closes and
// keys are pressed while it hears nothing, and then it is let go. The keys go where the operator
// meant them, and once the manager has caught up the keyboard is on the control it left.
#include "platform/x11.h"
#include "tests/x11/markerkey.h"
#include "tests/x11/programwindows.h"
#include "tests/x11/xinput.h"
#include "tests/x11/xsession.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_atom_t a = XCB_ATOM_NONE;
    const auto length = static_cast<uint16_t>(std::strlen(name));
    if (auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, length, name), nullptr)) {
        a = reply->atom;
        std::free(reply);
    }
    return a;
}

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

// The manager runs again at the end of each case, whatever became of it.
struct ManagerResumed : ProgramWindows {
    void TearDown() override
    {
        XSession::running()->resumeWindowManager();
        ProgramWindows::TearDown();
    }
};

struct ManagerStopped : ManagerResumed, ::testing::WithParamInterface<StoppedCase> {};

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

// Stops the manager when the program receives an event of the kind on the object: the moment
// the manager has done its part of a click and the program has yet to act on it.
class StopManagerOn : public QObject {
public:
    StopManagerOn(QObject* target, QEvent::Type type) : type_(type) { target->installEventFilter(this); }
    bool stopped = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_ && !stopped)
            stopped = XSession::running()->pauseWindowManager();
        return false;
    }

private:
    QEvent::Type type_;
};

// How the operator closes the box, and when the manager stops: before the Enter that closes it,
// at the press of its button (the manager has let the click through), or as the manager's
// request to close it, sent on a click on its close box, arrives.
enum class BoxClosing { Enter, ClickOnItsButton, ItsCloseBox };

struct BoxCase {
    const char* name;
    BoxClosing closing;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

const BoxCase kBoxCases[] = {
    {"Enter", BoxClosing::Enter},
    {"ClickOnItsButton", BoxClosing::ClickOnItsButton},
    {"ItsCloseBox", BoxClosing::ItsCloseBox},
};

struct BoxOverTheMainWindow : ManagerResumed {
    std::unique_ptr<StopManagerOn> stop;
    // Brings the box that "Pedido" with an unknown order brings up with Enter, and closes it as
    // the case says, the manager stopping before the box gives the keyboard back. Returns with
    // the box closed and the manager stopped. answered, when given, runs as the box answers,
    // after it has given the keyboard back and before it leaves the screen.
    void closeTheBox(BoxClosing closing, const std::function<void()>& answered = {})
    {
        WhenUp up([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            if (answered)
                QObject::connect(box, &QMessageBox::buttonClicked, answered);
            switch (closing) {
            case BoxClosing::Enter:
                ASSERT_TRUE(XSession::running()->pauseWindowManager());
                key(QStringLiteral("Return"));
                break;
            case BoxClosing::ClickOnItsButton:
                stop = std::make_unique<StopManagerOn>(box->buttons().value(0), QEvent::MouseButtonPress);
                click(box->buttons().value(0));
                break;
            case BoxClosing::ItsCloseBox:
                stop = std::make_unique<StopManagerOn>(box, QEvent::Close);
                clickCloseBox(box);
                break;
            }
        });
        key(QStringLiteral("Return"));
        ASSERT_TRUE(waitFor([&] { return up.ran && !QApplication::activeModalWidget(); }, 15000));
        ASSERT_TRUE(closing == BoxClosing::Enter || (stop && stop->stopped)) << "the manager was not stopped";
    }
};

struct ABoxClosed : BoxOverTheMainWindow, ::testing::WithParamInterface<BoxCase> {};

// A box over the main window closed while the manager is stopped: the digit typed next lands in
// "Pedido", the field it came from, and stays the field's once the manager runs. The program
// gives the keyboard back on its own then, and the server takes its request: it is stamped with
// the operator's last input to the program, the key or the click that closed the box, which came
// after the manager gave the box the keyboard.
TEST_P(ABoxClosed, DigitsAfterItLandInTheFieldItLeft)
{
    auto* pedido = child<QLineEdit>(QStringLiteral("txtarquivo"));
    focusOn(pedido);
    typeText(QStringLiteral("999999"));
    closeTheBox(GetParam().closing);
    if (HasFatalFailure())
        return;
    typeText(QStringLiteral("1"));
    EXPECT_TRUE(waitFor([&] { return pedido->text() == QStringLiteral("9999991"); }, 10000)) << qPrintable(pedido->text());
    ASSERT_TRUE(XSession::running()->resumeWindowManager());
    EXPECT_TRUE(waitFor([&] { return isActive(window.get()) && focusName() == QStringLiteral("txtarquivo"); }, 10000))
        << "active: " << activeX() << ", focus " << qPrintable(focusName());
    ASSERT_TRUE(settleInput());
    typeText(QStringLiteral("2"));
    EXPECT_TRUE(waitFor([&] { return pedido->text() == QStringLiteral("99999912"); })) << qPrintable(pedido->text());
}

INSTANTIATE_TEST_SUITE_P(ManagerStopped, ABoxClosed, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The requests to make a window active that clients send the manager, as a client that listens
// on the root window beside it hears them.
class ActivationRequests {
public:
    ActivationRequests() : c_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        active_ = atom(c_, "_NET_ACTIVE_WINDOW");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~ActivationRequests() { xcb_disconnect(c_); }
    // The time of each request for w heard so far.
    QList<quint32> timesFor(quint64 w)
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == active_ && m->format == 32)
                heard_.append({m->window, m->data.data32[1]});
            std::free(e);
        }
        QList<quint32> times;
        for (const auto& [window, time] : heard_)
            if (window == w)
                times << time;
        return times;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t active_ = XCB_ATOM_NONE;
    QList<std::pair<xcb_window_t, quint32>> heard_;
};

// The times of the keys this process has read, pressed and let go, in order.
struct KeyTimes : QAbstractNativeEventFilter {
    QList<quint32> pressed, all;
    KeyTimes() { qApp->installNativeEventFilter(this); }
    ~KeyTimes() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* e = static_cast<const xcb_key_press_event_t*>(message);
        const int kind = e->response_type & 0x7f;
        if (type == "xcb_generic_event_t" && (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE)) {
            all << e->time;
            if (kind == XCB_KEY_PRESS)
                pressed << e->time;
        }
        return false;
    }
};

// The box over the main window with the margin dialog open beside it, used just before the main
// window; closed with Enter while the manager is stopped.
struct BesideAMarginDialog : BoxOverTheMainWindow {
    QPointer<MarginDialogView> margin;
    void SetUp() override
    {
        BoxOverTheMainWindow::SetUp();
        if (HasFatalFailure())
            return;
        dialogs->openMargin(SetupDialogs::kCaixa);
        margin = dialogs->margin(SetupDialogs::kCaixa);
        ASSERT_TRUE(margin);
        ASSERT_TRUE(waitFor([&] { return isActive(margin); }));
        ASSERT_TRUE(activate(window.get()));
        focusOn(child<QLineEdit>(QStringLiteral("txtarquivo")));
        typeText(QStringLiteral("999999"));
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, margin, [this](QWindow* w) {
            had << (!w ? QStringLiteral("none")
                    : w == window->windowHandle() ? QStringLiteral("main")
                    : margin && w == margin->windowHandle() ? QStringLiteral("margin")
                                                            : QStringLiteral("box"));
        });
    }
    // The windows of the program that had the keyboard one after the other, for the messages.
    QStringList had;
    QString history() const { return QStringLiteral("; had it: ") + had.join(QStringLiteral(", ")); }
    // Alt+Tab, typed while the manager is stopped, and then the manager let go.
    void altTab()
    {
        // Alt let go while Tab is held: the manager, which took Tab, gets the release too.
        xdotool({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("keydown"), QStringLiteral("Tab"),
                 QStringLiteral("keyup"), QStringLiteral("alt"), QStringLiteral("keyup"), QStringLiteral("Tab")});
        ASSERT_TRUE(XSession::running()->resumeWindowManager());
    }
    // The margin dialog has the keyboard, and the main window does not take it back.
    void expectTheMarginDialogKeepsIt()
    {
        ASSERT_TRUE(waitFor([&] { return isActive(margin); }, 10000))
            << "active: " << activeX() << " (" << xid(margin) << " expected)" << qPrintable(history());
        EXPECT_FALSE(waitFor([&] { return !isActive(margin); }, 1500))
            << "active: " << activeX() << ", the main window is " << xid(window.get()) << qPrintable(history());
        ASSERT_TRUE(settleInput());
        EXPECT_EQ(QApplication::activeWindow(), margin.data());
    }
};

// As the manager catches up after the close, it hands the keyboard to the margin dialog, another
// window of the program, before it takes the box off the screen (here: the dialog's activation
// reached it between the program's request and the box's going). No key was pressed since the
// close: the program asks again, and the keyboard is back in "Pedido".
TEST_F(BesideAMarginDialog, AManagerThatHandsTheKeyboardToAnotherOfOurWindowsIsAskedAgain)
{
    closeTheBox(BoxClosing::Enter, [&] { margin->activateWindow(); });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(XSession::running()->resumeWindowManager());
    EXPECT_TRUE(waitFor([&] { return isActive(window.get()) && focusName() == QStringLiteral("txtarquivo"); }, 10000))
        << "active: " << activeX() << " (" << xid(window.get()) << " expected), focus " << qPrintable(focusName())
        << qPrintable(history());
    EXPECT_TRUE(had.contains(QStringLiteral("margin")))
        << "the manager never gave the margin dialog the keyboard: nothing was handed on wrongly" << qPrintable(history());
    ASSERT_TRUE(settleInput());
    typeText(QStringLiteral("1"));
    EXPECT_TRUE(waitFor([&] { return t.form.txtarquivo.text == QStringLiteral("9999991"); }))
        << qPrintable(t.form.txtarquivo.text);
}

// The hand-back's request to the manager to make the main window active is stamped with the
// operator's last input to the program, the Enter that closed the box, as its direct request is:
// here made once the manager, let go, has handed the keyboard to the margin dialog. (Made while
// the box still shows, the manager would hand the keyboard to the box, the main window's modal
// child: the first request to the manager waits for the box's going.)
TEST_F(BesideAMarginDialog, TheManagerIsAskedWithTheStampOfTheKeyThatClosedTheBox)
{
    ActivationRequests requests;
    KeyTimes keys;
    closeTheBox(BoxClosing::Enter, [&] { margin->activateWindow(); });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(requests.timesFor(xid(window.get())), QList<quint32>{}) << "the manager was asked while the box showed";
    ASSERT_TRUE(XSession::running()->resumeWindowManager());
    QList<quint32> times;
    EXPECT_TRUE(waitFor([&] { return !(times = requests.timesFor(xid(window.get()))).isEmpty(); }, 10000))
        << "no request to make the main window active" << qPrintable(history());
    ASSERT_FALSE(keys.pressed.isEmpty());
    for (const quint32 t : times) {
        // The Enter's press, or its release if that was read before the box had gone.
        EXPECT_TRUE(t == keys.pressed.last() || (keys.all.contains(t) && x11::isLater(t, keys.pressed.last())))
            << "stamped " << t << ", the Enter was pressed at " << keys.pressed.last();
    }
}

// The operator turns to the margin dialog with Alt+Tab in the first moments after the close
// (the manager handles the keys once it runs): the margin dialog keeps the keyboard, and the
// main window does not take it back.
TEST_F(BesideAMarginDialog, AltTabToAnotherOfOurWindowsRightAfterTheCloseIsLeftAlone)
{
    closeTheBox(BoxClosing::Enter);
    if (HasFatalFailure())
        return;
    altTab();
    if (!HasFatalFailure())
        expectTheMarginDialogKeepsIt();
}

// Runs once when the object is hidden, from within whatever hides it.
class WhenHidden : public QObject {
public:
    WhenHidden(QObject* target, std::function<void()> step) : step_(std::move(step)) { target->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && step_)
            std::exchange(step_, nullptr)();
        return false;
    }

private:
    std::function<void()> step_;
};

// The same Alt+Tab, typed as the box leaves the screen, the program having asked for the keyboard
// back: the test holds the program's thread there until the manager, let go, has moved the
// keyboard to the margin dialog, so the program reads the move only after it has happened, with
// the Alt that came before it. Qt hands the program the keyboard's move to the main window (its
// own request) first, and the program, which then finds the keyboard with the margin dialog,
// waits until Qt has read that move too, by which time it knows of the Alt, and leaves the margin
// dialog be.
TEST_F(BesideAMarginDialog, AltTabTypedAsTheBoxLeavesIsLeftAlone)
{
    std::unique_ptr<WhenHidden> hidden;
    bool moved = false;
    WhenUp up([&](QWidget* box) {
        hidden = std::make_unique<WhenHidden>(box, [&] {
            altTab();
            const auto marginX = static_cast<x11::Window>(xid(margin));
            QElapsedTimer clock;
            clock.start();
            while (!moved && clock.elapsed() < 15000) {
                moved = x11::inputFocus() == marginX && x11::activeWindow() == marginX;
                QThread::msleep(20);
            }
        });
        ASSERT_TRUE(XSession::running()->pauseWindowManager());
        key(QStringLiteral("Return"));
    });
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return up.ran && !QApplication::activeModalWidget(); }, 15000));
    ASSERT_TRUE(moved) << "the manager did not take Alt+Tab";
    expectTheMarginDialogKeepsIt();
}

}  // namespace
