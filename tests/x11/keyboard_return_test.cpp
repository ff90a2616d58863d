// The keyboard goes back where it came from, in real windows under a window manager with real
// keys: a box, a browser or a dialog that closes leaves the keyboard on the control it took it
// from, and Alt with a letter no button takes types nothing.
#include "tests/x11/programwindows.h"
#include "tests/x11/xinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace {

struct KeyboardReturn : ProgramWindows {};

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
    t.write(QStringLiteral("PEDIDO 880001 FRENTE.txt"),
            QStringLiteral("MERVALK;PEDIDO 880001\r\n"
                           "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA\r\n"
                           "2;PRETO;38;R;SAPATO SOCIAL;789912340001;4501237038;23;A;;2;L1\r\n"));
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
