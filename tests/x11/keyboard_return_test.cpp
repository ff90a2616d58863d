// The keyboard goes back where it came from, in real windows under a window manager with real
// keys: a box, a browser or a dialog that closes leaves the keyboard on the control it took it
// from, and Alt with a letter no button takes types nothing.
#include "app/wiring.h"
#include "tests/x11/markerkey.h"
#include "tests/x11/programwindows.h"
#include "tests/x11/xinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <set>

namespace {

const QString kOrder = QStringLiteral("MERVALK;PEDIDO 880001\r\n"
                                      "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA\r\n"
                                      "2;PRETO;38;R;SAPATO SOCIAL;789912340001;4501237038;23;A;;2;L1\r\n");

const QString kParametros = QStringLiteral("FrmParametroImpressora");

struct KeyboardReturn : ProgramWindows {
    // A box-front order typed into "Pedido" and confirmed with Enter; the keyboard then is on "Tipo".
    void loadOrder()
    {
        t.write(QStringLiteral("PEDIDO 880001 FRENTE.txt"), kOrder);
        typeText(QStringLiteral("880001"));
        key(QStringLiteral("Return"));
        ASSERT_TRUE(waitFor([&] { return t.form.txtdescricao.text == QStringLiteral("SAPATO SOCIAL"); }));
        ASSERT_TRUE(waitFor([&] { return focusName() == QStringLiteral("cmbtipo"); }));
    }
    // The dialog the case opened, while it is open.
    QWidget* opened(const QString& name) const
    {
        return name == kParametros ? static_cast<QWidget*>(dialogs->parametros()) : dialogs->margin(name);
    }
    void openAndWait(const QString& name, const char* accessKey)
    {
        key(QString::fromLatin1(accessKey));
        ASSERT_TRUE(waitFor([&] { return opened(name) && isActive(opened(name)); }));
    }
};

// Runs once inside the modal loop of the first folder browser to be active: a browser holds the
// thread until it closes, so what the operator does there has to happen from within.
class InBrowser {
public:
    explicit InBrowser(std::function<void(QFileDialog*)> step)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, step = std::move(step)] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (ran || !browser || !isActive(browser))
                return;
            ran = true;
            QObject::connect(browser, &QDialog::finished, [this](int r) { result = r; });
            step(browser);
        });
        poll_.start(10);
    }
    bool ran = false;
    int result = -1;

private:
    QTimer poll_;
};

struct BrowserCase {
    const char* name;
    const char* button;
    const char* closeKey;
    int result;
    bool folderGone;  // the folder chosen is removed as the browser answers
};

void PrintTo(const BrowserCase& c, std::ostream* os) { *os << c.name; }

const BrowserCase kBrowserCases[] = {
    {"FolderEscape", "CMD_GETPATH", "Escape", QDialog::Rejected, false},
    {"FolderOk", "CMD_GETPATH", "Return", QDialog::Accepted, false},
    {"JavaEscape", "cmdjava", "Escape", QDialog::Rejected, false},
    {"FolderOkOnAFolderGoneMeanwhile", "CMD_GETPATH", "Return", QDialog::Accepted, true},
};

struct FolderBrowserClosed : KeyboardReturn, ::testing::WithParamInterface<BrowserCase> {};

// The folder browser of "Parâmetro de Impressão", closed with Escape or with OK: the keyboard is
// the dialog's again, on the button that opened the browser, so Alt+S leaves the dialog and
// does not end the program. A folder that is gone when the browser answers is told in a box of
// the dialog's, which leaves the dialog the keyboard as well.
TEST_P(FolderBrowserClosed, GivesTheKeyboardBackToTheParametersDialog)
{
    const BrowserCase& c = GetParam();
    Answerer answerer;
    const QString folder = t.path(QStringLiteral("pedidos"));
    ASSERT_TRUE(QDir().mkpath(folder));
    dialogs->openParametros();
    QPointer<FrmParametroImpressoraView> view = dialogs->parametros();
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitFor([&] { return isActive(view); }));
    // The browser opens where the box points.
    FrmParametroImpressora& m = view->model();
    (QLatin1String(c.button) == QLatin1String("cmdjava") ? m.txtjava : m.TXTPATH).text = QDir::toNativeSeparators(folder);
    focusOn(view->findChild<QPushButton*>(QString::fromLatin1(c.button)));

    InBrowser browser([&](QFileDialog* b) {
        if (c.folderGone)
            QObject::connect(b, &QDialog::accepted, [&] { QDir(folder).removeRecursively(); });
        key(QString::fromLatin1(c.closeKey));
    });
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return browser.result >= 0 && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(browser.result, c.result);
    EXPECT_TRUE(waitFor([&] { return isActive(view) && focusName() == QLatin1String(c.button); }))
        << "active: " << activeX() << ", focus " << qPrintable(focusName());
    if (c.folderGone) {
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("O Local Selecionado é Inválido..."));
        EXPECT_EQ(answerer.seen[0].owner, view.data());
    } else {
        EXPECT_TRUE(answerer.seen.empty()) << qPrintable(answerer.seen[0].text);
    }

    key(QStringLiteral("alt+s"));
    EXPECT_TRUE(waitFor([&] { return view.isNull() || !view->isVisible() || ended; }));
    EXPECT_FALSE(ended) << "Alt+S ended the program";
    EXPECT_TRUE(waitFor([&] { return isActive(window.get()) && focusName() == QStringLiteral("txtarquivo"); }))
        << "active: " << activeX() << ", focus " << qPrintable(focusName());
}

INSTANTIATE_TEST_SUITE_P(Closes, FolderBrowserClosed, ::testing::ValuesIn(kBrowserCases),
                         [](const ::testing::TestParamInfo<BrowserCase>& info) { return std::string(info.param.name); });

// How the operator closes the first window a case brings up: a message box, a dialog or the
// folder browser. Enter on a dialog is Enter on its "&Sair"; a click is on the box's first button,
// the browser's "Cancelar" or the dialog's "&Sair"; Save clicks the dialog's save button.
enum class Closing { Enter, Escape, Click, CloseBox, AltS, Save };

// Closes each window of ours that comes up and takes the keyboard, from within whatever loop
// holds the thread meanwhile: the first as the case says, any later message box with Enter.
class Closer {
public:
    explicit Closer(Closing how) : how_(how)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                known_.insert(w);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeWindow());
            if (!w || known_.count(w) || !isActive(w))
                return;
            known_.insert(w);
            shown.emplace_back(w);
            auto* box = qobject_cast<QMessageBox*>(w);
            texts << (box ? box->text() : w->objectName());
            close(w, shown.size() == 1 ? how_ : Closing::Enter);
        });
        poll_.start(10);
    }
    // A window already up that the case brings to the front to close.
    void expect(QWidget* w) { known_.erase(w); }
    // Every window that came up is closed, and no window of ours is modal any more.
    bool allClosed(size_t count) const
    {
        if (shown.size() < count || QApplication::activeModalWidget())
            return false;
        for (const QPointer<QWidget>& w : shown)
            if (w && w->isVisible())
                return false;
        return true;
    }
    std::vector<QPointer<QWidget>> shown;
    QStringList texts;

private:
    static QPushButton* button(QWidget* w, const QString& name)
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible() && (b->objectName() == name || b->text() == name))
                return b;
        return nullptr;
    }
    static void close(QWidget* w, Closing how)
    {
        auto* box = qobject_cast<QMessageBox*>(w);
        const bool browser = qobject_cast<QFileDialog*>(w) != nullptr;
        const bool dialog = !box && !browser;
        QPushButton* sair = dialog ? button(w, QStringLiteral("cmd_exit")) : nullptr;
        if (dialog && !sair)
            sair = button(w, QStringLiteral("cmd_sair"));
        switch (how) {
        case Closing::Enter:
            if (sair)
                sair->setFocus(Qt::MouseFocusReason);
            key(QStringLiteral("Return"));
            break;
        case Closing::Escape: key(QStringLiteral("Escape")); break;
        case Closing::Click:
            click(box ? box->buttons().value(0) : browser ? button(w, QStringLiteral("Cancelar")) : sair);
            break;
        case Closing::CloseBox: clickCloseBox(w); break;
        case Closing::AltS: key(QStringLiteral("alt+s")); break;
        case Closing::Save: {
            QPushButton* save = button(w, QStringLiteral("cmd_gravar"));
            click(save ? save : button(w, QStringLiteral("cmd_grava")));
            break;
        }
        }
    }

    Closing how_;
    std::set<QWidget*> known_;
    QTimer poll_;
};

struct BackCase {
    const char* name;
    // Puts the keyboard on the control the case starts from.
    std::function<void(KeyboardReturn&)> prepare;
    // What the operator does that brings the box or dialog up.
    std::function<void(KeyboardReturn&, Closer&)> bringUp;
    Closing closing;
    QStringList shown;  // the message boxes' texts, or the dialogs' names, in the order they came
    // The control the keyboard is back on once they have closed.
    std::function<QWidget*(KeyboardReturn&)> back;
    const char* typed;  // for a text box: a key typed there then, and what the box then shows
    QString shows;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

std::function<void(KeyboardReturn&, Closer&)> pressing(const char* name)
{
    return [name](KeyboardReturn&, Closer&) { key(QString::fromLatin1(name)); };
}

std::function<QWidget*(KeyboardReturn&)> mainControl(const char* name)
{
    return [name](KeyboardReturn& f) { return f.child<QWidget>(QString::fromLatin1(name)); };
}

std::function<QWidget*(KeyboardReturn&)> dialogControl(const QString& dialog, const char* name)
{
    return [dialog, name](KeyboardReturn& f) -> QWidget* {
        QWidget* w = f.opened(dialog);
        return w ? w->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    };
}

void typeUnknownOrder(KeyboardReturn&) { typeText(QStringLiteral("999999")); }

void loadedOrder(KeyboardReturn& f) { f.loadOrder(); }

const QString kNotFound = QStringLiteral("O Pedido 999999, não foi localizado em %1");
const QString kCalibrate = QStringLiteral("Selecione um Pedido para realizar a Calibragem...");

const BackCase kBackCases[] = {
    // Message boxes over the main window.
    {"OrderNotFoundClosedByItsCloseBox", typeUnknownOrder, pressing("Return"), Closing::CloseBox, {kNotFound},
     mainControl("txtarquivo"), "1", QStringLiteral("9999991")},
    // Shown as the keyboard leaves "Pedido" for "Tipo": the move has been made.
    {"OrderNotFoundOnLeavingTheField", typeUnknownOrder, pressing("Tab"), Closing::Escape, {kNotFound},
     mainControl("cmbtipo"), nullptr, {}},
    {"TwoBoxesFromOneAccessKey", typeUnknownOrder, pressing("alt+c"), Closing::Click, {kNotFound, kCalibrate},
     mainControl("cmd_calibra"), nullptr, {}},
    {"StartUpMessage",
     [](KeyboardReturn& f) {
         f.window.reset();
         ASSERT_TRUE(QFile::remove(f.t.path(QStringLiteral("mervalk.jpg"))));
         f.window = std::make_unique<FrmPadrao>(f.program, MainWindowEvents{});
         f.dialogs->setParent(f.window.get());
         f.window->events() = programEvents(*f.dialogs);
         attachMessages(f.messages, f.keys, *f.window);
     },
     [](KeyboardReturn& f, Closer&) { f.window->start(); }, Closing::Enter,
     {QStringLiteral("O(s) arquivo(s): \n MervalK.jpg\nNão foi(ram) localizado(s)!")}, mainControl("txtarquivo"), "1",
     QStringLiteral("1")},
    // A margin dialog open beside the main window does not take the keyboard from it.
    {"BoxOverTheMainWindowWithAMarginDialogOpen",
     [](KeyboardReturn& f) {
         f.loadOrder();
         f.openAndWait(SetupDialogs::kCaixa, "alt+c");
         ASSERT_TRUE(activate(f.window.get()));
         f.focusOn(f.child<QLineEdit>(QStringLiteral("txtarquivo")));
         key(QStringLiteral("ctrl+a"));
         typeText(QStringLiteral("999999"));
     },
     pressing("Return"), Closing::CloseBox, {kNotFound}, mainControl("txtarquivo"), "1", QStringLiteral("9999991")},

    // Message boxes over a dialog: the dialog keeps the keyboard, or the box its message names.
    {"MarginThatIsNoNumberGetsTheKeyboard",
     [](KeyboardReturn& f) {
         f.dialogs->openMargin(SetupDialogs::kCaixa);
         ASSERT_TRUE(waitFor([&] { return isActive(f.opened(SetupDialogs::kCaixa)); }));
         auto* right = f.opened(SetupDialogs::kCaixa)->findChild<QLineEdit*>(QStringLiteral("txtmargem2"));
         right->setText(QStringLiteral("1..2"));
         f.focusOn(f.opened(SetupDialogs::kCaixa)->findChild<QLineEdit*>(QStringLiteral("txtmargem1")));
     },
     pressing("alt+g"), Closing::CloseBox,
     {QStringLiteral("A margem da etiqueta da direita não é um número: \"1..2\".\nInforme a Margem em milímetros, "
                     "com vírgula decimal (por exemplo 2,5).")},
     dialogControl(SetupDialogs::kCaixa, "txtmargem2"), "5", QStringLiteral("5")},
    {"JavaFolderWithoutJava",
     [](KeyboardReturn& f) {
         f.dialogs->openParametros();
         ASSERT_TRUE(waitFor([&] { return isActive(f.opened(kParametros)); }));
         f.dialogs->parametros()->model().txtjava.text = f.t.folder();
     },
     pressing("alt+g"), Closing::Escape,
     {QStringLiteral("A pasta %1, não foi localizado o arquivo Java.exe")}, dialogControl(kParametros, "cmd_grava"),
     nullptr, {}},

    // Dialogs: the keyboard goes back to the main window, on the button that opened them.
    {"MarginDialogClosedByItsCloseBox", loadedOrder, pressing("alt+c"), Closing::CloseBox, {SetupDialogs::kCaixa},
     mainControl("cmd_calibra"), nullptr, {}},
    {"MarginDialogSaved", loadedOrder, pressing("alt+c"), Closing::Save, {SetupDialogs::kCaixa},
     mainControl("cmd_calibra"), nullptr, {}},
    {"ParametersDialogLeftWithEnterOnSair", nullptr, pressing("alt+p"), Closing::Enter, {kParametros},
     mainControl("cmd_parametro"), nullptr, {}},
    {"ParametersDialogClosedByItsCloseBox", nullptr, pressing("alt+p"), Closing::CloseBox, {kParametros},
     mainControl("cmd_parametro"), nullptr, {}},
    // Its save tells of the Java folder not given, and then it closes.
    {"ParametersDialogSavedAfterAMessage", nullptr, pressing("alt+p"), Closing::Save,
     {kParametros, QStringLiteral("O Local do Arquivo Java.exe não foi informado...")}, mainControl("cmd_parametro"),
     nullptr, {}},
    // The printer-parameters dialog, opened from the main window, closed after a margin dialog
    // had the keyboard: back to the main window all the same.
    {"ParametersDialogClosedAfterAMarginDialogHadTheKeyboard",
     [](KeyboardReturn& f) {
         f.loadOrder();
         f.openAndWait(kParametros, "alt+p");
         ASSERT_TRUE(activate(f.window.get()));
         f.openAndWait(SetupDialogs::kCaixa, "alt+c");
     },
     [](KeyboardReturn& f, Closer& closer) {
         ASSERT_TRUE(activate(f.opened(kParametros)));
         closer.expect(f.opened(kParametros));
     },
     Closing::AltS, {kParametros}, mainControl("cmd_calibra"), nullptr, {}},

    // The folder browser: back to the dialog, on the button that opened it.
    {"FolderBrowserCancelledByAClick",
     [](KeyboardReturn& f) {
         f.dialogs->openParametros();
         ASSERT_TRUE(waitFor([&] { return isActive(f.opened(kParametros)); }));
         f.dialogs->parametros()->model().TXTPATH.text = f.t.folder();
         f.focusOn(f.opened(kParametros)->findChild<QPushButton*>(QStringLiteral("CMD_GETPATH")));
     },
     pressing("Return"), Closing::Click, {QStringLiteral("QFileDialog")}, dialogControl(kParametros, "CMD_GETPATH"),
     nullptr, {}},
};

struct KeyboardComesBack : KeyboardReturn, ::testing::WithParamInterface<BackCase> {};

// However a box or a dialog closes, the keyboard is back on the control that had it: the active
// window for the manager and for Qt, and keys typed then go into that control.
TEST_P(KeyboardComesBack, ToTheControlItLeft)
{
    const BackCase& c = GetParam();
    if (c.prepare)
        c.prepare(*this);
    if (HasFailure())
        return;
    Closer closer(c.closing);
    c.bringUp(*this, closer);
    if (HasFailure())
        return;
    ASSERT_TRUE(waitFor([&] { return closer.allClosed(static_cast<size_t>(c.shown.size())); }, 15000))
        << qPrintable(closer.texts.join(u'|'));
    QStringList expected;
    for (const QString& text : c.shown)
        expected << (text.contains(QStringLiteral("%1")) ? text.arg(t.folder()) : text);
    EXPECT_EQ(closer.texts, expected);
    QWidget* control = c.back(*this);
    ASSERT_TRUE(control);
    EXPECT_TRUE(waitFor([&] { return isActive(control->window()) && QApplication::focusWidget() == control; }))
        << "active: " << activeX() << " (" << xid(control->window()) << " expected), focus "
        << qPrintable(focusName());
    // The keys go there: a marker key reaches the program with nothing moved, and a typed key
    // lands in the box.
    ASSERT_TRUE(settleInput()) << "the keyboard is with no window of the program";
    EXPECT_EQ(QApplication::focusWidget(), control) << qPrintable(focusName());
    if (c.typed) {
        auto* box = qobject_cast<QLineEdit*>(control);
        ASSERT_TRUE(box);
        key(QString::fromLatin1(c.typed));
        EXPECT_TRUE(waitFor([&] { return box->text() == c.shows; })) << qPrintable(box->text());
    }
}

INSTANTIATE_TEST_SUITE_P(Closes, KeyboardComesBack, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

// The folder browser's name box takes Alt keys as the program's boxes do: Alt with a key that no
// button takes types nothing and changes no folder; the letters typed around it go in.
TEST_F(KeyboardReturn, TheFolderBrowsersNameBoxTakesNoAltKeys)
{
    dialogs->openParametros();
    QPointer<FrmParametroImpressoraView> view = dialogs->parametros();
    ASSERT_TRUE(waitFor([&] { return isActive(view); }));
    view->model().TXTPATH.text = t.folder();
    focusOn(view->findChild<QPushButton*>(QStringLiteral("CMD_GETPATH")));
    QString name, directory, directoryAfter;
    InBrowser browser([&](QFileDialog* b) {
        directory = b->directory().absolutePath();
        typeText(QStringLiteral("ab"));
        for (const char* k : {"alt+x", "alt+5", "alt+q"})
            key(QString::fromLatin1(k));
        typeText(QStringLiteral("c"));
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        waitFor([&] { return box && box->text().endsWith(u'c'); });
        name = box ? box->text() : QString();
        directoryAfter = b->directory().absolutePath();
        key(QStringLiteral("Escape"));
    });
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return browser.result >= 0 && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(name, QStringLiteral("abc"));
    EXPECT_EQ(directoryAfter, directory);
}

// Alt with a letter (or a digit) that no visible button takes, then a key that types: the first
// types nothing, the second goes in as ever.
struct AltCase {
    const char* name;
    // Puts the keyboard on the control, with the window as the case needs it.
    std::function<QWidget*(KeyboardReturn&, Answerer&)> prepare;
    QStringList altKeys;
    const char* then;  // a key typed or pressed after them
    std::function<QString(QWidget*)> shown;
    QString expected;
};

void PrintTo(const AltCase& c, std::ostream* os) { *os << c.name; }

QString lineText(QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }

const AltCase kAltCases[] = {
    // "&Imprimir Etiquetas" is hidden after an order that is not found: Alt+I is no button's.
    {"OrderNumberAfterAnOrderNotFound",
     [](KeyboardReturn& f, Answerer& answerer) -> QWidget* {
         typeText(QStringLiteral("999999"));
         key(QStringLiteral("Return"));
         EXPECT_TRUE(waitFor([&] {
             return answerer.seen.size() == 1 && isActive(f.window.get()) && f.focusName() == QStringLiteral("txtarquivo");
         }));
         EXPECT_FALSE(f.child<QPushButton>(QStringLiteral("cmd_printacessorio"))->isVisible());
         return f.child<QLineEdit>(QStringLiteral("txtarquivo"));
     },
     {QStringLiteral("alt+i"), QStringLiteral("alt+x")}, "1", lineText, QStringLiteral("9999991")},
    // "Tipo" chooses neither "Oculta" nor "Acessório"; Down then moves one item on.
    {"TypeList",
     [](KeyboardReturn& f, Answerer&) -> QWidget* {
         auto* tipo = f.child<QComboBox>(QStringLiteral("cmbtipo"));
         f.focusOn(tipo);
         EXPECT_EQ(tipo->currentText(), QStringLiteral("Frente de Caixa"));
         return tipo;
     },
     {QStringLiteral("alt+o"), QStringLiteral("alt+a")}, "Down",
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }, QStringLiteral("Corrugado")},
    // A margin box takes digits; Alt+5 is none.
    {"MarginBox",
     [](KeyboardReturn& f, Answerer&) -> QWidget* {
         f.dialogs->openMargin(SetupDialogs::kCaixa);
         MarginDialogView* view = f.dialogs->margin(SetupDialogs::kCaixa);
         EXPECT_TRUE(view && waitFor([&] { return isActive(view); }));
         auto* margin = view->findChild<QLineEdit*>(QStringLiteral("txtmargem1"));
         f.focusOn(margin);
         margin->clear();
         return margin;
     },
     {QStringLiteral("alt+5")}, "7", lineText, QStringLiteral("7")},
};

struct AltKey : KeyboardReturn, ::testing::WithParamInterface<AltCase> {};

TEST_P(AltKey, NoButtonTakesItAndItTypesNothing)
{
    const AltCase& c = GetParam();
    Answerer answerer;
    QWidget* control = c.prepare(*this, answerer);
    if (HasFailure())
        return;
    const QString before = c.shown(control);
    const size_t messages = answerer.seen.size();
    for (const QString& k : c.altKeys)
        key(k);
    key(QString::fromLatin1(c.then));
    // The last key has arrived once what the control shows moves; the Alt keys came before it.
    ASSERT_TRUE(waitFor([&] { return c.shown(control) != before; })) << qPrintable(c.shown(control));
    EXPECT_EQ(c.shown(control), c.expected);
    EXPECT_EQ(QApplication::focusWidget(), control);
    EXPECT_EQ(answerer.seen.size(), messages) << qPrintable(answerer.seen.back().text);
}

INSTANTIATE_TEST_SUITE_P(Controls, AltKey, ::testing::ValuesIn(kAltCases),
                         [](const ::testing::TestParamInfo<AltCase>& info) { return std::string(info.param.name); });

// A margin dialog's test print with an order number typed in the main window and not confirmed:
// the number is looked up first, and both messages that follow, one after the other, are the
// dialog's; the keyboard stays on the button pressed, so Alt+S then leaves the dialog only.
TEST_F(KeyboardReturn, ADialogsMessagesOneAfterAnotherBelongToItAndLeaveItTheKeyboard)
{
    t.write(QStringLiteral("PEDIDO 880001 FRENTE.txt"), kOrder);
    Answerer answerer;
    typeText(QStringLiteral("880001"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return t.form.txtdescricao.text == QStringLiteral("SAPATO SOCIAL"); }));
    key(QStringLiteral("alt+c"));
    ASSERT_TRUE(waitFor([&] { return dialogs->margin(SetupDialogs::kCaixa) != nullptr; }));
    QPointer<MarginDialogView> view = dialogs->margin(SetupDialogs::kCaixa);
    ASSERT_TRUE(waitFor([&] { return isActive(view); }));

    ASSERT_TRUE(activate(window.get()));
    focusOn(child<QLineEdit>(QStringLiteral("txtarquivo")));
    key(QStringLiteral("ctrl+a"));
    typeText(QStringLiteral("999999"));
    ASSERT_TRUE(waitFor([&] { return t.form.txtarquivo.text == QStringLiteral("999999"); }));
    ASSERT_TRUE(activate(view));
    key(QStringLiteral("alt+i"));
    ASSERT_TRUE(waitFor([&] { return answerer.seen.size() == 2; }, 10000));
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("O Pedido 999999, não foi localizado")))
        << qPrintable(answerer.seen[0].text);
    EXPECT_EQ(answerer.seen[1].text, QStringLiteral("O pedido 999999 não tem itens carregados na janela principal: a "
                                                    "Impressão de Teste não foi feita."));
    for (const Answerer::Seen& s : answerer.seen)
        EXPECT_EQ(s.owner, view.data()) << qPrintable(s.text) << " belongs to "
                                        << qPrintable(s.owner ? s.owner->objectName() : QString());
    EXPECT_TRUE(waitFor([&] { return isActive(view) && focusName() == QStringLiteral("cmd_teste"); }))
        << "active: " << activeX() << ", focus " << qPrintable(focusName());

    key(QStringLiteral("alt+s"));
    EXPECT_TRUE(waitFor([&] { return view.isNull() || !view->isVisible() || ended; }));
    EXPECT_FALSE(ended) << "Alt+S ended the program";
    EXPECT_TRUE(waitFor([&] { return isActive(window.get()) && focusName() == QStringLiteral("txtarquivo"); }))
        << "active: " << activeX() << ", focus " << qPrintable(focusName());
}

}  // namespace
