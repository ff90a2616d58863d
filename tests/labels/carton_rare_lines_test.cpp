// Carton lines of rare shapes: a pack code holding "|", volume 0, runs that print nothing, values
// that differ only by blanks, and a department name too long for its box. Each line either
// prints its own page or is named, with its own volume, its whole code and why.
#include "labels/pack/codigopack.h"
#include "tests/labels/print_command_fixture.h"

#include <QMap>
#include <QRegularExpression>
#include <functional>

namespace {

const QString kHeader13 = QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;PRE PACK;GRADE;QTDE GRADE;TOTAL;"
                                         "SEMANA;DESTINO;VOLUME");
const QString kOnlyFirst = QStringLiteral("outra linha do mesmo item tem este volume, e só a primeira conta");
const QString kZero = QStringLiteral("o volume da linha é 0, e os volumes de um corrugado começam em 1");

// One line of a department order: 17 fields, with its code, its volume and the fields given.
QString deptLine(const QString& code, const QString& volume, const QMap<int, QString>& changed = {})
{
    QStringList f{"12",   "01", "4601105", "FORN A", "PRETO", "BOTA",       code,        "35 36",     "6 6",
                  "12",   "33", "CD SUL",  volume,   "1",     "VERAO 2026", "MASCULINO", "01/12/2026"};
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        f[it.key()] = it.value();
    return f.join(u';');
}

// A 14-field line of "4601105 | BOTA | PRETO".
QString line14(const QString& code, const QString& volume)
{
    return QStringLiteral("12;01;4601105;FORN A;PRETO;BOTA;%1;4601105P12;35 36;6 6;12;33;CD SUL;%2").arg(code, volume);
}

struct Desk : PrintDesk {
    using PrintDesk::PrintDesk;
    void carton(const QString& header, const QStringList& lines)
    {
        order(kCorrugado, QStringLiteral("7100005"), QStringLiteral("CORRUGADO"),
              QStringList{QStringLiteral("MERVALK;PEDIDO 7100005;LOJA"), header} + lines);
    }
    // Per page: "Volume: ..." and the code printed beside the QR, and whether the QR painted is
    // that code's own image.
    QStringList pages() const
    {
        QStringList out;
        for (const Page& page : printed()) {
            QString volume, code;
            for (const auto* t : page.texts()) {
                if (t->text.startsWith(QStringLiteral("Volume: ")))
                    volume = t->text;
                else if (std::abs(t->y - (g.margem_pack_y + 130)) < 0.01)
                    code = t->text;
            }
            const bool ownQr = qrFileOf(page).endsWith(QStringLiteral("/tmp/") + code + QStringLiteral(".jpg"));
            out << volume + QStringLiteral(" [") + code + u']' + (ownQr ? QString() : QStringLiteral(" (other QR)"));
        }
        return out;
    }
};

// A "|" inside a pack code stays in it: the page of its volume prints with its QR, chosen with
// the others or alone, and the request asks for the whole code. A 13-field item is keyed by its
// pre-pack code, so there the "|" is in the item's key too.
TEST(CartonRareLines, APackCodeHoldingABarPrintsItsOwnPage)
{
    {
        Desk d;
        d.carton(kDeptHeader, {deptLine("7891234600011", "1/3"), deptLine("A|B3", "2/3"),
                               deptLine("7891234600035", "3/3")});
        ASSERT_EQ(d.f.cmb_vol1.items, (QStringList{"1", "2", "3"}));
        d.run();
        EXPECT_EQ(d.pages(), (QStringList{"Volume: 1/3 [7891234600011]", "Volume: 2/3 [A|B3]",
                                          "Volume: 3/3 [7891234600035]"}));
        EXPECT_EQ(d.tw.messages.texts(), QStringList{});
        EXPECT_EQ(d.requested(), (QStringList{"7891234600011", "A|B3", "7891234600035"}));
    }
    {
        Desk d;
        d.carton(kDeptHeader, {deptLine("7891234600011", "1/3"), deptLine("A|B3", "2/3"),
                               deptLine("7891234600035", "3/3")});
        d.volumes("2", "2");
        d.run();
        EXPECT_EQ(d.pages(), QStringList{"Volume: 2/3 [A|B3]"});
        EXPECT_EQ(d.tw.messages.texts(), QStringList{});
    }
    {
        Desk d;
        const QString line = QStringLiteral("12;01;4601105;FORN A;PRETO;BOTA;A|B3;35 36;6 6;12;33;CD SUL;%1");
        d.carton(kHeader13, {line.arg("1/2"), line.arg("2/2")});
        ASSERT_EQ(d.f.cmb_referencia1.text, QStringLiteral("A|B3 | BOTA | PRETO"));
        EXPECT_EQ(d.f.txtcodigo1.text, QStringLiteral("4601105"));
        ASSERT_EQ(d.f.cmb_vol1.items, (QStringList{"1", "2"}));
        d.run();
        EXPECT_EQ(d.pages(), (QStringList{"Volume: 1/2 [A|B3]", "Volume: 2/2 [A|B3]"}));
        EXPECT_EQ(d.tw.messages.texts(), QStringList{});
    }
}

// Every printable character of the order's code page may stand in a pack code: the line's code
// is read whole, and only a character that cannot name the QR image's file ("/", "\") keeps the
// volume from printing, named with its own volume, its whole code and why.
TEST(CartonRareLines, EveryPrintableCharacterStaysInThePackCode)
{
    QString printable;
    for (char16_t c = 0x20; c <= 0xFF; ++c)
        if (c != u';' && (c < 0x7F || c >= 0xA0))
            printable += QChar(c);
    for (const char16_t c : {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
                             0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
                             0x0161, 0x203A, 0x0153, 0x017E, 0x0178})
        printable += QChar(c);
    QString refusedChars;
    for (const QChar c : printable) {
        const QString code = QStringLiteral("A") + c + QStringLiteral("B3");
        MainForm f;
        f.tem_departamento = true;
        f.List1.items = {deptLine(code, "1/1")};
        f.cmb_referencia1.items = {QStringLiteral("4601105 | BOTA | PRETO")};
        f.cmb_referencia1.setListIndex(0);
        f.lblmax.caption = QStringLiteral("1");
        const Corrugado corrugado = corrugadoDaJanela(f);
        ASSERT_EQ(corrugado.volumes.size(), 1) << code.toStdString();
        EXPECT_EQ(corrugado.volumes.value(1).codigo, code);
        if (!codigoSeguro(code)) {
            refusedChars += c;
            const auto fora = linhasForaDaImpressao(corrugado, 1, 1, {});
            ASSERT_EQ(fora.size(), 1);
            EXPECT_EQ(fora[0].volume, QStringLiteral("volume 1/1"));
            EXPECT_EQ(fora[0].codigo, code);
        }
    }
    EXPECT_EQ(refusedChars, QStringLiteral("/\\"));
    // Control characters, DEL among them, are refused as the message says.
    for (const char16_t c : {u'\x01', u'\x1F', u'\x7F'})
        EXPECT_FALSE(codigoSeguro(QStringLiteral("A") + QChar(c) + QStringLiteral("B3"))) << int(c);
}

// A code too long to name its image's file is named with its reason; one of the longest that can
// still prints with its own QR, its text under the QR cut short and told.
TEST(CartonRareLines, ACodeTooLongForAFileNameIsNamed)
{
    Desk d;
    const QString longest(246, u'7');
    const QString tooLong(247, u'7');
    d.carton(kDeptHeader, {deptLine(longest, "1/2"), deptLine(tooLong, "2/2")});
    d.run();
    const auto pages = d.printed();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(qrFileOf(pages[0]).endsWith(QStringLiteral("/tmp/") + longest + QStringLiteral(".jpg")));
    EXPECT_EQ(d.tw.messages.texts(),
              leftOut({"volume 2/2, código \"" + tooLong +
                       "\": o código de pack é longo demais para dar nome ao arquivo do QRcode"}) +
                  QStringList{QStringLiteral("Textos que não couberam na etiqueta e saíram encurtados:\nvolume 1/2: "
                                             "código de pack")});

    // Chosen alone, it is told before anything is made.
    Desk alone;
    alone.carton(kDeptHeader, {deptLine(longest, "1/2"), deptLine(tooLong, "2/2")});
    alone.volumes("2", "2");
    alone.run();
    EXPECT_TRUE(alone.nothingPrinted());
    EXPECT_EQ(alone.tw.messages.texts(),
              QStringList{"O volume 2/2 do Cód. Master 4601105 tem código de pack longo demais para dar nome ao arquivo "
                          "do QRcode. " +
                          kNothing});

    // Too long and holding "/": the refusal tells the same reason the after-run list would.
    Desk both;
    const QString slashed = QStringLiteral("7/") + QString(246, u'7');
    both.carton(kDeptHeader, {deptLine(longest, "1/2"), deptLine(slashed, "2/2")});
    both.volumes("2", "2");
    both.run();
    EXPECT_TRUE(both.nothingPrinted());
    EXPECT_EQ(both.tw.messages.texts(), QStringList{"O volume 2/2 do Cód. Master 4601105" + kRefused});
    EXPECT_EQ(motivoDoCodigo(slashed),
              QStringLiteral("o código de pack tem \"/\", \"\\\", \"..\" ou caractere de controle, e com ele não há "
                             "QRcode"));
}

// Volumes count from 1: a line of volume 0 fits none, whatever its place among the lines, and is
// named; the volume lists offer 1 to 3 and three pages print.
TEST(CartonRareLines, AVolumeZeroLineFitsNoVolumeAndIsNamed)
{
    struct Case {
        const char* name;
        QString volume;
        bool first;  // the odd line comes before the others
        QString reason;
    };
    const Case cases[] = {
        {"0/3 last", "0/3", false, kZero},
        {"0/3 first", "0/3", true, kZero},
        {"00/3", "00/3", false, kZero},
        {"-1/3", "-1/3", true, notAVolume("-1/3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines{deptLine("7891234600011", "1/3"), deptLine("7891234600028", "2/3"),
                          deptLine("7891234600035", "3/3")};
        const QString odd = deptLine("7891234600042", c.volume);
        c.first ? lines.prepend(odd) : lines.append(odd);
        Desk d;
        d.carton(kDeptHeader, lines);
        EXPECT_EQ(d.f.cmb_vol1.items, (QStringList{"1", "2", "3"}));
        EXPECT_EQ(d.f.cmb_vol2.items, (QStringList{"1", "2", "3"}));
        d.run();
        EXPECT_EQ(d.pages(), (QStringList{"Volume: 1/3 [7891234600011]", "Volume: 2/3 [7891234600028]",
                                          "Volume: 3/3 [7891234600035]"}));
        EXPECT_EQ(d.tw.messages.texts(), leftOut({"volume " + c.volume + ", código \"7891234600042\": " + c.reason}));
        EXPECT_FALSE(d.requested().contains("7891234600042"));
    }
    // A carton whose only line is of volume 0 offers no volume.
    Desk d;
    d.carton(kDeptHeader, {deptLine("7891234600042", "0/3")});
    EXPECT_TRUE(d.f.cmb_vol1.items.isEmpty());
    d.run();
    EXPECT_TRUE(d.nothingPrinted());
    EXPECT_EQ(d.tw.messages.texts(),
              (QStringList{"O volume do corrugado no pedido (\"0/3\") não indica nenhum volume a imprimir. " + kNothing,
                           leftOut({"volume 0/3, código \"7891234600042\": " + kZero}).front()}));
}

// A run that prints nothing names every line it did not print, as one that printed some does.
TEST(CartonRareLines, ARunThatPrintsNothingNamesEveryLine)
{
    // Two lines of volume 1/1, the first without a code: the refusal names the volume, and the
    // second line is named too.
    {
        Desk d;
        d.carton(kHeader14, {line14("", "1/1"), line14("7891234600011", "1/1")});
        d.run();
        EXPECT_TRUE(d.nothingPrinted());
        EXPECT_EQ(d.tw.messages.texts(),
                  (QStringList{"O volume 1/1 do Cód. Master 4601105" + kRefused,
                               leftOut({"volume 1/1, código \"7891234600011\": " + kOnlyFirst}).front()}));
    }
    // The same beside a volume that prints.
    {
        Desk d;
        d.carton(kHeader14, {line14("", "1/2"), line14("7891234600011", "1/2"), line14("7891234600028", "2/2")});
        d.run();
        EXPECT_EQ(d.pages(), QStringList{"Volume: 2/2 [7891234600028]"});
        EXPECT_EQ(d.tw.messages.texts(),
                  leftOut({"volume 1/2: " + kNoCode, "volume 1/2, código \"7891234600011\": " + kOnlyFirst}));
    }
    // No line gives a volume: each is named, not the first alone.
    {
        Desk d;
        d.carton(kHeader14, {line14("7891234600011", "7"), line14("7891234600028", "A/2"), line14("7891234600035", "")});
        EXPECT_TRUE(d.f.cmb_vol1.items.isEmpty());
        d.run();
        EXPECT_TRUE(d.nothingPrinted());
        EXPECT_EQ(d.tw.messages.texts(),
                  (QStringList{"O volume do corrugado no pedido (\"7\") não indica nenhum volume a imprimir. " + kNothing,
                               leftOut({"volume 7, código \"7891234600011\": " + notAVolume("7"),
                                        "volume A/2, código \"7891234600028\": " + notAVolume("A/2"),
                                        "volume (em branco), código \"7891234600035\": " + notAVolume("")})
                                   .front()}));
    }
    // A failed generation prints nothing: each chosen volume is named, and the second line of a
    // chosen volume still is.
    {
        Desk d(FakeJava::writesAllBut({QStringLiteral("7891234600028")}));
        d.carton(kHeader14, {line14("7891234600011", "1/2"), line14("7891234600099", "1/2"),
                             line14("7891234600028", "2/2")});
        d.run();
        EXPECT_TRUE(d.printed().empty());
        EXPECT_EQ(d.tw.messages.texts(),
                  (QStringList{QStringLiteral("Erro ao Gerar o QRcode"),
                               leftOut({"volume 1/2, código \"7891234600011\": " + kQrNotMade,
                                        "volume 2/2, código \"7891234600028\": " + kQrNotMade,
                                        "volume 1/2, código \"7891234600099\": " + kOnlyFirst})
                                   .front()}));
    }
}

// A page's values are its own line's; one that agrees with the first line's but for blanks at its
// ends prints exactly as the first line's (same text, same place), and one that differs prints
// without such blanks.
TEST(CartonRareLines, ValuesThatDifferOnlyByBlanksPrintAsTheFirstLines)
{
    // The first line without blanks, then with a blank after the colour: either way every page
    // prints the colour and the destination as the first page does.
    for (const QString& colour : {QStringLiteral("PRETO"), QStringLiteral("PRETO ")}) {
        SCOPED_TRACE(colour.toStdString());
        Desk d;
        d.carton(kDeptHeader,
                 {deptLine("7891234600011", "1/3", {{4, colour}}),
                  deptLine("7891234600028", "2/3", {{4, colour == "PRETO" ? "PRETO " : "PRETO"}, {15, "MASCULINO "},
                                                     {11, " CD SUL"}}),
                  deptLine("7891234600035", "3/3", {{4, " PRETO"}, {15, "FEMININO "}})});
        d.run();
        const auto pages = d.printed();
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(d.tw.messages.texts(), QStringList{});
        for (const QString& text : {colour, QStringLiteral("CD SUL"), QStringLiteral("MASCULINO")}) {
            SCOPED_TRACE(text.toStdString());
            const auto* first = pages[0].findText(text);
            ASSERT_NE(first, nullptr);
            for (std::size_t i = 1; i < (text == "MASCULINO" ? 2 : 3); ++i) {
                const auto* other = pages[i].findText(text);
                ASSERT_NE(other, nullptr) << "page " << i + 1 << ": " << textsOf(pages[i]).join(u'|').toStdString();
                EXPECT_DOUBLE_EQ(other->x, first->x);
                EXPECT_DOUBLE_EQ(other->y, first->y);
                EXPECT_EQ(other->font.size, first->font.size);
            }
        }
        // A value of its own prints without the blank after it.
        EXPECT_NE(pages[2].findText("FEMININO"), nullptr) << textsOf(pages[2]).join(u'|').toStdString();
    }
}

// A department that fits its box prints at 18 points as it always did; a longer one is made
// smaller until it fits between the label's left edge and the column divider.
TEST(CartonRareLines, ALongDepartmentIsMadeSmallerToFitItsBox)
{
    // The recording printer measures a text as its characters times the size over 7 (mm): 42 mm
    // at 18 points is 16 characters and a third.
    const QStringList fit{"MASCULINO", "ACESSÓRIOS", "CASA E DECORAÇÃO"};
    const QStringList shrink{"CASA E DECORAÇÃO E", "CAMA, MESA E BANHO INFANTIL"};
    for (const QString& department : fit + shrink) {
        SCOPED_TRACE(department.toStdString());
        Desk d;
        d.carton(kDeptHeader, {deptLine("7891234600011", "1/1", {{15, department}})});
        d.run();
        const auto pages = d.printed();
        ASSERT_EQ(pages.size(), 1u);
        const auto* t = pages[0].findText(department);
        ASSERT_NE(t, nullptr);
        const double X = d.g.margem_pack_x;
        if (fit.contains(department)) {
            EXPECT_EQ(t->font.size, 18);
            EXPECT_NEAR(t->x, X + 21.2 - department.size() * 18 / 7.0 / 2, 1e-9);
        } else {
            EXPECT_LT(t->font.size, 18);
            EXPECT_GT(t->font.size, 18 - 0.2 * 66);
            EXPECT_LE(t->width, 42);
        }
        // Within the box: right of the left edge, left of the upper column divider.
        EXPECT_GE(t->x, X - 0.3 + 0.4);
        EXPECT_LE(t->x + t->width, X + 43.3 - 0.4);
    }
}

// A field the operator edited prints as typed on every page, even when what was typed is the first
// line's own value; the fields not edited keep each line's own. Loading the item again gives the
// fields back to the lines.
TEST(CartonRareLines, AFieldTheOperatorEditedPrintsAsTypedWhateverItHolds)
{
    const QStringList lines{deptLine("7891234600011", "1/3"),
                            deptLine("7891234600028", "2/3", {{14, "NATAL"}, {15, "FEMININO"}}),
                            deptLine("7891234600035", "3/3")};
    Desk d;
    d.carton(kDeptHeader, lines);
    d.f.txtcampanha.edita(d.f.txtcampanha.text);
    d.run();
    auto campaigns = [](const std::vector<Page>& pages) {
        QStringList out;
        for (const Page& page : pages)
            for (const QString& c : {QStringLiteral("VERAO"), QStringLiteral("NATAL")})
                if (page.findText(c))
                    out << c;
        return out;
    };
    const auto pages = d.printed();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(campaigns(pages), (QStringList{"VERAO", "VERAO", "VERAO"}));
    EXPECT_NE(pages[1].findText("FEMININO"), nullptr);

    Desk again;
    again.carton(kDeptHeader, lines);
    again.f.txtcampanha.edita(QStringLiteral("VERAO 2026"));
    carrega_corrugado(again.p);
    EXPECT_FALSE(again.f.txtcampanha.editado);
    again.run();
    EXPECT_EQ(campaigns(again.printed()), (QStringList{"VERAO", "NATAL", "VERAO"}));
}

// The print reads the window and writes nothing into it: an order without the department column
// prints "ACESSÓRIOS" where the department goes, while "Departamento" stays blank throughout.
TEST(CartonRareLines, APrintRunLeavesTheWindowAsItIs)
{
    Desk d;
    d.carton(kHeader14, {line14("7891234600011", "1/2"), line14("7891234600028", "2/2")});
    ASSERT_FALSE(d.f.tem_departamento);
    const CamposCorrugado before = camposDaJanela(d.f);
    // Each font size the label sets, the department as the window holds it then.
    QStringList seen;
    d.chosen.setFontRealiser([&](double points) {
        seen << d.f.txtdepartamento.text;
        return points;
    });
    d.run();
    const auto pages = d.printed();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages)
        EXPECT_NE(page.findText(QStringLiteral("ACESSÓRIOS")), nullptr);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.filter(QRegularExpression(QStringLiteral("."))), QStringList{});
    EXPECT_EQ(camposDaJanela(d.f), before);
}

// A 16-field order whose header has no department column: "Departamento" shows the line's 16th
// field, the pages print "ACESSÓRIOS" there, and after a run that printed it is empty. A run that
// printed nothing leaves it; an order with the column keeps it.
TEST(CartonRareLines, DepartmentIsEmptyAfterARunWithoutTheDepartmentColumn)
{
    const QString header = QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                          "DESTINO;VOLUME;SUFIXO;CAMPANHA;SETOR");
    const QString line16 = QStringLiteral("12;01;4601105;FORN A;PRETO;BOTA;%1;35 36;6 6;12;33;CD SUL;%2;1;VERAO;CASA");
    struct Case {
        const char* name;
        QString generator;
        bool departamentoColumn;
        QString after;
    };
    const Case cases[] = {
        {"printed", FakeJava::writesAll(), false, QString()},
        {"QR step failed", QStringLiteral("exit 1"), false, QStringLiteral("CASA")},
        {"with the department column", FakeJava::writesAll(), true, QStringLiteral("CASA")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d{c.generator};
        const QStringList lines{line16.arg("7891234600011", "1/2"), line16.arg("7891234600028", "2/2")};
        if (c.departamentoColumn) {
            QStringList withColumn;
            for (const QString& l : lines)
                withColumn << deptLine(l.section(u';', 6, 6), l.section(u';', 12, 12), {{15, "CASA"}});
            d.carton(kDeptHeader, withColumn);
        } else {
            d.carton(header, lines);
        }
        ASSERT_EQ(d.f.tem_departamento, c.departamentoColumn);
        ASSERT_EQ(d.f.txtdepartamento.text, QStringLiteral("CASA"));
        d.run();
        EXPECT_EQ(d.printed().size(), c.after == QStringLiteral("CASA") && !c.departamentoColumn ? 0u : 2u);
        for (const auto& page : d.printed())
            EXPECT_NE(page.findText(c.departamentoColumn ? QStringLiteral("CASA") : QStringLiteral("ACESSÓRIOS")),
                      nullptr);
        EXPECT_EQ(d.f.txtdepartamento.text, c.after);
    }
}

// The processes of this machine, with something done to the window while the generator runs.
struct GeneratorMeanwhile : QtProcesses {
    std::function<void()> meanwhile;
    Wait wait(Id id, std::chrono::milliseconds timeout) override
    {
        const Wait w = QtProcesses::wait(id, timeout);
        if (meanwhile)
            meanwhile();
        return w;
    }
};

// A run reads the carton's lines once: the request, the pages and the names after the run all
// follow the lines as they were when the run began, even if the order's lines changed meanwhile.
TEST(CartonRareLines, ARunReadsTheCartonsLinesOnce)
{
    Desk d;
    GeneratorMeanwhile processes;
    d.tw.ws.processes = &processes;
    d.carton(kHeader14, {line14("7891234600011", "1/3"), line14("7891234600028", "2/3"), line14("7891234600035", "3/3")});
    processes.meanwhile = [&] {
        d.f.List1.items[1] = line14("7891234600099", "2/3");
        d.f.List1.items.removeLast();
        d.f.lsteanpack.items[1] = QStringLiteral("4601105|7891234600099|2/3");
        d.f.lsteanpack.items.removeLast();
    };
    d.run();
    EXPECT_EQ(d.requested(), (QStringList{"7891234600011", "7891234600028", "7891234600035"}));
    EXPECT_EQ(d.pages(), (QStringList{"Volume: 1/3 [7891234600011]", "Volume: 2/3 [7891234600028]",
                                      "Volume: 3/3 [7891234600035]"}));
    EXPECT_EQ(d.tw.messages.texts(), QStringList{});
}

}  // namespace
