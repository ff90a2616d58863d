/*
 * Tests the accessory item loader carrega_grade_Acessorio, which reads lines of 8, 11, 12 or 13
 * fields. Each test writes lines through the fixture, chooses a key in cmb_referencia, runs the
 * loader and checks the item fields, the barcode caption, the size grid and the quantity in
 * TXTPARES. The cases cover what each layout fills and whether TXTPARES is unlocked, the hidden
 * grid of 11-field items, the warning for sizes past 14 cells, and a blank choice.
 */
#include "orders/carrega_grade_Acessorio.h"

#include "tests/orders/orderfixture.h"

namespace {

// Builds accessory lines that share code, description and colour, so only quantity, size and tail
// differ between cases.
class AcessorioItem : public OrderTest {
protected:
    // Fields 0 to 7 of an accessory line, then the layout's tail.
    static QString line(const QString& qty, const QString& size, const QString& tail = {},
                        const QString& code = QStringLiteral("7001234"))
    {
        // Fields 0 to 7 are quantity, colour, size, description, week, flag, EAN and code; each
        // tail starts with ";", so an empty tail gives the 8-field layout.
        return qty + QStringLiteral(";AZUL;") + size + QStringLiteral(";BOLSA;23;F1;7891234567895;") + code + tail;
    }
    void chooseItem() { choose(f.cmb_referencia, QStringLiteral("7001234 | BOLSA | AZUL")); }
};

// Price is field 8 and promotion field 10, and semana is the week joined to the trimmed field 9
// unless that field is empty. The 8-field line clears the price and keeps the old promotion, and
// only the 11-field layout leaves TXTPARES locked.
TEST_F(AcessorioItem, FieldsOfEachLayout)
{
    struct Case {
        QString tail;  // fields 8 onward
        QString preco, semana, promocao;
        bool unlocked;
    };
    const Case cases[] = {
        /* 13 */ {";59,90; 2 ;PROMO;X;Y", "59,90", "23/2", "PROMO", true},
        /* 12 */ {";59,90;;PROMO;X", "59,90", "23", "PROMO", true},
        /* 11 */ {";59,90;2;PROMO", "59,90", "23/2", "PROMO", false},
        /* 8 */ {"", "", "23", "antiga", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail.toStdString());
        f.txtpreco.text = QStringLiteral("antigo");
        f.txtpromocao.text = QStringLiteral("antiga");
        // Locked beforehand, so each case shows whether the loader unlocks TXTPARES.
        f.TXTPARES.locked = true;
        lines({line("4", "U", c.tail)});
        chooseItem();
        carrega_grade_Acessorio(p);
        EXPECT_EQ(f.txtcodigo.text, "7001234");
        EXPECT_EQ(f.txtcor.text, "AZUL");
        EXPECT_EQ(f.txtdescricao.text, "BOLSA");
        EXPECT_EQ(f.txtbandeira.text, "F1");
        EXPECT_EQ(f.txtpreco.text, c.preco);
        EXPECT_EQ(f.txtsemana.text, c.semana);
        EXPECT_EQ(f.txtpromocao.text, c.promocao);
        EXPECT_EQ(f.TXTPARES.text, "4");
        EXPECT_EQ(f.TXTOCULTAS.text, "");
        EXPECT_EQ(f.lblbarra.caption, "7891234567895");
        EXPECT_EQ(f.TXTPARES.locked, !c.unlocked);
    }
}

// A "|" inside a description: the item is found by its whole key, not split into other parts.
TEST_F(AcessorioItem, ADescriptionHoldingABarLoadsItsOwnItem)
{
    QString tiracolo = line("4", "U", QStringLiteral(";59,90;2;PROMO;X;Y"));
    tiracolo.replace(QStringLiteral(";BOLSA;"), QStringLiteral(";BOLSA | TIRACOLO;"));
    lines({line("7", "U", QStringLiteral(";59,90;2;PROMO;X;Y")), tiracolo});
    choose(f.cmb_referencia, QStringLiteral("7001234 | BOLSA | TIRACOLO | AZUL"));
    carrega_grade_Acessorio(p);
    EXPECT_EQ(f.txtdescricao.text, "BOLSA | TIRACOLO");
    EXPECT_EQ(f.TXTPARES.text, "4");
}

// Eleven-field items keep their cells hidden. The 9-field GG line is skipped, so XG takes the
// fourth cell. "7001234XYZ" still matches, because only the code's first seven characters are
// compared. TXTPARES shows 5, the first line's quantity, not the sum.
TEST_F(AcessorioItem, ElevenFieldLinesPlaceHiddenSizes)
{
    const QString tail = QStringLiteral(";9,90;;P");
    lines({line("5", "P", tail), line("3", "M", tail), line("2", "G", tail),
           line("9", "GG", QStringLiteral(";9,90")),                          // 9 fields: skipped
           line("9", "XG", tail, QStringLiteral("7001234XYZ"))});             // ten-character code matches
    chooseItem();
    carrega_grade_Acessorio(p);

    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(f.Label7[k].visible || f.txtnumero[k].visible) << k;
    EXPECT_EQ(f.Label7[0].caption + f.Label7[1].caption + f.Label7[2].caption + u'|' + f.Label7[3].caption, "PMG|XG");
    EXPECT_EQ(f.txtnumero[0].text + f.txtnumero[1].text + f.txtnumero[2].text, "532");
    EXPECT_EQ(f.TXTPARES.text, "5");
    EXPECT_EQ(shown(), QStringList{});
}

// Fifteen sizes T0 to T14: T14 finds no cell and is named once. TXTPARES keeps the first line's
// quantity, 1.
TEST_F(AcessorioItem, FifteenthSizeWarnsOnceAndFirstLineWins)
{
    QStringList items;
    for (int i = 0; i < 15; ++i)
        items << line(QString::number(i + 1), QStringLiteral("T%1").arg(i), QStringLiteral(";9,90;;P"));
    lines(items);
    f.txtarquivo.text = QStringLiteral("1400060001");
    chooseItem();
    carrega_grade_Acessorio(p);
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "Erro ao Preencher Dados.. Contate a Pendrova e comunique o Erro no Pedido 1400060001"
                           "\n1 linha(s) do item ficaram fora da grade de 14 tamanhos, e as etiquetas delas não "
                           "serão impressas: tamanho T14.")});
    EXPECT_EQ(f.Label7[13].caption, "T13");
    EXPECT_EQ(f.TXTPARES.text, "1");

    // Two lines of a 12-field item: the second changes nothing and warns nothing.
    t.messages.clear();
    // The lines change without choosing again, and the loader reads the first line of the 12-field
    // item: price 59,90 and quantity 4.
    lines({line("4", "U", QStringLiteral(";59,90;;A;X")), line("6", "U", QStringLiteral(";19,90;;B;X"))});
    carrega_grade_Acessorio(p);
    EXPECT_EQ(f.txtpreco.text, "59,90");
    EXPECT_EQ(f.TXTPARES.text, "4");
    EXPECT_EQ(shown(), QStringList{});
}

// A blank choice empties the grid captions and TXTPARES that were set by hand, but keeps the
// description from the earlier load.
TEST_F(AcessorioItem, BlankChoiceClearsTheGridOnly)
{
    lines({line("4", "U", QStringLiteral(";59,90;;A;X"))});
    chooseItem();
    carrega_grade_Acessorio(p);
    f.Label7[0].caption = QStringLiteral("P");
    f.txtnumero[0].text = QStringLiteral("1");
    choose(f.cmb_referencia, QStringLiteral(" "));
    carrega_grade_Acessorio(p);
    EXPECT_EQ(f.Label7[0].caption, "");
    EXPECT_EQ(f.TXTPARES.text, "");
    EXPECT_EQ(f.txtdescricao.text, "BOLSA");
}

}  // namespace
