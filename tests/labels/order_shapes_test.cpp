// What the order file's own shape does to a run: every line prints under its own codes, or is
// named after the run.
#include "orders/carrega_gradeFc.h"
#include "orders/carrega_grade_Acessorio.h"
#include "tests/labels/print_command_fixture.h"

#include <functional>

namespace {

// "Volume: 2/3" with the code printed beside it and the QR image painted, one per page.
struct PackPage {
    QString volume, code, qr;
    bool operator==(const PackPage&) const = default;
};
void PrintTo(const PackPage& p, std::ostream* os)
{
    *os << p.volume.toStdString() << " " << p.code.toStdString() << " " << p.qr.toStdString();
}

std::vector<PackPage> packPages(const std::vector<Page>& pages, const QStringList& codes)
{
    std::vector<PackPage> out;
    for (const Page& page : pages) {
        PackPage pp;
        for (const auto* t : page.texts()) {
            if (t->text.startsWith(QStringLiteral("Volume: ")))
                pp.volume = t->text.mid(8);
            if (codes.contains(t->text))
                pp.code = t->text;
        }
        pp.qr = qrFileOf(page);
        out.push_back(pp);
    }
    return out;
}

const QString kHeaderDept = QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                           "DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO");
// One carton line of the department form: colour, pack code, volume text and department.
QString cartonLine(const QString& cor, const QString& code, const QString& volume,
                   const QString& dept = QStringLiteral("MASCULINO"))
{
    return QStringLiteral("24;01;4402318;PASSO FIRME LTDA;%1;TENIS CASUAL;%2;37 38 39;2 4 6;24;32;CD CAJAMAR;%3;2026;"
                          "VERAO;%4;01/12/2026")
        .arg(cor, code, volume, dept);
}

struct OrderShapeTest : PrintCommandTest {
    void carton(const QStringList& lines)
    {
        order(kCorrugado, QStringLiteral("780010"), QStringLiteral("CORRUGADO"),
              QStringList{QStringLiteral("MERVALK;PEDIDO 780010"), kHeaderDept} + lines);
    }
    QString qr(const QString& code) const { return tw.path(QStringLiteral("tmp/") + code + QStringLiteral(".jpg")); }
};

// A carton's lines in any order, spread over the file, some with blanks an export left around the
// colour: one item, every volume choosable, each page with its own line's pack code and QR image.
TEST_F(OrderShapeTest, EveryVolumeOfACartonPrintsWithItsOwnLinesCode)
{
    const QStringList codes{"7891234500014", "7891234500021", "7891234500038", "7891234600011"};
    carton({cartonLine("PRETO", codes[1], "2/3"), cartonLine("BRANCO", codes[3], "1/1"),
            cartonLine("PRETO ", codes[0], "1/3", "FEMININO"), cartonLine(" PRETO", codes[2], "3/3")});

    EXPECT_EQ(f.cmb_referencia1.items,
              (QStringList{"4402318 | TENIS CASUAL | PRETO", "4402318 | TENIS CASUAL | BRANCO"}));
    EXPECT_EQ(f.cmb_vol1.items, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f.cmb_vol2.text, "3");
    EXPECT_EQ(f.cmb_vol1.text, "1");
    run();
    EXPECT_EQ(packPages(printed(), codes), (std::vector<PackPage>{{"1/3", codes[0], qr(codes[0])},
                                                                 {"2/3", codes[1], qr(codes[1])},
                                                                 {"3/3", codes[2], qr(codes[2])}}));
    EXPECT_EQ(tw.messages.texts(), QStringList{});
}

// A carton whose lines leave the description blank is still the item chosen: it prints.
TEST_F(OrderShapeTest, ACartonWithoutADescriptionPrints)
{
    const QStringList codes{"7891234500014", "7891234500021"};
    QStringList lines;
    for (int v = 0; v < 2; ++v)
        lines << cartonLine("PRETO", codes[v], QStringLiteral("%1/2").arg(v + 1)).replace("TENIS CASUAL", "");
    carton(lines);
    EXPECT_EQ(f.cmb_referencia1.items, QStringList{"4402318 |  | PRETO"});
    run();
    EXPECT_EQ(packPages(printed(), codes), (std::vector<PackPage>{{"1/2", codes[0], qr(codes[0])},
                                                                 {"2/2", codes[1], qr(codes[1])}}));
    EXPECT_EQ(tw.messages.texts(), QStringList{});
}

// Lines of the chosen item that can print no label of their own are named after the run with
// their code; a line of a volume the operator did not choose is not.
TEST_F(OrderShapeTest, CartonLinesThatPrintNoLabelOfTheirOwnAreNamed)
{
    const QStringList codes{"7891234500014", "7891234500021", "7891234500038",
                            "7891234500045", "7891234500052", "7891234500069"};
    carton({cartonLine("PRETO", codes[0], "1/2"), cartonLine("PRETO", codes[1], "2/2"),
            cartonLine("PRETO", codes[2], "1/2"), cartonLine("PRETO", codes[3], "2/3"),
            cartonLine("PRETO", codes[4], "A/2"), cartonLine("PRETO", codes[5], "")});
    run();
    EXPECT_EQ(packPages(printed(), codes), (std::vector<PackPage>{{"1/2", codes[0], qr(codes[0])},
                                                                 {"2/2", codes[1], qr(codes[1])}}));
    EXPECT_EQ(tw.messages.texts(),
              leftOut({"volume 1/2, código \"7891234500038\": outra linha do mesmo item tem este volume, e a etiqueta "
                       "dele saiu com o código da primeira linha",
                       "volume 2/3, código \"7891234500045\": esta linha é de um corrugado de 3 volumes, e o item "
                       "mostrado tem 2 volumes, o total que mais linhas do item dão (num empate, o maior)",
                       "volume A/2, código \"7891234500052\": o volume da linha (\"A/2\") não é um número de volume e "
                       "o total de volumes",
                       "volume (em branco), código \"7891234500069\": o volume da linha (\"\") não é um número de "
                       "volume e o total de volumes"}));

    tw.messages.clear();
    volumes("2", "2");
    run();
    EXPECT_EQ(tw.messages.texts(),
              leftOut({"volume 2/3, código \"7891234500045\": esta linha é de um corrugado de 3 volumes, e o item "
                       "mostrado tem 2 volumes, o total que mais linhas do item dão (num empate, o maior)",
                       "volume A/2, código \"7891234500052\": o volume da linha (\"A/2\") não é um número de volume e "
                       "o total de volumes",
                       "volume (em branco), código \"7891234500069\": o volume da linha (\"\") não é um número de "
                       "volume e o total de volumes"}));
}

// Box-front lines alike but for blanks are one item; a size written twice prints each line's own
// EAN; a size "0" of a box-front order is looked up among its own lines.
TEST_F(OrderShapeTest, EverySizeLineOfABoxFrontItemPrintsItsOwnEan)
{
    for (const QString& tipo : {kFrente, kOculta}) {
        SCOPED_TRACE(tipo.toStdString());
        PrintDesk d;
        d.order(tipo, QStringLiteral("780011"), QStringLiteral("FRENTE"),
                {QStringLiteral("ORVENNA;PEDIDO 780011"), QStringLiteral("QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO"),
                 QStringLiteral("1;PRETO;37;R;TENIS;789123456780;4501237037;23;A;;2;L1"),
                 QStringLiteral("3;PRETO ;37;R;TENIS ;789123456781;4501237037;23;A;;2;L1"),
                 QStringLiteral("2; PRETO;0;R;TENIS;789123456782; 4501237000;23;A;;2;L1")});
        EXPECT_EQ(d.f.cmb_referencia.items, QStringList{"4501237 | TENIS | PRETO"});
        EXPECT_EQ(d.f.txtcodigo.text, "4501237");
        d.run();
        const int twice = tipo == kOculta ? 2 : 1;
        EXPECT_EQ(d.labelsByCode(), (QMap<QString, int>{{kEan38, 1 * twice}, {kEan39, 3 * twice},
                                                       {QStringLiteral("7891234567826"), 2 * twice}}));
        EXPECT_EQ(d.tw.messages.texts(), QStringList{});
    }
}

// An accessory EAN of 12 digits: the digits printed beside the symbol are the 13 it encodes.
TEST_F(OrderShapeTest, AnAccessoryEanOfTwelveDigitsPrintsTheDigitsItsSymbolEncodes)
{
    order(kAcessorio, QStringLiteral("780012"), QStringLiteral("ACESSORIO"),
          {QStringLiteral("MERVALK;PEDIDO 780012"), QStringLiteral("QTDE;COR;TAMANHO;DESCRICAO"),
           QStringLiteral("2;PRETO;U;BOLSA;23;A;789912340032;7001234001;149,90;2;;L1")});
    run();
    EXPECT_EQ(labelsByCode(), (QMap<QString, int>{{"7899123400322", 2}}));
    ASSERT_FALSE(printed().empty());
    EXPECT_NE(printed()[0].findText("3400322"), nullptr);
    EXPECT_EQ(printed()[0].findText("340032"), nullptr);
}

// A line whose size is blank keeps its cell: the next line does not write over it, and it is named.
TEST_F(OrderShapeTest, ALineWithABlankSizeIsNamedAndTheNextStillPrints)
{
    boxFrontOrder(kFrente, {{"2", " ", "789123456780", "4501237038"}, {"1", "39", "789123456781", "4501237039"}});
    EXPECT_EQ(f.txtnumero[0].text, "2");
    EXPECT_EQ(f.Label7[1].caption, "39");
    EXPECT_EQ(f.TXTPARES.text, "3");
    run();
    EXPECT_EQ(labelsByCode(), (QMap<QString, int>{{kEan39, 1}}));
    EXPECT_EQ(tw.messages.texts(), leftOut({"tamanho (em branco): " + kNotNumber}));
}

// The carton and the order header print the order number: with "Pedido" blanked after the load
// nothing prints, and the operator is told why.
TEST_F(OrderShapeTest, ABlankedOrderNumberPrintsNoLabelThatCarriesIt)
{
    const QString told = QStringLiteral("O Pedido está em branco, e estas etiquetas levam o número do pedido. Digite o "
                                        "número do Pedido e imprima de novo. Nenhuma etiqueta foi impressa.");
    const std::function<void(PrintDesk&)> loads[] = {
        [](PrintDesk& d) { d.cartonOrder(); },
        [](PrintDesk& d) {
            d.twoSizes(kFrente);
            d.f.Frame2.visible = true;
        },
        [](PrintDesk& d) {
            d.twoSizes(kOculta);
            d.f.Frame2.visible = true;
        },
    };
    for (const auto& load : loads) {
        PrintDesk d;
        load(d);
        d.f.txtarquivo.text = QStringLiteral("   ");
        d.run();
        EXPECT_TRUE(d.nothingPrinted());
        EXPECT_EQ(d.tw.messages.texts(), QStringList{told});
    }
    // Without the header a box-front label carries no order number.
    PrintDesk d;
    d.twoSizes(kFrente);
    d.f.txtarquivo.text.clear();
    d.run();
    EXPECT_EQ(d.labelsByCode(), (QMap<QString, int>{{kEan38, 2}, {kEan39, 1}}));
}

// A document thrown away printed nothing: the failure is told, and no list of left-out sizes says
// that the others printed.
TEST_F(OrderShapeTest, AFailedDocumentIsNotFollowedByALeftOutList)
{
    boxFrontOrder(kFrente, {{"2", "38", "789123456780", "4501237038"}, {"1", "39", "", "4501237039"}});
    chosen.setFailure(QStringLiteral("disco cheio"), 1);
    run();
    EXPECT_TRUE(nothingPrinted());
    EXPECT_EQ(tw.messages.texts(),
              QStringList{"Não foi possível imprimir na impressora \"Zebra\": disco cheio\nNenhuma etiqueta foi impressa."});
}

// Two items whose fields differ, where a "|" inside a field makes their keys read alike ("BOTA |
// X" in "PRETO", "BOTA" in "X | PRETO"), or would make their fields joined by a bare "|" one
// ("BOTA|X" in "PRETO", "BOTA" in "X|PRETO"): both are listed, and each loads and prints its own
// lines only, whichever is chosen.
TEST_F(OrderShapeTest, ItemsWhoseKeysABarMakesAlikeEachPrintTheirOwnLines)
{
    struct Case {
        QString tipo, word, header;
        QString line;        // %1 description, %2 colour, %3 code, %4 quantity
        QString codes[2];    // each item's code in its line
        QString printed[2];  // and as printed
    };
    const Case cases[] = {
        {kFrente, "FRENTE", "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO", "%4;%2;38;R;%1;%3;4501237038;23;A;;2;L1",
         {"789123456780", "789123456781"}, {kEan38, kEan39}},
        {kAcessorio, "ACESSORIO", "QTDE;COR;TAMANHO;DESCRICAO", "%4;%2;U;%1;23;A;%3;7001234001;149,90;2;;L1",
         {"789912340032", "789912340033"}, {"7899123400322", "7899123400339"}},
        {kCorrugado, "CORRUGADO", kHeaderDept,
         "%4;01;4402318;PASSO FIRME LTDA;%2;%1;%3;37 38 39;2 4 6;24;32;CD CAJAMAR;1/1;2026;VERAO;MASCULINO;01/12/2026",
         {"7891234500014", "7891234500021"}, {"7891234500014", "7891234500021"}},
    };
    struct Fields {
        QString descriptions[2], colours[2];
        QString keys[2];  // as listed, %1 the item's code
    };
    const Fields fieldsOf[] = {
        {{"BOTA | X", "BOTA"}, {"PRETO", "X | PRETO"}, {"%1 | BOTA | X | PRETO", "%1 | BOTA | X | PRETO"}},
        {{"BOTA|X", "BOTA"}, {"PRETO", "X|PRETO"}, {"%1 | BOTA|X | PRETO", "%1 | BOTA | X|PRETO"}},
    };
    for (const Case& c : cases) {
        for (const Fields& fields : fieldsOf) {
            const QString(&descriptions)[2] = fields.descriptions;
            const QString(&colours)[2] = fields.colours;
            for (int chosen : {0, 1}) {
                SCOPED_TRACE(c.tipo.toStdString() + " item " + std::to_string(chosen) + " of " +
                             descriptions[0].toStdString() + " and " + colours[1].toStdString());
                PrintDesk d;
                QStringList lines{"MERVALK;PEDIDO 780020", c.header};
                for (int i : {0, 1})
                    lines << c.line.arg(descriptions[i], colours[i], c.codes[i], i == 0 ? "2" : "3");
                d.order(c.tipo, "780020", c.word, lines);
                const bool carton = c.tipo == kCorrugado;
                ComboBox& list = carton ? d.f.cmb_referencia1 : d.f.cmb_referencia;
                const QString code = carton ? "4402318" : c.tipo == kFrente ? "4501237" : "7001234";
                ASSERT_EQ(list.items, (QStringList{fields.keys[0].arg(code), fields.keys[1].arg(code)}));
                list.setListIndex(chosen);
                if (carton)
                    carrega_corrugado(d.p);
                else if (c.tipo == kAcessorio)
                    carrega_grade_Acessorio(d.p);
                else
                    carrega_gradeFc(d.p);
                EXPECT_EQ(carton ? d.f.txtdescricao1.text : d.f.txtdescricao.text, descriptions[chosen]);
                EXPECT_EQ(carton ? d.f.txtcor1.text : d.f.txtcor.text, colours[chosen]);
                if (c.tipo == kFrente)
                    EXPECT_EQ(d.f.txtnumero[0].text, chosen == 0 ? "2" : "3");
                d.run();
                QStringList printed;
                for (const Page& page : d.printed()) {
                    printed << textsOf(page);
                    for (const auto& op : page.ops)
                        printed << op.barcode;
                }
                EXPECT_TRUE(printed.contains(c.printed[chosen])) << printed.join(u' ').toStdString();
                EXPECT_FALSE(printed.contains(c.printed[1 - chosen])) << printed.join(u' ').toStdString();
                if (c.tipo == kFrente)
                    EXPECT_EQ(d.labelsByCode(), (QMap<QString, int>{{c.printed[chosen], chosen == 0 ? 2 : 3}}));
                EXPECT_EQ(d.tw.messages.texts(), QStringList{});
            }
        }
    }
}

}  // namespace
