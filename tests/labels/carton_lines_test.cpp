// A carton's volumes as its order lines give them: each volume of the range with its line and a
// usable pack code prints its own page, the others are named after the run, and each page
// carries its own line's fields unless the operator changed one in the window.
#include "tests/labels/print_command_fixture.h"

#include <QMap>

namespace {

const QString kNoLine = QStringLiteral("o pedido não tem linha deste volume");
const QString kRule = QStringLiteral(", o total que mais linhas do item dão (num empate, o maior)");
const QStringList kCodes{"7891234500014", "7891234500021", "7891234500038"};

// Volume v of three in the department form, with some of its 17 fields changed.
QString deptLine(int v, const QMap<int, QString>& changed = {})
{
    QStringList f{"24",       "01",         "4402318", "PASSO FIRME LTDA", "PRETO", "TENIS CASUAL",
                  kCodes[v - 1], "37 38 39", "2 4 6",   "24",               "32",    "CD CAJAMAR",
                  QStringLiteral("%1/3").arg(v), "2026", "VERAO", "MASCULINO", "01/12/2026"};
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        f[it.key()] = it.value();
    return f.join(u';');
}

// "Volume: 1/3" and the code printed beside it, one per page.
QStringList volumesAndCodes(const std::vector<Page>& pages)
{
    QStringList out;
    for (const Page& page : pages) {
        QString volume, code;
        for (const auto* t : page.texts()) {
            if (t->text.startsWith(QStringLiteral("Volume: ")))
                volume = t->text;
            if (t->text.startsWith(QStringLiteral("789")))
                code = t->text;
        }
        const bool ownQr = qrFileOf(page).endsWith(QStringLiteral("/tmp/") + code + QStringLiteral(".jpg"));
        out << volume + u' ' + code + (ownQr ? QString() : QStringLiteral(" (QR of another code)"));
    }
    return out;
}

struct CartonDesk : PrintDesk {
    void carton(const QString& header, const QStringList& lines)
    {
        order(kCorrugado, QStringLiteral("7100001"), QStringLiteral("CORRUGADO"),
              QStringList{QStringLiteral("ORVENNA;PEDIDO 7100001;LOJA"), header} + lines);
    }
};

// The order of volumes 1/3 and 3/3 without 2/3: both print with their own codes and QR images,
// and 2/3 is named. Written with leading zeros, the pages say the lines' own volume texts.
TEST(CartonLines, AVolumeWithoutALineIsNamedAndTheOthersPrint)
{
    const QString line = QStringLiteral("12;01;4601105;FORN;MARROM;BOTA;%1;4601105P12;35 36;2 4;6;33;CD;%2");
    struct Case {
        const char* name;
        QString first, last;  // the volume texts of the two lines
    };
    const Case cases[] = {{"plain", "1/3", "3/3"}, {"leading zeros", "01/03", "03/03"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CartonDesk d;
        d.carton(kHeader14, {line.arg("7891234600011", c.first), line.arg("7891234600035", c.last)});
        ASSERT_EQ(d.f.cmb_vol1.items, (QStringList{"1", "2", "3"}));
        d.run();
        EXPECT_EQ(volumesAndCodes(d.printed()), (QStringList{"Volume: " + c.first + " 7891234600011",
                                                             "Volume: " + c.last + " 7891234600035"}));
        EXPECT_EQ(d.tw.messages.texts(), leftOut({"volume 2/3: " + kNoLine}));
        EXPECT_EQ(d.requested(), (QStringList{"7891234600011", "7891234600035"}));

        // Volume 2 alone: nothing prints, and the run says so.
        CartonDesk alone;
        alone.carton(kHeader14, {line.arg("7891234600011", c.first), line.arg("7891234600035", c.last)});
        alone.volumes("2", "2");
        alone.run();
        EXPECT_TRUE(alone.nothingPrinted());
        EXPECT_EQ(alone.tw.messages.texts(),
                  QStringList{"O volume 2/3 do Cód. Master 4601105 não tem linha no pedido. " + kNothing});
    }
}

// A range none of whose volumes can print says, for each, why: the order has no line of it, or its
// line's pack code names no image. Volume 1/3's code is blank, 2/3 has no line, 4/3 neither. A
// volume with a line is told as the line writes it ("01/03"), so it can be found in the file.
TEST(CartonLines, ARangeThatCannotPrintTellsEachVolumesReason)
{
    const QString line = QStringLiteral("12;01;4601105;FORN;MARROM;BOTA;%1;4601105P12;35 36;2 4;6;33;CD;%2");
    const QString noLine = QStringLiteral(" do Cód. Master 4601105 não tem linha no pedido. ");
    const QString noLines = QStringLiteral(" do Cód. Master 4601105 não têm linha no pedido. ");
    struct Case {
        const char* first;
        const char* last;
        QString message;
    };
    const Case cases[] = {
        {"2", "2", "O volume 2/3" + noLine + kNothing},
        {"1", "1", "O volume 01/03 do Cód. Master 4601105" + kRefused},
        {"1", "2", "O volume 2/3" + noLine + "O volume 01/03 do Cód. Master 4601105" + kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " to " + c.last);
        CartonDesk d;
        d.carton(kHeader14, {line.arg("", "01/03"), line.arg("7891234600035", "3/3")});
        d.volumes(c.first, c.last);
        d.run();
        EXPECT_TRUE(d.nothingPrinted());
        EXPECT_EQ(d.tw.messages.texts(), QStringList{c.message});
    }
    // Two volumes without a line, over a carton of four whose 1/4 alone has one.
    CartonDesk d;
    d.carton(kHeader14, {line.arg("7891234600011", "1/4")});
    d.volumes("2", "3");
    d.run();
    EXPECT_TRUE(d.nothingPrinted());
    EXPECT_EQ(d.tw.messages.texts(), QStringList{"Os volumes 2/4 e 3/4" + noLines + kNothing});
}

// Lines that fit no volume of the carton (past its total, of another count) are named after every
// run, also one that printed nothing because none of its volumes has a usable code.
TEST(CartonLines, LinesThatFitNoVolumeAreNamedWhateverPrinted)
{
    const QString past = QStringLiteral("volume 4/3, código \"7891234500052\": o volume passa do total de volumes");
    const QString other = QStringLiteral("volume 2/2, código \"7891234500069\": esta linha é de um corrugado de 2 "
                                         "volumes, e o item mostrado tem 3 volumes, o total que mais linhas do "
                                         "item dão (num empate, o maior)");
    const QStringList lines{deptLine(1, {{6, ""}}), deptLine(2, {{12, "4/3"}, {6, "7891234500052"}}),
                            deptLine(2, {{12, "2/2"}, {6, "7891234500069"}}), deptLine(2), deptLine(3)};
    CartonDesk d;
    d.carton(kDeptHeader, lines);
    ASSERT_EQ(d.f.cmb_vol1.items, (QStringList{"1", "2", "3"}));
    d.volumes("1", "1");
    d.run();
    EXPECT_TRUE(d.nothingPrinted());
    EXPECT_EQ(d.tw.messages.texts(), (QStringList{"O volume 1/3 do Cód. Master 4402318" + kRefused,
                                                  leftOut({past, other}).front()}));

    CartonDesk all;
    all.carton(kDeptHeader, lines);
    all.run();
    EXPECT_EQ(volumesAndCodes(all.printed()), (QStringList{"Volume: 2/3 " + kCodes[1], "Volume: 3/3 " + kCodes[2]}));
    EXPECT_EQ(all.tw.messages.texts(), leftOut({"volume 1/3: " + kNoCode, past, other}));
}

// The item's 2/3 line differs from its first line in one field the label prints: page 2 prints
// its own line's value, pages 1 and 3 the first line's, and the window keeps showing the first.
TEST(CartonLines, EachPageCarriesItsOwnLinesFields)
{
    struct Case {
        const char* field;
        int at;         // the field of the 2/3 line that differs
        QString value;  // its value there
        QString first;  // what pages 1 and 3 print for it
        QString own;    // what page 2 prints for it
    };
    const Case cases[] = {
        {"department", 15, "FEMININO", "MASCULINO", "FEMININO"},
        {"destination", 11, "CD EXTREMA", "CD CAJAMAR", "CD EXTREMA"},
        {"week", 10, "33", "Semana CD: 32/2026", "Semana CD: 33/2026"},
        {"week suffix", 13, "2027", "Semana CD: 32/2026", "Semana CD: 32/2027"},
        {"grade line 1", 7, "40 41 42", "37 38 39", "40 41 42"},
        {"grade line 2", 8, "1 3 5", "2 4 6", "1 3 5"},
        {"total", 9, "36", "24", "36"},
        {"supplier", 3, "COUROS FRANCA", "PASSO FIRME LTDA", "COUROS FRANCA"},
        {"campaign", 14, "NATAL", "VERAO", "NATAL"},
        {"promotion start", 16, "15/12/2026", "Início: 01/12/2026", "Início: 15/12/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CartonDesk d;
        d.carton(kDeptHeader, {deptLine(1), deptLine(2, {{c.at, c.value}}), deptLine(3)});
        const CamposCorrugado shown = camposDaJanela(d.f);
        d.run();
        const auto pages = d.printed();
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(d.tw.messages.texts(), QStringList{});
        for (std::size_t i = 0; i < 3; ++i) {
            const QString expected = i == 1 ? c.own : c.first;
            const QString other = i == 1 ? c.first : c.own;
            const std::string texts = textsOf(pages[i]).join(u'|').toStdString();
            EXPECT_NE(pages[i].findText(expected), nullptr) << "page " << i + 1 << ": " << texts;
            EXPECT_EQ(pages[i].findText(other), nullptr) << "page " << i + 1 << ": " << texts;
            EXPECT_NE(pages[i].findText(kCodes[i]), nullptr);
        }
        EXPECT_EQ(camposDaJanela(d.f), shown);
        EXPECT_EQ(d.f.txtdepartamento.text, QStringLiteral("MASCULINO"));
    }
}

// A field the operator changed prints as typed on every page; the fields left as loaded still
// print each line's own value.
TEST(CartonLines, AFieldChangedInTheWindowPrintsAsTypedOnEveryPage)
{
    CartonDesk d;
    d.carton(kDeptHeader, {deptLine(1), deptLine(2, {{14, "NATAL"}, {15, "FEMININO"}, {9, "36"}, {7, "40 41 42"}}),
                           deptLine(3)});
    d.f.txtcampanha.text = QStringLiteral("INVERNO");
    d.f.txttotgrade.text = QStringLiteral("99");
    d.f.txtgrade1.text = QStringLiteral("37 38 39");  // typed over with the value it had
    d.run();
    const auto pages = d.printed();
    ASSERT_EQ(pages.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const QStringList texts = textsOf(pages[i]);
        EXPECT_TRUE(texts.contains("INVERNO")) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains("99"));
        EXPECT_FALSE(texts.contains("NATAL") || texts.contains("VERAO") || texts.contains("36") ||
                     texts.contains("24"));
        EXPECT_TRUE(texts.contains(i == 1 ? "FEMININO" : "MASCULINO"));
        EXPECT_TRUE(texts.contains(i == 1 ? "40 41 42" : "37 38 39"));
    }
}

// In a 13-field file the item is keyed by its pre-pack code, so its lines may name other master
// codes: each page prints its own line's.
TEST(CartonLines, AThirteenFieldCartonPrintsEachLinesOwnMasterCode)
{
    const QString line = QStringLiteral("24;01;%1;FORN;PRETO;TENIS;7891234500014;37 38;2 4;6;33;CD;%2");
    CartonDesk d;
    d.carton(QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;PRE PACK;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;"
                            "VOLUME"),
             {line.arg("4402318", "1/2"), line.arg("4402399", "2/2")});
    ASSERT_EQ(d.f.txtcodigo1.text, QStringLiteral("4402318"));
    d.run();
    const auto pages = d.printed();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].findText("4402318"), nullptr);
    EXPECT_NE(pages[1].findText("4402399"), nullptr);
    EXPECT_EQ(pages[1].findText("4402318"), nullptr);
    EXPECT_EQ(d.f.txtcodigo1.text, QStringLiteral("4402318"));
}

}  // namespace

// A line that gives no volume ("4/3", "0/0", "1/0"), wherever it stands among the carton's lines,
// or one of another count after them: the carton offers its two volumes, both print, and the line
// is named in a whole sentence.
TEST(CartonLines, AStrayLineIsNamedWhereverItStands)
{
    struct Case {
        QString volume;  // of the stray line
        QString reason;
        QList<int> at;   // where it stands among the three lines
    };
    const Case cases[] = {
        {"4/3", "o volume passa do total de volumes", {0, 1, 2}},
        {"0/0", "o volume da linha é 0, e os volumes de um corrugado começam em 1", {0, 1, 2}},
        {"1/0", "o volume passa do total de volumes", {0, 1, 2}},
        // A line of another count that gives a volume: the two lines of 2 are more.
        {"1/1", "esta linha é de um corrugado de 1 volume, e o item mostrado tem 2 volumes" + kRule, {0, 1, 2}},
        {"3/5", "esta linha é de um corrugado de 5 volumes, e o item mostrado tem 2 volumes" + kRule, {0, 1, 2}},
    };
    const QString stray = QStringLiteral("7891234500052");
    for (const Case& c : cases) {
        for (const int at : c.at) {
            SCOPED_TRACE(c.volume.toStdString() + " at " + std::to_string(at));
            QStringList lines{deptLine(1, {{12, "1/2"}}), deptLine(2, {{12, "2/2"}})};
            lines.insert(at, deptLine(3, {{12, c.volume}, {6, stray}}));
            CartonDesk d;
            d.carton(kDeptHeader, lines);
            ASSERT_EQ(d.f.cmb_vol1.items, (QStringList{"1", "2"}));
            d.run();
            EXPECT_EQ(volumesAndCodes(d.printed()), (QStringList{"Volume: 1/2 " + kCodes[0], "Volume: 2/2 " + kCodes[1]}));
            EXPECT_EQ(d.tw.messages.texts(),
                      leftOut({QStringLiteral("volume %1, código \"%2\": %3").arg(c.volume, stray, c.reason)}));
        }
    }
}
