// Keys typed into another application stay there: the operator closes one of the program's
// boxes, browsers or dialogs, turns to another application a moment later (a click on its window,
// its task bar entry or Alt+Tab), and types. Every key must reach that application, at any delay
// after the close; the program hands its keyboard back within itself, never by taking it from
// another application.
#include "app/wiring.h"
#include "platform/x11.h"
#include "tests/x11/otherapplication.h"
#include "tests/x11/programwindows.h"
#include "tests/x11/xinput.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <functional>
#include <ostream>
#include <set>
#include <xcb/xcb.h>

namespace {

const QString kOrder = QStringLiteral("MERVALK;PEDIDO 880001\r\n"
                                      "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA\r\n"
                                      "2;PRETO;38;R;SAPATO SOCIAL;789912340001;4501237038;23;A;;2;L1\r\n");

// How the operator closes the first window a case brings up; any later one is a message box,
// closed with Enter.
enum class Closing { Enter, Escape, ClickFirstButton, CloseBox, Sair, Save };

// Typed into the other application, time and again: letters that no control of the program acts
// on without Alt.
const QString kTyped = QStringLiteral("xz");

// The keys typed into the other application that reach this process instead, whatever window of
// it they come to. Only those: the Alt of Alt+Tab comes here before the manager takes the Tab.
struct KeysHere : QObject {
    int count = 0;
    KeysHere() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType())
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text().toLower();
        if (text.size() == 1 && kTyped.contains(text))
            ++count;
        return false;
    }
};

// Closes each window of ours that comes up and takes the keyboard, from within whatever loop
// holds the thread meanwhile, and once the last of them is off the screen, turns to the other
// application after the delay.
class Closer : public QObject {
public:
    Closer(Closing how, int windows, int delayMs, OtherApplication& other, OtherApplication::Turn turn)
        : how_(how), windows_(windows), delay_(delayMs), other_(other), turn_(turn)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                known_.insert(w);
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeWindow());
            if (!w || known_.count(w) || !isActive(w))
                return;
            known_.insert(w);
            closing_.insert(w);
            w->installEventFilter(this);
            auto* box = qobject_cast<QMessageBox*>(w);
            texts << (box ? box->text() : w->objectName());
            close(w, closing_.size() == 1 ? how_ : Closing::Enter);
        });
        poll_.start(10);
    }
    QStringList texts;
    QElapsedTimer closed;  // since the last window went
    bool turned = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && closing_.count(static_cast<QWidget*>(watched)) && ++hidden_ == windows_) {
            closed.start();
            QTimer::singleShot(delay_, this, [this] {
                other_.turnTo(turn_);
                turned = true;
            });
        }
        return false;
    }

private:
    static QPushButton* button(QWidget* w, const char* name)
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible() && b->objectName() == QLatin1String(name))
                return b;
        return nullptr;
    }
    static void close(QWidget* w, Closing how)
    {
        auto* box = qobject_cast<QMessageBox*>(w);
        switch (how) {
        case Closing::Enter: key(QStringLiteral("Return")); break;
        case Closing::Escape: key(QStringLiteral("Escape")); break;
        case Closing::ClickFirstButton: click(box->buttons().value(0)); break;
        case Closing::CloseBox: clickCloseBox(w); break;
        case Closing::Sair: {
            QPushButton* sair = button(w, "cmd_exit");
            click(sair ? sair : button(w, "cmd_sair"));
            break;
        }
        case Closing::Save: {
            QPushButton* save = button(w, "cmd_gravar");
            click(save ? save : button(w, "cmd_grava"));
            break;
        }
        }
    }

    Closing how_;
    int windows_;
    int delay_;
    OtherApplication& other_;
    OtherApplication::Turn turn_;
    std::set<QWidget*> known_, closing_;
    int hidden_ = 0;
    QTimer poll_;
};

struct BesideAnotherApplication;

struct CloseCase {
    const char* name;
    std::function<void(BesideAnotherApplication&)> prepare;
    const char* bringUp;  // the key that brings the first window up, when a key does
    Closing closing;
    int windows;  // how many windows come up and close
    OtherApplication::Turn turn = OtherApplication::Turn::Click;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// The program's windows with another application beside them, where a click reaches it.
struct WithAnotherApplication : ProgramWindows {
    OtherApplication other;
    void SetUp() override
    {
        ProgramWindows::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(other.start(QPoint(800, 600), unmanaged()));
        ASSERT_TRUE(activate(window.get()));
    }
    // The other application's window is one the manager does not look after.
    virtual bool unmanaged() const { return false; }
};

struct BesideAnotherApplication : WithAnotherApplication, ::testing::WithParamInterface<CloseCase> {
    void loadOrder()
    {
        t.write(QStringLiteral("PEDIDO 880001 FRENTE.txt"), kOrder);
        typeText(QStringLiteral("880001"));
        key(QStringLiteral("Return"));
        ASSERT_TRUE(waitFor([&] { return t.form.txtdescricao.text == QStringLiteral("SAPATO SOCIAL"); }));
    }
    void openParametros()
    {
        key(QStringLiteral("alt+p"));
        ASSERT_TRUE(waitFor([&] { return dialogs->parametros() && isActive(dialogs->parametros()); }));
    }
    void focusFolderButton()
    {
        openParametros();
        dialogs->parametros()->model().TXTPATH.text = t.folder();
        focusOn(dialogs->parametros()->findChild<QPushButton*>(QStringLiteral("CMD_GETPATH")));
    }
    // The delay of this trial: the one the case names, or the next of OTHER_APPLICATION_DELAYS.
    static int delay(int fallback)
    {
        static int trial = 0;
        const QStringList given = qEnvironmentVariable("OTHER_APPLICATION_DELAYS").split(u',', Qt::SkipEmptyParts);
        return given.isEmpty() ? fallback : given.at(trial++ % given.size()).toInt();
    }
};

const CloseCase kCases[] = {
    // No logo and none of the label fonts: two boxes, each closed with Enter.
    {"StartUpBoxes",
     [](BesideAnotherApplication& f) {
         f.window.reset();
         ASSERT_TRUE(QFile::remove(f.t.path(QStringLiteral("mervalk.jpg"))));
         for (int i = 0; i < f.t.printers.count(); ++i)
             f.t.printers.printer(i).setFonts({});
         f.window = std::make_unique<FrmPadrao>(f.program, MainWindowEvents{});
         f.dialogs->setParent(f.window.get());
         f.window->events() = programEvents(*f.dialogs);
         attachMessages(f.messages, f.keys, *f.window);
     },
     nullptr, Closing::Enter, 2},
    {"MessageBoxClosedByEnter", [](BesideAnotherApplication&) { typeText(QStringLiteral("999999")); }, "Return",
     Closing::Enter, 1},
    {"MessageBoxClosedByAClick", [](BesideAnotherApplication&) { typeText(QStringLiteral("999999")); }, "Return",
     Closing::ClickFirstButton, 1},
    {"ParametersLeftBySair", nullptr, "alt+p", Closing::Sair, 1},
    // It tells first that no Java folder was given, then saves and closes.
    {"ParametersSaved", nullptr, "alt+p", Closing::Save, 2},
    {"ParametersClosedByItsCloseBox", nullptr, "alt+p", Closing::CloseBox, 1},
    {"MarginsLeftBySair", [](BesideAnotherApplication& f) { f.loadOrder(); }, "alt+c", Closing::Sair, 1},
    {"MarginsSaved", [](BesideAnotherApplication& f) { f.loadOrder(); }, "alt+c", Closing::Save, 1},
    {"MarginsClosedByItsCloseBox", [](BesideAnotherApplication& f) { f.loadOrder(); }, "alt+c", Closing::CloseBox, 1},
    {"FolderBrowserClosedByOk", [](BesideAnotherApplication& f) { f.focusFolderButton(); }, "Return", Closing::Enter, 1},
    {"FolderBrowserClosedByEscape", [](BesideAnotherApplication& f) { f.focusFolderButton(); }, "Return",
     Closing::Escape, 1},
    // Turned to by the task bar or by Alt+Tab instead of a click.
    {"MessageBoxClosedByEnterThenTaskBar", [](BesideAnotherApplication&) { typeText(QStringLiteral("999999")); },
     "Return", Closing::Enter, 1, OtherApplication::Turn::TaskBar},
    {"MarginsLeftBySairThenAltTab", [](BesideAnotherApplication& f) { f.loadOrder(); }, "alt+c", Closing::Sair, 1,
     OtherApplication::Turn::AltTab},
};

// Delays from the close to the turn, spread over the two seconds the program once kept asking
// for the keyboard; the script scripts/other-application.sh runs many more.
constexpr int kDelays[] = {0, 350, 800, 1300, 1900};

TEST_P(BesideAnotherApplication, KeysTypedThereAfterTurningToItStayThere)
{
    const CloseCase& c = GetParam();
    const auto index = std::find_if(std::begin(kCases), std::end(kCases),
                                    [&](const CloseCase& k) { return QLatin1String(k.name) == QLatin1String(c.name); }) -
                       std::begin(kCases);
    const int delayMs = delay(kDelays[index % std::size(kDelays)]);
    if (c.prepare)
        c.prepare(*this);
    if (HasFatalFailure())
        return;
    Closer closer(c.closing, c.windows, delayMs, other, c.turn);
    if (c.bringUp)
        key(QString::fromLatin1(c.bringUp));
    else
        window->start();
    ASSERT_TRUE(waitFor([&] { return closer.turned; }, 20000)) << qPrintable(closer.texts.join(u'|'));
    EXPECT_EQ(closer.texts.size(), c.windows) << qPrintable(closer.texts.join(u'|'));

    // Turning gives the other application the keyboard; from then on, until well past the two
    // seconds after the close, every key typed goes there and none comes here.
    KeysHere here;
    const bool turned = waitFor([&] { return other.hasKeyboard(); }, 5000);
    EXPECT_TRUE(turned) << "turning to the other application did not give it the keyboard";
    QString typed;
    const QString before = other.keys();
    while (closer.closed.elapsed() < 2600) {
        typeText(kTyped);
        typed += kTyped;
        waitFor([] { return false; }, 200);
    }
    waitFor([&] { return other.keys().size() >= before.size() + typed.size(); }, 5000);
    const QString reached = other.keys().mid(before.size());
    EXPECT_EQ(reached, typed) << "after turning to it " << delayMs << " ms after the close";
    EXPECT_EQ(here.count, 0) << "keys typed into the other application reached the program";
    EXPECT_FALSE(ended);
    // One line a trial, for scripts/other-application.sh.
    std::printf("trial %s delay=%d typed=%lld reached=%lld here=%d ok=%d\n", c.name, delayMs,
                static_cast<long long>(typed.size()), static_cast<long long>(reached.size()), here.count, !HasFailure());
    std::fflush(stdout);
}

INSTANTIATE_TEST_SUITE_P(Closes, BesideAnotherApplication, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });


// Closed after the operator came back from the other application straight to "Parâmetro de
// Impressão": the manager does not give a dialog of this kind the keyboard back on its own, and
// picks the window used before it, the other application. The close still gives the keyboard
// back to the dialog, on the control it left, and nothing typed next reaches the other one.
struct BackFromTheOther {
    const char* name;
    const char* button;  // focused in the dialog and pressed with Enter
    const char* closer;  // closes the browser or box it brings up; none: its close box
    // What a loaded machine may bring about, made to happen every time: none; the program's
    // thread held once the box has answered, before it goes, until the manager has read what the
    // program asked of it meanwhile, so that the manager handles those requests while the box
    // still shows; or the box given the keyboard again (as a late manager does) after the key
    // that closes it was pressed and before the program has read that key.
    enum class Late { Nothing, ProgramHeld, BoxRefocused } late = Late::Nothing;
};

void PrintTo(const BackFromTheOther& c, std::ostream* os) { *os << c.name; }

const BackFromTheOther kBackCases[] = {
    {"FolderBrowserClosedByEscape", "CMD_GETPATH", "Escape"},
    {"FolderBrowserClosedByOk", "CMD_GETPATH", "Return"},
    {"FolderBrowserClosedByItsCloseBox", "CMD_GETPATH", nullptr},
    // The Java folder holds no java: a box over the dialog.
    {"MessageBoxClosedByEnter", "cmd_grava", "Return"},
    {"MessageBoxClosedByItsCloseBox", "cmd_grava", nullptr},
    {"MessageBoxClosedByEnterWhileTheProgramIsHeld", "cmd_grava", "Return", BackFromTheOther::Late::ProgramHeld},
    {"MessageBoxClosedByEnterGivenTheKeyboardAgainAfterTheKey", "cmd_grava", "Return",
     BackFromTheOther::Late::BoxRefocused},
};

struct ComingBackFromAnotherApplication : WithAnotherApplication,
                                          ::testing::WithParamInterface<BackFromTheOther> {};

TEST_P(ComingBackFromAnotherApplication, ACloseInTheDialogLeavesItTheKeyboard)
{
    const BackFromTheOther& c = GetParam();
    key(QStringLiteral("alt+p"));
    ASSERT_TRUE(waitFor([&] { return dialogs->parametros() && isActive(dialogs->parametros()); }));
    QPointer<FrmParametroImpressoraView> view = dialogs->parametros();
    view->model().TXTPATH.text = t.folder();
    view->model().txtjava.text = t.folder();

    other.turnTo(OtherApplication::Turn::Click);
    ASSERT_TRUE(waitFor([&] { return other.hasKeyboard(); }));
    // Back to the dialog by a click on it, not by way of the main window.
    clickAt(view, QPoint(view->width() / 2, 6));
    ASSERT_TRUE(waitFor([&] { return isActive(view); }));
    focusOn(view->findChild<QPushButton*>(QLatin1String(c.button)));

    bool closed = false, held = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* up = QApplication::activeModalWidget();
        if (closed || !up || !isActive(up))
            return;
        closed = true;
        // After the box's own answer, which hands the keyboard back.
        if (auto* box = qobject_cast<QMessageBox*>(up); box && c.late == BackFromTheOther::Late::ProgramHeld)
            QObject::connect(box, &QMessageBox::buttonClicked, [&] { held = managerHasRead(); });
        if (c.closer)
            key(QString::fromLatin1(c.closer));
        else
            clickCloseBox(up);
        // The key waits unread while this runs; another client sets the keyboard on the box
        // again, stamped later than the key.
        if (c.late == BackFromTheOther::Late::BoxRefocused) {
            xdotool({QStringLiteral("windowfocus"), QString::number(xid(up))});
            held = true;
        }
    });
    poll.start(10);
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return closed && !QApplication::activeModalWidget(); }, 15000));
    ASSERT_EQ(held, c.late != BackFromTheOther::Late::Nothing) << "the manager did not answer while the program was held";

    EXPECT_TRUE(waitFor([&] { return isActive(view) && focusName() == QLatin1String(c.button); }))
        << "active: " << activeX() << " (the dialog is " << xid(view) << ", the other application " << other.window()
        << "), focus " << qPrintable(focusName());
    KeysHere here;
    const QString before = other.keys();
    typeText(kTyped);
    EXPECT_TRUE(waitFor([&] { return here.count >= kTyped.size(); }))
        << here.count << " of the keys typed reached the program; the keyboard is on " << keyboardX();
    EXPECT_EQ(other.keys().mid(before.size()), QString()) << "keys meant for the dialog reached the other application";
}

INSTANTIATE_TEST_SUITE_P(Closes, ComingBackFromAnotherApplication, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackFromTheOther>& info) { return std::string(info.param.name); });

// The program closes a box of its own while the keyboard is elsewhere: with another application
// the operator turned to while the box showed, or with a window no one can name that another
// client showed and gave the keyboard (an input method's, a launcher's). The hand-back has
// nothing to give back then: it asks neither the server nor the manager, and every key typed
// next goes where the keyboard is.
struct ElsewhereCase {
    const char* name;
    bool unmanaged;  // the other client's window is one the manager does not look after
    OtherApplication::Turn turn;
    // Then the mouse wheel turned over the program's window: input to the program later than the
    // turn, which the server cannot tell from a claim to the keyboard.
    bool wheel = false;
};

void PrintTo(const ElsewhereCase& c, std::ostream* os) { *os << c.name; }

const ElsewhereCase kElsewhereCases[] = {
    {"AnotherApplicationClicked", false, OtherApplication::Turn::Click},
    {"AnotherApplicationFromTheTaskBar", false, OtherApplication::Turn::TaskBar},
    {"AnotherApplicationTookIt", false, OtherApplication::Turn::ItTakesIt},
    {"AnotherApplicationClickedThenTheWheelOverTheProgram", false, OtherApplication::Turn::Click, true},
    {"AWindowNoOneCanNameTookItThenTheWheelOverTheProgram", true, OtherApplication::Turn::ItTakesIt, true},
    {"AWindowNoOneCanNameTookIt", true, OtherApplication::Turn::ItTakesIt},
};

struct KeyboardElsewhere : WithAnotherApplication, ::testing::WithParamInterface<ElsewhereCase> {
    bool unmanaged() const override { return GetParam().unmanaged; }
};

TEST_P(KeyboardElsewhere, ABoxTheProgramClosesTakesNothingBack)
{
    const ElsewhereCase& c = GetParam();
    typeText(QStringLiteral("999999"));
    bool up = false, turned = false, wheelRead = false;
    QString wheelSaw;  // where the keyboard was around the wheel, when not with the other client
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (up || !box || !isActive(box))
            return;
        up = true;
        other.turnTo(c.turn);
        turned = waitFor([&] { return other.hasKeyboard(); });
        if (c.wheel) {
            // One reading decides and is told: two readings could disagree, the keyboard having moved
            // between them.
            auto where = [&](const char* when) {
                const quint64 on = keyboardX();
                if (on != other.window())
                    wheelSaw += QStringLiteral("%1 the wheel the keyboard was on %2 (the box %3, the program %4, the other "
                                               "client %5), the active window %6; ")
                                    .arg(QLatin1String(when))
                                    .arg(on)
                                    .arg(xid(box))
                                    .arg(xid(window.get()))
                                    .arg(other.window())
                                    .arg(activeX());
            };
            where("before");
            const quint32 before = x11::lastInputTime();
            const QPoint p = window->mapToGlobal(QPoint(10, window->height() - 10));
            // xdotool's --sync waits for the pointer to move, so forever when it is there already.
            if (QCursor::pos() == p)
                xdotool({QStringLiteral("mousemove"), QString::number(p.x() + 1), QString::number(p.y())});
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                     QString::number(p.y()), QStringLiteral("click"), QStringLiteral("5")});
            wheelRead = waitFor([&] { return x11::lastInputTime() != before; });
            where("after");
        }
        // The box still shows; the program closes it, as with an answer of its own.
        box->done(QMessageBox::Ok);
    });
    poll.start(10);
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return up && !QApplication::activeModalWidget(); }, 15000));
    ASSERT_TRUE(turned) << "the other client's window did not get the keyboard";
    ASSERT_TRUE(!c.wheel || wheelRead) << "the wheel was not taken for input to the program";
    ASSERT_TRUE(wheelSaw.isEmpty()) << qPrintable(wheelSaw);

    KeysHere here;
    const QString before = other.keys();
    QString typed;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        typeText(kTyped);
        typed += kTyped;
        waitFor([] { return false; }, 150);
    }
    waitFor([&] { return other.keys().size() >= before.size() + typed.size(); });
    EXPECT_EQ(other.keys().mid(before.size()), typed);
    EXPECT_EQ(here.count, 0) << "keys typed there reached the program";
    EXPECT_TRUE(other.hasKeyboard());
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Closes, KeyboardElsewhere, ::testing::ValuesIn(kElsewhereCases),
                         [](const ::testing::TestParamInfo<ElsewhereCase>& info) { return std::string(info.param.name); });

// Counts the manager's changes of its active window that this process has read and handled.
struct ActiveWindowChanges : QAbstractNativeEventFilter {
    int count = 0;
    xcb_atom_t active = XCB_ATOM_NONE;
    xcb_window_t root = 0;
    ActiveWindowChanges()
    {
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const char name[] = "_NET_ACTIVE_WINDOW";
        if (auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr)) {
            active = reply->atom;
            std::free(reply);
        }
        qApp->installNativeEventFilter(this);
    }
    ~ActiveWindowChanges() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window == root && p->atom == active)
                ++count;
        }
        return false;
    }
};

// The program's own windows beside another application that the operator clicked after typing
// "1" into "Pedido", the manager's change of its active window heard.
struct ClickedElsewhere : WithAnotherApplication {
    const x11::Watch watch{[] {}};
    QLineEdit* pedido = nullptr;
    void SetUp() override
    {
        WithAnotherApplication::SetUp();
        if (HasFatalFailure())
            return;
        pedido = child<QLineEdit>(QStringLiteral("txtarquivo"));
        focusOn(pedido);
        typeText(QStringLiteral("1"));
        ASSERT_TRUE(waitFor([&] { return pedido->text() == QStringLiteral("1"); }));
        ActiveWindowChanges changes;
        other.turnTo(OtherApplication::Turn::Click);
        ASSERT_TRUE(waitFor([&] { return other.hasKeyboard() && activeX() == other.window(); }));
        ASSERT_TRUE(waitFor([&] { return changes.count > 0; })) << "the manager's change was not heard";
    }
    // The program's direct request for the keyboard, made now, is refused: keys typed next reach
    // the other application.
    void expectTheDirectRequestRefused()
    {
        x11::setInputFocus(static_cast<x11::Window>(xid(window.get())));
        // A question asked after the request is answered after it has been handled.
        EXPECT_EQ(x11::inputFocus(), other.window());
        const QString before = other.keys();
        typeText(kTyped);
        EXPECT_TRUE(waitFor([&] { return other.keys().size() >= before.size() + kTyped.size(); }));
        EXPECT_EQ(other.keys().mid(before.size()), kTyped);
        EXPECT_EQ(pedido->text(), QStringLiteral("1"));
    }
};

// The program's direct request for the keyboard is stamped with the time of the operator's last
// input to the program: made after the operator clicked another application, the server refuses
// it on its own, with nothing else checked. The manager's change of its active window that
// follows the click is no input of the operator's to the program, and stamping with its time
// would let the request through.
TEST_F(ClickedElsewhere, TheServerRefusesADirectRequestMadeAfterAClickElsewhere) { expectTheDirectRequestRefused(); }

// Counts the XInput 2 events this process has read and handled of the pointer entering or
// moving over its own windows, and keeps the time of the first.
struct PointerOverUs : QAbstractNativeEventFilter {
    int moves = 0;
    quint32 firstTime = 0;
    uint8_t extension = 0;
    PointerOverUs()
    {
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const char name[] = "XInputExtension";
        if (auto* reply = xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr)) {
            extension = reply->present ? reply->major_opcode : 0;
            std::free(reply);
        }
        qApp->installNativeEventFilter(this);
    }
    ~PointerOverUs() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The start of an XInput 2 motion event, which enter and leave share up to the window.
        struct Pointer {
            uint8_t response_type, extension;
            uint16_t sequence;
            uint32_t length;
            uint16_t event_type, deviceid;
            xcb_timestamp_t time;
            uint32_t detail;
            xcb_window_t root, event;
        };
        const auto* e = static_cast<const Pointer*>(message);
        if (type != "xcb_generic_event_t" || (e->response_type & 0x7f) != XCB_GE_GENERIC || extension == 0 ||
            e->extension != extension)
            return false;
        constexpr uint16_t kMotion = 6, kEnter = 7;
        if ((e->event_type == kMotion || e->event_type == kEnter) && x11::ours(e->event) && moves++ == 0)
            firstTime = e->time;
        return false;
    }
};

// The pointer passing over the program after a click in another application, entering its window
// and moving there, is no input of the operator's to the program: the stamp stays at the last
// key typed there, and the server still refuses the direct request.
TEST_F(ClickedElsewhere, PointerMotionOverTheProgramAfterAClickElsewhereLeavesTheStamp)
{
    PointerOverUs pointer;
    const QPoint from = window->mapToGlobal(QPoint(20, window->height() / 2));
    for (int step = 0; step < 4; ++step)
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x() + 10 * step),
                 QString::number(from.y())});
    ASSERT_TRUE(waitFor([&] { return pointer.moves >= 2; })) << "the motion over the program was not read";
    // Every event before the motion has been read by now: the stamp is the key's.
    EXPECT_TRUE(x11::isLater(pointer.firstTime, x11::lastInputTime())) << "pointer motion moved the stamp";
    expectTheDirectRequestRefused();
}

}  // namespace
