// What an order file's own shape prints, seen as the operator sees it: the window under a window
// manager, orders loaded and items chosen with real keys and clicks, Alt+I to the PDF file printer
// with the real QR generator, and every page read back: its volume, its pack code and what its QR
// symbol decodes to. The message boxes are real and answered with Enter.
#include "app/frmpadrao.h"
#include "app/qtkeystrokes.h"
#include "app/qtmessages.h"
#include "app/wiring.h"
#include "platform/processes.h"
#include "platform/qtprinter.h"
#include "setup/margindialogview.h"
#include "setup/setupdialogs.h"
#include "tests/common/pdftools.h"
#include "tests/common/symbols.h"
#include "tests/common/testworkstation.h"
#include "tests/x11/programwindows.h"
#include "tests/x11/xinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// A shared, loaded machine may take its time over real keys, clicks and the generator.
constexpr int kSlow = 30000;

// The demo program folder with the real generator beside it, the window as main() puts it
// together, real message boxes, and the PDF file printer chosen.
struct PrintedOrders : ::testing::Test {
    TestWorkstation t;
    QtPrinterSystem printers{t.files};
    QtMessages messages;
    QtKeystrokes keys;
    QtProcesses processes;
    Workstation ws{t.files, t.profile, printers, messages, t.screen};
    Program program{ws, t.form, t.g};
    std::unique_ptr<Answerer> answerer;
    std::unique_ptr<FrmPadrao> window;
    std::unique_ptr<SetupDialogs> dialogs;

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(builtQrlumoJar())) << "build the qrlumo target first";
        ASSERT_TRUE(t.copyDemoFolder());
        laidOut();
        ASSERT_TRUE(QFile::copy(builtQrlumoJar(), t.path(QStringLiteral("qrlumo.jar"))));
        QDir().mkpath(t.path(QStringLiteral("tmp")));
        ws.keystrokes = &keys;
        ws.processes = &processes;
        answerer = std::make_unique<Answerer>();  // start-up may name fonts this machine lacks
        window = std::make_unique<FrmPadrao>(program, MainWindowEvents{});
        dialogs = std::make_unique<SetupDialogs>(program, window.get());
        window->events() = programEvents(*dialogs);
        attachMessages(messages, keys, *window);
        window->load();
        window->show();
        ASSERT_TRUE(activate(window.get()));
        // The demo's settings name the Java folder the generator runs from.
        ASSERT_TRUE(QFile::exists(t.form.lbljava.caption + QStringLiteral("/java")))
            << qPrintable(t.form.lbljava.caption);
        auto* list = child<QComboBox>(QStringLiteral("CMBPRINTER"));
        list->setCurrentIndex(list->count() - 1);
        ASSERT_EQ(t.form.CMBPRINTER.text, QtPrinterSystem::kFilePrinterName);
        ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }, kSlow));
        answerer->seen.clear();
    }

    // The program folder as the start will find it: the demo's, changed here by a test.
    virtual void laidOut() {}

    void TearDown() override
    {
        dialogs.reset();
        window.reset();
    }

    template <class W>
    W* child(const QString& name) const
    {
        return window->findChild<W*>(name);
    }

    QStringList told() const
    {
        QStringList texts;
        for (const Answerer::Seen& s : answerer->seen)
            texts << s.text;
        return texts;
    }

    // As the guide has it for a type and a number: "Pedido" emptied and left with Tab, the type
    // chosen with the arrows, back with Shift+Tab, the number typed and Enter.
    void loadByKeys(const QString& tipo, const QString& numero)
    {
        auto* order = child<QLineEdit>(QStringLiteral("txtarquivo"));
        auto* type = child<QComboBox>(QStringLiteral("cmbtipo"));
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == order; }, kSlow));
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("Delete"));
        key(QStringLiteral("Tab"));
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == type; }, kSlow));
        key(QStringLiteral("Home"));
        for (int i = 0; i < type->findText(tipo); ++i)
            key(QStringLiteral("Down"));
        ASSERT_TRUE(waitFor([&] { return t.form.cmbtipo.text == tipo; }, kSlow)) << qPrintable(t.form.cmbtipo.text);
        key(QStringLiteral("shift+Tab"));
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == order; }, kSlow));
        typeText(numero);
        key(QStringLiteral("Return"));
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == type && t.form.List1.listCount() > 0; }, kSlow))
            << qPrintable(told().join(u'|'));
        ASSERT_EQ(t.form.txtarquivo.text, numero);
    }

    // "Pedido" clicked into, and its number replaced by blanks with real keys.
    void blankOrderNumber()
    {
        auto* order = child<QLineEdit>(QStringLiteral("txtarquivo"));
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        click(order);
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == order; }, kSlow));
        key(QStringLiteral("ctrl+a"));
        typeText(QStringLiteral("   "));
        ASSERT_TRUE(waitFor([&] { return t.form.txtarquivo.text == QStringLiteral("   "); }, kSlow));
    }

    // "Calibrar Etiquetas" clicked: the margin dialog of the type shown, once it has the keyboard;
    // null when it did not come.
    MarginDialogView* openMarginDialog(const QString& name)
    {
        click(child<QPushButton>(QStringLiteral("cmd_calibra")));
        if (!waitFor([&] { return dialogs->margin(name) != nullptr; }, kSlow))
            return nullptr;
        MarginDialogView* view = dialogs->margin(name);
        return waitFor([&] { return isActive(view); }, kSlow) ? view : nullptr;
    }

    // Alt+I, and back once the run has written its PDF or told something (the run ends, its
    // messages answered, before either is seen here) and the window has the keyboard again.
    void printByAltI()
    {
        const qsizetype files = printers.writtenFiles().size();
        const size_t seen = answerer->seen.size();
        key(QStringLiteral("alt+i"));
        ASSERT_TRUE(waitFor([&] { return printers.writtenFiles().size() > files || answerer->seen.size() > seen; },
                            kSlow));
        ASSERT_TRUE(waitFor([&] { return isActive(window.get()); }, kSlow));
    }
};

// A carton line of the department layout.
struct Line {
    QString colour, code, volume;
};

QString cartonOrder(const QString& numero, const std::vector<Line>& lines)
{
    QStringList text{QStringLiteral("MERVALK;PEDIDO ") + numero,
                     QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                    "DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO")};
    for (const Line& l : lines)
        text << QStringLiteral("12;01;4740001;PASSO FIRME LTDA;%1;TENIS CASUAL;%2;37 38 39;2 4 6;12;32;CD CAJAMAR;%3;"
                               "2026;VERAO;MASCULINO;01/12/2026")
                    .arg(l.colour, l.code, l.volume);
    return text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// One page as read back: "Volume: 2/4", the line's code in the text, and the QR symbol's text.
QString pageRead(const QString& file, int page, const std::vector<Line>& lines)
{
    static const QRegularExpression volume(QStringLiteral("Volume: (\\S+)"));
    const QString text = pdf::text(file, page);
    QStringList codes;
    for (const Line& l : lines)
        if (text.contains(l.code))
            codes << l.code;
    const QString qr = symbols::read(pdf::rasterise(file, page, 300), ZXing::BarcodeFormat::QRCode);
    return volume.match(text).captured(1) + u' ' + codes.join(u'+') + QStringLiteral(" QR ") + qr;
}

QString pageOf(const Line& l) { return l.volume + u' ' + l.code + QStringLiteral(" QR ") + l.code; }

const QString kBlankNumber = QStringLiteral("O Pedido está em branco, e estas etiquetas levam o número do pedido. "
                                            "Digite o número do Pedido e imprima de novo. Nenhuma etiqueta foi "
                                            "impressa.");
const QString kHead = QStringLiteral("Etiquetas não impressas:");
const QString kSameVolume =
    QStringLiteral("outra linha do mesmo item tem este volume, e a etiqueta dele saiu com o código da primeira linha");

struct CartonCase {
    const char* name;
    const char* lang;  // the session's LANG, LC_ALL and LC_CTYPE unset; null: as the test was started
    std::vector<Line> lines;
    QStringList entries;        // "Produto"
    std::vector<int> printed;   // the lines whose pages print, each once
    QStringList toldAfterRuns;  // what the runs tell, in order
};

void PrintTo(const CartonCase& c, std::ostream* os) { *os << c.name; }

const CartonCase kCartons[] = {
    // One carton whose lines an export left with and without a blank after the colour, out of
    // volume order, with another colour between them.
    {"OneCartonSplitByATrailingBlank",
     nullptr,
     {{"PRETO", "7891234500021", "2/4"},
      {"PRETO ", "7891234500014", "1/4"},
      {"BRANCO", "7891234500519", "1/1"},
      {"PRETO", "7891234500045", "4/4"},
      {"PRETO ", "7891234500038", "3/4"}},
     {"4740001 | TENIS CASUAL | PRETO", "4740001 | TENIS CASUAL | BRANCO"},
     {0, 1, 2, 3, 4},
     {}},
    // Two cartons alike but for the blank, with the same volumes: one item, whose second lines of
    // a volume print nothing of their own and are named.
    {"TwoCartonsAlikeButForATrailingBlank",
     nullptr,
     {{"PRETO", "7891234500014", "1/2"},
      {"PRETO ", "7891234500113", "1/2"},
      {"PRETO", "7891234500021", "2/2"},
      {"PRETO ", "7891234500120", "2/2"}},
     {"4740001 | TENIS CASUAL | PRETO"},
     {0, 2},
     {kHead + QStringLiteral("\nvolume 1/2, código \"7891234500113\": ") + kSameVolume +
      QStringLiteral("\nvolume 2/2, código \"7891234500120\": ") + kSameVolume}},
    // Two items whose pack codes differ only in letter case, printed one after the other: each
    // page carries the QR of its own code, never an image left by the other item.
    {"CodesDifferingOnlyInCase",
     nullptr,
     {{"PRETO", "lote7a", "1/2"}, {"PRETO", "lote7b", "2/2"}, {"BRANCO", "LOTE7A", "1/2"}, {"BRANCO", "LOTE7B", "2/2"}},
     {"4740001 | TENIS CASUAL | PRETO", "4740001 | TENIS CASUAL | BRANCO"},
     {0, 1, 2, 3},
     {}},
    // Pack codes with a letter outside ASCII, in a session that names a UTF-8 locale this machine
    // does not have, as on a fresh workstation.
    {"NonAsciiPackCodesUnderAnUninstalledLocale",
     "pt_BR.UTF-8",
     {{"PRETO", "4740001-Ç1", "1/2"}, {"PRETO", "4740001-Ç2", "2/2"}},
     {"4740001 | TENIS CASUAL | PRETO"},
     {0, 1},
     {}},
};

// The session's locale variables for the span of a case, as the generator's start reads them.
class SessionLocale {
public:
    explicit SessionLocale(const char* lang)
    {
        if (!lang)
            return;
        for (const char* name : kNames)
            saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qunsetenv("LC_ALL");
        qunsetenv("LC_CTYPE");
        qputenv("LANG", lang);
    }
    ~SessionLocale()
    {
        for (const auto& [name, value] : saved_)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

private:
    static constexpr const char* kNames[] = {"LANG", "LC_ALL", "LC_CTYPE"};
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

struct CartonLines : PrintedOrders, ::testing::WithParamInterface<CartonCase> {};

// Every entry of "Produto" chosen in turn and printed, all volumes: over the runs, every line
// prints exactly one page, with its own volume, its own code and a QR symbol of its own code, or
// is named; nothing else prints.
TEST_P(CartonLines, EachLinePrintsOnceUnderItsOwnCodeOrIsNamed)
{
    const CartonCase& c = GetParam();
    const SessionLocale locale(c.lang);
    t.write(QStringLiteral("PEDIDO 780031 CORRUGADO.txt"), cartonOrder(QStringLiteral("780031"), c.lines));
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("780031"));
    if (HasFatalFailure())
        return;
    auto* item = child<QComboBox>(QStringLiteral("cmb_referencia1"));
    QStringList entries;
    for (int i = 0; i < item->count(); ++i)
        entries << item->itemText(i);
    EXPECT_EQ(entries, c.entries);

    // Enter in "Tipo" moves on to "Produto"; later entries are chosen in its opened list by a click.
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == item; }, kSlow));
    QStringList pages;
    for (int i = 0; i < item->count(); ++i) {
        SCOPED_TRACE(item->itemText(i).toStdString());
        if (item->currentIndex() != i) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
            click(item);
            QAbstractItemView* view = item->view();
            ASSERT_TRUE(waitFor([&] { return view->isVisible(); }, kSlow));
            clickAt(view->viewport(), view->visualRect(view->model()->index(i, 0)).center());
            ASSERT_TRUE(waitFor([&] { return !view->isVisible() && item->currentIndex() == i; }, kSlow));
        }
        const qsizetype before = printers.writtenFiles().size();
        printByAltI();
        if (HasFatalFailure())
            return;
        for (qsizetype f = before; f < printers.writtenFiles().size(); ++f) {
            const QString file = printers.writtenFiles().at(f);
            for (int page = 1; page <= pdf::pageCount(file); ++page)
                pages << pageRead(file, page, c.lines);
        }
    }
    QStringList expected;
    for (const int l : c.printed)
        expected << pageOf(c.lines.at(l));
    pages.sort();
    expected.sort();
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(told(), c.toldAfterRuns);
}

INSTANTIATE_TEST_SUITE_P(Orders, CartonLines, ::testing::ValuesIn(kCartons),
                         [](const ::testing::TestParamInfo<CartonCase>& info) { return std::string(info.param.name); });

struct BlankedCase {
    const char* name;
    QString tipo, numero;
    bool orderPanel;  // "Selecione o Pedido" double-clicked: box-front runs begin with the order header
};

void PrintTo(const BlankedCase& c, std::ostream* os) { *os << c.name; }

const BlankedCase kBlanked[] = {
    {"Carton", QStringLiteral("Corrugado"), QStringLiteral("1400070001"), false},
    {"BoxFrontWithTheOrderHeader", QStringLiteral("Frente de Caixa"), QStringLiteral("1400050831"), true},
};

struct BlankedOrderNumber : PrintedOrders, ::testing::WithParamInterface<BlankedCase> {};

// An order loaded, its number then replaced by blanks in "Pedido", Alt+I: the labels that carry
// the number print nothing, and the operator is told why.
TEST_P(BlankedOrderNumber, PrintsNoLabelThatCarriesItAndSaysWhy)
{
    const BlankedCase& c = GetParam();
    loadByKeys(c.tipo, c.numero);
    if (HasFatalFailure())
        return;
    if (c.orderPanel) {
        // A double click on the frame itself, below its fields.
        auto* frame = child<QWidget>(QStringLiteral("Frame4"));
        const QPoint spot(frame->width() / 2, frame->height() - 4);
        ASSERT_EQ(frame->childAt(spot), nullptr);
        const QPoint p = frame->mapToGlobal(spot);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y()),
                 QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
        ASSERT_TRUE(waitFor([&] { return t.form.Frame2.visible; }, kSlow));
    }
    blankOrderNumber();
    if (HasFatalFailure())
        return;
    printByAltI();
    if (HasFatalFailure())
        return;

    EXPECT_EQ(told(), QStringList{kBlankNumber});
    for (const QString& file : printers.writtenFiles())
        ADD_FAILURE() << "printed " << qPrintable(file) << ":\n" << qPrintable(pdf::text(file));
    EXPECT_TRUE(QDir(t.path(QStringLiteral("impressos"))).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Orders, BlankedOrderNumber, ::testing::ValuesIn(kBlanked),
                         [](const ::testing::TestParamInfo<BlankedCase>& info) { return std::string(info.param.name); });

// The margin dialogs' test print, the other way to start a run: the carton's own first volume
// under its own code, also where an export split the carton by a blank; nothing, and a word,
// once "Pedido" is blanked.
TEST_F(PrintedOrders, TheCartonTestPrintTakesTheItemsOwnFirstVolumeOrSaysWhyNot)
{
    const std::vector<Line> lines{{"PRETO", "7891234500021", "2/3"},
                                  {"PRETO ", "7891234500014", "1/3"},
                                  {"PRETO", "7891234500038", "3/3"}};
    t.write(QStringLiteral("PEDIDO 780031 CORRUGADO.txt"), cartonOrder(QStringLiteral("780031"), lines));
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("780031"));
    if (HasFatalFailure())
        return;
    const QPointer<MarginDialogView> view = openMarginDialog(SetupDialogs::kPack);
    ASSERT_TRUE(view);

    click(view->findChild<QPushButton*>(QStringLiteral("cmd_teste")));
    ASSERT_TRUE(waitFor([&] { return printers.writtenFiles().size() == 1 || !answerer->seen.empty(); }, kSlow));
    EXPECT_EQ(told(), QStringList());
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().first();
    ASSERT_EQ(pdf::pageCount(file), 1);
    EXPECT_EQ(pageRead(file, 1, lines), pageOf(lines[1]));

    blankOrderNumber();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(view);
    click(view->findChild<QPushButton*>(QStringLiteral("cmd_teste")));
    ASSERT_TRUE(waitFor([&] { return !answerer->seen.empty(); }, kSlow));
    EXPECT_EQ(told(), QStringList{kBlankNumber});
    EXPECT_EQ(printers.writtenFiles().size(), 1);
}

// A size written twice, its first cell then emptied by the operator: the box-front test print
// takes the first filled cell, and prints that cell's own line's EAN.
TEST_F(PrintedOrders, TheBoxFrontTestPrintTakesTheFilledCellsOwnLine)
{
    const QString head = QStringLiteral("MERVALK;PEDIDO 780032\r\nQTDE;COR;TAMANHO;REF CLIENTE;DESCRICAO;EAN;CODIGO;"
                                        "SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA\r\n");
    const QString line = QStringLiteral("%1;PRETO;%2;REF 1;SAPATO SOCIAL;%3;4501237%2;23;A;;2;LOJA 01\r\n");
    t.write(QStringLiteral("PEDIDO 780032 FRENTE.txt"),
            head + line.arg(QStringLiteral("2"), QStringLiteral("37"), QStringLiteral("7899123401015")) +
                line.arg(QStringLiteral("3"), QStringLiteral("37"), QStringLiteral("7899123401022")) +
                line.arg(QStringLiteral("1"), QStringLiteral("38"), QStringLiteral("7899123401039")));
    loadByKeys(QStringLiteral("Frente de Caixa"), QStringLiteral("780032"));
    if (HasFatalFailure())
        return;
    const QPointer<MarginDialogView> view = openMarginDialog(SetupDialogs::kCaixa);
    ASSERT_TRUE(view);
    const auto testPrint = [&] {
        const qsizetype before = printers.writtenFiles().size();
        click(view->findChild<QPushButton*>(QStringLiteral("cmd_teste")));
        EXPECT_TRUE(waitFor([&] { return printers.writtenFiles().size() > before || !answerer->seen.empty(); },
                            kSlow));
        EXPECT_EQ(told(), QStringList());
        // Two labels across, 40 mm each.
        return printers.writtenFiles().size() > before
                   ? symbols::documentEans(printers.writtenFiles().last(), 600, {{0, 40}, {40, 80}})
                   : QStringList();
    };
    EXPECT_EQ(testPrint(), (QStringList{"7899123401015", "7899123401015"}));

    QLineEdit* first = nullptr;
    for (auto* e : window->findChildren<QLineEdit*>(QStringLiteral("txtnumero")))
        if (e->property("Index").toInt() == 0)
            first = e;
    ASSERT_NE(first, nullptr);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    click(first);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == first; }, kSlow));
    key(QStringLiteral("ctrl+a"));
    key(QStringLiteral("Delete"));
    ASSERT_TRUE(waitFor([&] { return t.form.txtnumero[0].text.isEmpty(); }, kSlow));
    ASSERT_TRUE(view);
    EXPECT_EQ(testPrint(), (QStringList{"7899123401022", "7899123401022"}));
}

// The order whose volume 2/3 has no line: Alt+I prints volumes 1/3 and 3/3, each with its own code
// and a QR symbol of it, and names 2/3 after the run.
TEST_F(PrintedOrders, ACartonVolumeWithoutItsLineIsNamedAndTheOthersPrint)
{
    t.write(QStringLiteral("PEDIDO 7100001 CORRUGADO.txt"),
            QStringLiteral("ORVENNA;PEDIDO 7100001;LOJA\r\n"
                           "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;PRE PACK;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                           "DESTINO;VOLUME\r\n"
                           "12;01;4601105;FORN;MARROM;BOTA;7891234600011;4601105P12;35 36;2 4;6;33;CD;1/3\r\n"
                           "12;01;4601105;FORN;MARROM;BOTA;7891234600035;4601105P12;35 36;2 4;6;33;CD;3/3\r\n"));
    const std::vector<Line> lines{{"MARROM", "7891234600011", "1/3"}, {"MARROM", "7891234600035", "3/3"}};
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("7100001"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(child<QComboBox>(QStringLiteral("cmb_vol1"))->currentText(), QStringLiteral("1"));
    EXPECT_EQ(child<QComboBox>(QStringLiteral("cmb_vol2"))->currentText(), QStringLiteral("3"));
    printByAltI();
    if (HasFatalFailure())
        return;

    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().first();
    ASSERT_EQ(pdf::pageCount(file), 2);
    EXPECT_EQ(pageRead(file, 1, lines), pageOf(lines[0]));
    EXPECT_EQ(pageRead(file, 2, lines), pageOf(lines[1]));
    EXPECT_EQ(told(), QStringList{kHead + QStringLiteral("\nvolume 2/3: o pedido não tem linha deste volume")});
}

// A carton whose 2/3 line is of another department than its first: each page prints its own
// line's department, and the window keeps showing the first line's. A campaign typed into
// "Promoção" then prints as typed on every page.
TEST_F(PrintedOrders, ACartonOfTwoDepartmentsPrintsEachPageWithItsOwnLinesDepartment)
{
    const QString line = QStringLiteral("12;01;4740001;PASSO FIRME LTDA;PRETO;TENIS CASUAL;%1;37 38 39;2 4 6;12;32;"
                                        "CD CAJAMAR;%2;2026;VERAO;%3;01/12/2026\r\n");
    const std::vector<Line> lines{{"PRETO", "7891234500014", "1/3"},
                                  {"PRETO", "7891234500021", "2/3"},
                                  {"PRETO", "7891234500038", "3/3"}};
    const QString departments[] = {QStringLiteral("MASCULINO"), QStringLiteral("FEMININO"),
                                   QStringLiteral("MASCULINO")};
    QString text = QStringLiteral("MERVALK;PEDIDO 780033\r\nQTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;"
                                  "QTDE GRADE;TOTAL;SEMANA;DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;"
                                  "INICIO PROMOCAO\r\n");
    for (int i = 0; i < 3; ++i)
        text += line.arg(lines[i].code, lines[i].volume, departments[i]);
    t.write(QStringLiteral("PEDIDO 780033 CORRUGADO.txt"), text);
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("780033"));
    if (HasFatalFailure())
        return;
    auto* department = child<QLineEdit>(QStringLiteral("txtdepartamento"));
    EXPECT_EQ(department->text(), QStringLiteral("MASCULINO"));

    // Each page: what pageRead reads, the departments and campaigns among its texts.
    const auto pagesOf = [&](const QString& file) {
        QStringList pages;
        for (int page = 1; page <= pdf::pageCount(file); ++page) {
            const QString words = pdf::text(file, page);
            QStringList found;
            for (const char* w : {"MASCULINO", "FEMININO", "VERAO", "INVERNO"})
                if (words.contains(QLatin1String(w)))
                    found << QLatin1String(w);
            pages << pageRead(file, page, lines) + u' ' + found.join(u'+');
        }
        return pages;
    };
    printByAltI();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    EXPECT_EQ(pagesOf(printers.writtenFiles().last()),
              (QStringList{pageOf(lines[0]) + QStringLiteral(" MASCULINO+VERAO"),
                           pageOf(lines[1]) + QStringLiteral(" FEMININO+VERAO"),
                           pageOf(lines[2]) + QStringLiteral(" MASCULINO+VERAO")}));
    EXPECT_EQ(told(), QStringList());
    EXPECT_EQ(department->text(), QStringLiteral("MASCULINO"));

    auto* campaign = child<QLineEdit>(QStringLiteral("txtcampanha"));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    click(campaign);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == campaign; }, kSlow));
    key(QStringLiteral("ctrl+a"));
    typeText(QStringLiteral("INVERNO"));
    ASSERT_TRUE(waitFor([&] { return t.form.txtcampanha.text == QStringLiteral("INVERNO"); }, kSlow));
    printByAltI();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(printers.writtenFiles().size(), 2);
    EXPECT_EQ(pagesOf(printers.writtenFiles().last()),
              (QStringList{pageOf(lines[0]) + QStringLiteral(" MASCULINO+INVERNO"),
                           pageOf(lines[1]) + QStringLiteral(" FEMININO+INVERNO"),
                           pageOf(lines[2]) + QStringLiteral(" MASCULINO+INVERNO")}));
    EXPECT_EQ(told(), QStringList());
    EXPECT_EQ(department->text(), QStringLiteral("MASCULINO"));
}

// The rare carton shapes as an operator meets them: each order loaded by keys and printed with
// Alt+I, all its volumes; every page read back (its volume, its code and its QR symbol's text), and
// the messages as shown.
struct RareCase {
    const char* name;
    const char* header;
    QStringList lines;          // order lines after the two header lines
    QStringList volumes;        // what "Volume Inicial" offers
    QStringList pages;          // each page as pageRead gives it
    QStringList toldAfterRun;   // the messages, in order
};

void PrintTo(const RareCase& c, std::ostream* os) { *os << c.name; }

const char* const kDeptColumns = "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;"
                                 "VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO";
const char* const kColumns14 = "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;PRE PACK;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                               "DESTINO;VOLUME";

QString rareDept(const QString& code, const QString& volume, const QString& department = QStringLiteral("MASCULINO"))
{
    return QStringLiteral("12;01;4601105;FORN A;PRETO;BOTA;%1;35 36;6 6;12;33;CD SUL;%2;1;VERAO 2026;%3;01/12/2026")
        .arg(code, volume, department);
}

QString rare14(const QString& code, const QString& volume)
{
    return QStringLiteral("12;01;4601105;FORN A;PRETO;BOTA;%1;4601105P12;35 36;6 6;12;33;CD SUL;%2").arg(code, volume);
}

// A carton order of these lines under this header, as the rare cartons' orders are written.
QString rareOrder(const QString& numero, const char* header, const QStringList& lines)
{
    return (QStringList{QStringLiteral("MERVALK;PEDIDO %1;LOJA").arg(numero), QString::fromLatin1(header)} + lines)
               .join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n");
}

const QString kOtherCount = QStringLiteral("\nvolume 1/2, código \"7891234600011\": esta linha é de um corrugado de 2 "
                                           "volumes, e o item mostrado tem 3 volumes, o total que mais linhas do item "
                                           "dão (num empate, o maior)");
const QString kNotVolume = QStringLiteral("o volume da linha (\"%1\") não é um número de volume e o total de volumes");

const RareCase kRare[] = {
    {"APackCodeHoldingABar",
     kDeptColumns,
     {rareDept("7891234600011", "1/3"), rareDept("A|B3", "2/3"), rareDept("7891234600035", "3/3")},
     {"1", "2", "3"},
     {pageOf({{}, "7891234600011", "1/3"}), pageOf({{}, "A|B3", "2/3"}), pageOf({{}, "7891234600035", "3/3"})},
     {}},
    {"AVolumeZeroLine",
     kDeptColumns,
     {rareDept("7891234600011", "1/3"), rareDept("7891234600028", "2/3"), rareDept("7891234600035", "3/3"),
      rareDept("7891234600042", "0/3")},
     {"1", "2", "3"},
     {pageOf({{}, "7891234600011", "1/3"}), pageOf({{}, "7891234600028", "2/3"}), pageOf({{}, "7891234600035", "3/3"})},
     {kHead + QStringLiteral("\nvolume 0/3, código \"7891234600042\": o volume da linha é 0, e os volumes de um "
                             "corrugado começam em 1")}},
    {"TwoLinesOfOneVolumeTheFirstWithoutACode",
     kColumns14,
     {rare14("", "1/1"), rare14("7891234600011", "1/1")},
     {"1"},
     {},
     {QStringLiteral("O volume 1/1 do Cód. Master 4601105 não tem código de pack válido no pedido (vazio, ou com "
                     "\"/\", \"\\\", \"..\" ou caractere de controle), e sem ele não há QRcode. Nenhuma etiqueta "
                     "foi impressa."),
      kHead + QStringLiteral("\nvolume 1/1, código \"7891234600011\": outra linha do mesmo item tem este volume, e só "
                             "a primeira conta")}},
    // A first line that gives no volume decides nothing: the carton's two volumes print, and the
    // line is named in a whole sentence.
    {"AStrayFirstLine",
     kDeptColumns,
     {rareDept("7891234600042", "4/3"), rareDept("7891234600011", "1/2"), rareDept("7891234600028", "2/2")},
     {"1", "2"},
     {pageOf({{}, "7891234600011", "1/2"}), pageOf({{}, "7891234600028", "2/2"})},
     {kHead + QStringLiteral("\nvolume 4/3, código \"7891234600042\": o volume passa do total de volumes")}},
    // Lines that disagree on the count, in either order: the three of 3 print, the one of 2 is
    // named by its own volume text and the rule that left it out.
    {"LinesDisagreeingOnTheCount",
     kDeptColumns,
     {rareDept("7891234600011", "1/2"), rareDept("7891234600028", "1/3"), rareDept("7891234600035", "2/3"),
      rareDept("7891234600042", "3/3")},
     {"1", "2", "3"},
     {pageOf({{}, "7891234600028", "1/3"}), pageOf({{}, "7891234600035", "2/3"}), pageOf({{}, "7891234600042", "3/3"})},
     {kHead + kOtherCount}},
    {"LinesDisagreeingOnTheCountReversed",
     kDeptColumns,
     {rareDept("7891234600042", "3/3"), rareDept("7891234600035", "2/3"), rareDept("7891234600028", "1/3"),
      rareDept("7891234600011", "1/2")},
     {"1", "2", "3"},
     {pageOf({{}, "7891234600028", "1/3"}), pageOf({{}, "7891234600035", "2/3"}), pageOf({{}, "7891234600042", "3/3"})},
     {kHead + kOtherCount}},
    // A refusal names the volume as its line writes it, so it can be found in the file.
    {"ARefusalQuotesTheVolumeAsWritten",
     kColumns14,
     {rare14("", "02/03")},
     {"2", "3"},
     {},
     {QStringLiteral("O volume 3/3 do Cód. Master 4601105 não tem linha no pedido. O volume 02/03 do Cód. Master "
                     "4601105 não tem código de pack válido no pedido (vazio, ou com \"/\", \"\\\", \"..\" ou caractere "
                     "de controle), e sem ele não há QRcode. Nenhuma etiqueta foi impressa.")}},
    {"LinesThatGiveNoVolume",
     kColumns14,
     {rare14("7891234600011", "7"), rare14("7891234600028", "A/2"), rare14("7891234600035", "")},
     {},
     {},
     {QStringLiteral("O volume do corrugado no pedido (\"7\") não indica nenhum volume a imprimir. Nenhuma etiqueta "
                     "foi impressa."),
      kHead + QStringLiteral("\nvolume 7, código \"7891234600011\": ") + kNotVolume.arg("7") +
          QStringLiteral("\nvolume A/2, código \"7891234600028\": ") + kNotVolume.arg("A/2") +
          QStringLiteral("\nvolume (em branco), código \"7891234600035\": ") + kNotVolume.arg("")}},
};

struct RareCartons : PrintedOrders, ::testing::WithParamInterface<RareCase> {};

TEST_P(RareCartons, EachLinePrintsOrIsNamedWithItsOwnVolumeAndCode)
{
    const RareCase& c = GetParam();
    t.write(QStringLiteral("PEDIDO 7100005 CORRUGADO.txt"), rareOrder(QStringLiteral("7100005"), c.header, c.lines));
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("7100005"));
    if (HasFatalFailure())
        return;
    auto* first = child<QComboBox>(QStringLiteral("cmb_vol1"));
    QStringList offered;
    for (int i = 0; i < first->count(); ++i)
        offered << first->itemText(i);
    EXPECT_EQ(offered, c.volumes);
    printByAltI();
    if (HasFatalFailure())
        return;
    std::vector<Line> codes;
    for (const QString& l : c.lines)
        codes.push_back({QString(), l.split(u';').at(6), QString()});
    QStringList pages;
    for (const QString& file : printers.writtenFiles())
        for (int page = 1; page <= pdf::pageCount(file); ++page)
            pages << pageRead(file, page, codes);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(told(), c.toldAfterRun);
}

INSTANTIATE_TEST_SUITE_P(Orders, RareCartons, ::testing::ValuesIn(kRare),
                         [](const ::testing::TestParamInfo<RareCase>& info) { return std::string(info.param.name); });

// A department too long for its box at 18 points prints smaller, whole, between the label's left
// edge and the column rule, clear of "Início:"; one that fits keeps its size and place.
TEST_F(PrintedOrders, ALongDepartmentPrintsWholeInsideItsBox)
{
    t.write(QStringLiteral("PEDIDO 7100009 CORRUGADO.txt"),
            rareOrder(QStringLiteral("7100009"), kDeptColumns,
                      {rareDept("7891234600011", "1/2", QStringLiteral("CASA E DECORAÇÃO")),
                       rareDept("7891234600028", "2/2", QStringLiteral("MASCULINO"))}));
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("7100009"));
    if (HasFatalFailure())
        return;
    printByAltI();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(told(), QStringList());
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().first();
    ASSERT_EQ(pdf::pageCount(file), 2);
    const std::vector<Line> codes{{QString(), QStringLiteral("7891234600011"), QString()},
                                  {QString(), QStringLiteral("7891234600028"), QString()}};
    EXPECT_EQ(pageRead(file, 1, codes), pageOf({{}, QStringLiteral("7891234600011"), QStringLiteral("1/2")}));
    EXPECT_EQ(pageRead(file, 2, codes), pageOf({{}, QStringLiteral("7891234600028"), QStringLiteral("2/2")}));
    const double X = t.g.margem_pack_x;
    struct Expected {
        int page;
        QStringList words;
    };
    for (const Expected& e : {Expected{1, {"CASA", "E", "DECORAÇÃO"}}, Expected{2, {"MASCULINO"}}}) {
        SCOPED_TRACE(e.page);
        const std::vector<pdf::Word> words = pdf::words(file, e.page);
        QRectF department, inicio;
        QStringList found;
        for (const pdf::Word& w : words) {
            // The department's line: under the week, left of the column rule.
            if (w.mm.top() > t.g.margem_pack_y + 36 && w.mm.bottom() < t.g.margem_pack_y + 47 &&
                w.mm.left() < X + 43.3 && e.words.contains(w.text)) {
                found << w.text;
                department = department.isNull() ? w.mm : department.united(w.mm);
            }
            if (w.text == QStringLiteral("Início:"))
                inicio = w.mm;
        }
        EXPECT_EQ(found, e.words);
        EXPECT_GE(department.left(), X - 0.3) << "past the label's left edge";
        EXPECT_LE(department.right(), X + 43.3) << "over the column rule";
        ASSERT_FALSE(inicio.isNull());
        EXPECT_LT(department.right(), inicio.left());
    }
}

// A 16-field order whose header has no department column: "Departamento" shows the line's 16th
// field when the item loads, the pages print "ACESSÓRIOS" there, and the box is empty after the run.
TEST_F(PrintedOrders, DepartmentIsEmptyAfterPrintingAnOrderWithoutTheDepartmentColumn)
{
    const QString line = QStringLiteral("12;01;4601105;FORN A;PRETO;BOTA;%1;35 36;6 6;12;33;CD SUL;%2;1;VERAO;CASA");
    t.write(QStringLiteral("PEDIDO 7100012 CORRUGADO.txt"),
            rareOrder(QStringLiteral("7100012"),
                      "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;VOLUME;"
                      "SUFIXO;CAMPANHA;SETOR",
                      {line.arg("7891234600011", "1/2"), line.arg("7891234600028", "2/2")}));
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("7100012"));
    if (HasFatalFailure())
        return;
    auto* department = child<QLineEdit>(QStringLiteral("txtdepartamento"));
    ASSERT_FALSE(t.form.tem_departamento);
    EXPECT_EQ(department->text(), QStringLiteral("CASA"));
    printByAltI();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(told(), QStringList());
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().first();
    ASSERT_EQ(pdf::pageCount(file), 2);
    for (int page = 1; page <= 2; ++page) {
        EXPECT_TRUE(pdf::text(file, page).contains(QStringLiteral("ACESSÓRIOS"))) << page;
        EXPECT_FALSE(pdf::text(file, page).contains(QStringLiteral("CASA"))) << page;
    }
    EXPECT_EQ(department->text(), QString());
}

// A generator that cannot run (its jar gone): after "Erro ao Gerar o QRcode" every chosen volume
// is named, each with its own reason, and nothing prints.
TEST_F(PrintedOrders, AFailedGenerationNamesEveryChosenVolume)
{
    t.write(QStringLiteral("PEDIDO 7100013 CORRUGADO.txt"),
            rareOrder(QStringLiteral("7100013"), kDeptColumns,
                      {rareDept("7891234600011", "1/3"), rareDept("", "2/3"), rareDept("7891234600035", "3/3")}));
    ASSERT_TRUE(QFile::remove(t.path(QStringLiteral("qrlumo.jar"))));
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("7100013"));
    if (HasFatalFailure())
        return;
    printByAltI();
    if (HasFatalFailure())
        return;
    // The second message follows the first one's answer.
    EXPECT_TRUE(waitFor([&] { return told().size() >= 2 && isActive(window.get()); }, kSlow));
    EXPECT_EQ(told(),
              (QStringList{QStringLiteral("Erro ao Gerar o QRcode"),
                           kHead + QStringLiteral("\nvolume 1/3, código \"7891234600011\": o QRcode deste volume não "
                                                  "foi gerado\nvolume 2/3: a linha deste volume não tem código de pack, "
                                                  "e sem ele não há QRcode\nvolume 3/3, código \"7891234600035\": o "
                                                  "QRcode deste volume não foi gerado")}));
    EXPECT_TRUE(printers.writtenFiles().isEmpty());
}

// Texts as long as an order line can carry them: a department of 43 characters, a destination of
// 47, a colour of 39 and a pack code of 30 print whole within their boxes, smaller or on two
// lines; a department of 110 fills two lines at the smallest legible size, is cut short with
// "…", and the run says which volume and which field. Nothing runs past the page's edge, and
// each QR holds its whole code.
TEST_F(PrintedOrders, LongTextsPrintWholeInsideTheirBoxesOrAreCutAndTold)
{
    const QString departments[] = {
        QStringLiteral("CALCADOS INFANTIS E JUVENIS LINHA ESPORTIVA"),
        QStringLiteral("DEPARTAMENTO DE CALCADOS INFANTIS E JUVENIS DA LINHA ESPORTIVA DE INVERNO COM FORRO TERMICO E "
                       "SOLADO ANTIDERRAPANTE")};
    const QString destination = QStringLiteral("CENTRO DE DISTRIBUICAO CAJAMAR SAO PAULO BRASIL");
    const QString colour = QStringLiteral("PRETO COM DETALHES EM VERMELHO E BRANCO");
    const QString codes[] = {QStringLiteral("LOTE-2026-INVERNO-0001-ABCDEFG"),
                             QStringLiteral("LOTE-2026-INVERNO-0002-ABCDEFG")};
    QStringList lines;
    for (int v = 1; v <= 2; ++v)
        lines << QStringLiteral("12;01;4601105;FORN A;%1;BOTA;%2;35 36;6 6;12;33;%3;%4/2;1;VERAO 2026;%5;01/12/2026")
                     .arg(colour, codes[v - 1], destination)
                     .arg(v)
                     .arg(departments[v - 1]);
    t.write(QStringLiteral("PEDIDO 7100011 CORRUGADO.txt"), rareOrder(QStringLiteral("7100011"), kDeptColumns, lines));
    loadByKeys(QStringLiteral("Corrugado"), QStringLiteral("7100011"));
    if (HasFatalFailure())
        return;
    printByAltI();
    if (HasFatalFailure())
        return;
    // The message follows the document.
    EXPECT_TRUE(waitFor([&] { return !told().isEmpty() && isActive(window.get()); }, kSlow));
    EXPECT_EQ(told(), QStringList{QStringLiteral("Textos que não couberam na etiqueta e saíram encurtados:\n"
                                                 "volume 2/2: Departamento")});
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().first();
    ASSERT_EQ(pdf::pageCount(file), 2);

    const double X = t.g.margem_pack_x, Y = t.g.margem_pack_y;
    // From the frame: the left column ends at the divider (X + 43.3), the right one starts after
    // it (X + 43.6); the rules above and below each text bound it.
    const QRectF destinationBox(QPointF(X - 0.3, Y + 1.4), QPointF(X + 95.9, Y + 16));
    const QRectF departmentBox(QPointF(X - 0.3, Y + 37.4), QPointF(X + 43.3, Y + 45.4));
    const QRectF colourBox(QPointF(X + 43.6, Y + 61.4), QPointF(X + 95.9, Y + 76.9));
    const QRectF codeBox(QPointF(X + 43.6, Y + 127.3), QPointF(X + 95.9, Y + 136.6));
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(symbols::read(pdf::rasterise(file, page, 300), ZXing::BarcodeFormat::QRCode), codes[page - 1]);
        const QSizeF size = pdf::pageSizeMm(file, page);
        const std::vector<pdf::Word> words = pdf::words(file, page);
        for (const pdf::Word& w : words) {
            EXPECT_GE(w.mm.left(), 0) << qPrintable(w.text);
            EXPECT_LE(w.mm.right(), size.width()) << qPrintable(w.text);
        }
        // The words that lie in a box, joined without blanks (a code split on two lines reads as
        // two words).
        const auto inBox = [&](const QRectF& box, const QString& text) {
            QString found;
            for (const pdf::Word& w : words)
                if (box.adjusted(-0.3, -0.3, 0.3, 0.3).contains(w.mm) && text.contains(QString(w.text).remove(QChar(0x2026))))
                    found += w.text;
            return found;
        };
        const auto whole = [](QString text) { return text.remove(u' '); };
        EXPECT_EQ(inBox(destinationBox, destination), whole(destination));
        EXPECT_EQ(inBox(colourBox, colour), whole(colour));
        EXPECT_EQ(inBox(codeBox, codes[page - 1]), whole(codes[page - 1]));
        const QString department = inBox(departmentBox, departments[page - 1]);
        if (page == 1) {
            EXPECT_EQ(department, whole(departments[0]));
        } else {
            EXPECT_TRUE(department.endsWith(QChar(0x2026))) << qPrintable(department);
            EXPECT_TRUE(whole(departments[1]).startsWith(department.chopped(1))) << qPrintable(department);
            EXPECT_GT(department.size(), 40);
        }
    }
}

struct StartCase {
    const char* name;
    QString lastNumber;  // saved by the previous session; empty: the very first start
    bool click;          // the button clicked, or pressed by Alt+I
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const StartCase kStarts[] = {
    {"LastNumberAltI", QStringLiteral("1400050831"), false},
    {"LastNumberClick", QStringLiteral("1400050831"), true},
    {"FirstStartAltI", QString(), false},
    {"FirstStartClick", QString(), true},
};

struct PrintAtStart : PrintedOrders, ::testing::WithParamInterface<StartCase> {
    void laidOut() override
    {
        if (GetParam().lastNumber.isEmpty())
            return;
        QFile settings(t.path(QStringLiteral("Pendrova.ini")));
        ASSERT_TRUE(settings.open(QIODevice::Append));
        settings.write("\r\n[Config]\r\narquivo=" + GetParam().lastNumber.toLatin1() + "\r\n");
    }
};

// "Imprimir Etiquetas" shows from the start, with the last number in "Pedido" not loaded yet.
// Pressing it takes the cursor out of "Pedido", which loads that number, and the first item
// prints (without its promotion, as after Enter in "Pedido"); only an empty "Pedido" has nothing
// to load, and says "Código Inválido".
TEST_P(PrintAtStart, LoadsTheNumberShownAndPrintsItsFirstItem)
{
    const StartCase& c = GetParam();
    auto* order = child<QLineEdit>(QStringLiteral("txtarquivo"));
    auto* print = child<QPushButton>(QStringLiteral("cmd_printacessorio"));
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == order; }, kSlow));
    ASSERT_EQ(t.form.txtarquivo.text, c.lastNumber);
    ASSERT_EQ(t.form.List1.listCount(), 0);
    ASSERT_TRUE(print->isVisible());

    if (c.click) {
        const qsizetype files = printers.writtenFiles().size();
        const size_t seen = answerer->seen.size();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        click(print);
        ASSERT_TRUE(waitFor([&] { return printers.writtenFiles().size() > files || answerer->seen.size() > seen; },
                            kSlow));
        ASSERT_TRUE(waitFor([&] { return isActive(window.get()); }, kSlow));
    } else {
        printByAltI();
    }
    if (HasFatalFailure())
        return;

    if (c.lastNumber.isEmpty()) {
        EXPECT_EQ(told(), QStringList{QStringLiteral("Código Inválido")});
        EXPECT_TRUE(printers.writtenFiles().isEmpty());
        return;
    }
    EXPECT_EQ(told(), QStringList());
    EXPECT_EQ(t.form.txtcodigo.text, QStringLiteral("4501237"));
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().last();
    EXPECT_EQ(pdf::pageCount(file), 12);  // 24 pairs, two labels a page
    const QString first = pdf::text(file, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("4501237038"))) << qPrintable(first);
    EXPECT_FALSE(first.contains(QStringLiteral("2X1"))) << qPrintable(first);
    EXPECT_EQ(symbols::read(pdf::rasterise(file, 1, 300), ZXing::BarcodeFormat::EAN13),
              QStringLiteral("7899123400018"));
}

INSTANTIATE_TEST_SUITE_P(Orders, PrintAtStart, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
