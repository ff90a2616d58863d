/*
 * Tests the box-front item loader carrega_gradeFc. Each test fills the order lines through the
 * fixture's lines helper, picks a key in cmb_referencia with choose, runs the loader, and checks
 * the item fields, the size grid (Label7 captions over txtnumero cells), the totals TXTPARES and
 * TXTOCULTAS, and the messages the fixture collected. Lines are built with a fixed head, so only
 * the layout tail, the code or the size changes between cases. Message checks clear t.messages
 * first, because what is shown builds up across loads.
 */
#include "orders/carrega_gradeFc.h"

#include "tests/orders/orderfixture.h"

#include <QDir>
#include <QImage>

namespace {

// Builds box-front lines and item keys that share one code, description and colour, so a line's
// quantity, size and tail decide what the loader shows.
class FrenteItem : public OrderTest {
protected:
    // A box-front line: quantity, colour, size, description and code, then the layout's tail.
    static QString line(const QString& qty, const QString& size, const QString& tail,
                        const QString& code = QStringLiteral("4501237036"))
    {
        // Fields 0 to 6 are quantity, colour, size, a filler, description, EAN and code, so the
        // tail starts at field 7; line("5", "36", "42;F1;15") has 10 fields. The default code has
        // ten characters, and the loader's txtcodigo shows only its first seven, "4501237".
        return qty + QStringLiteral(";PRETO;") + size + QStringLiteral(";X;SAPATO;789123456789;") + code + u';' + tail;
    }
    // The default key is the code's first seven characters, the description and the colour, joined
    // by " | ", as the order loader lists them.
    void chooseItem(const QString& key = QStringLiteral("4501237 | SAPATO | PRETO")) { choose(f.cmb_referencia, key); }
    // Label7 captions in cell order, so a whole row of sizes can be compared at once.
    QStringList captions() const
    {
        QStringList out;
        for (const Label& l : f.Label7)
            out << l.caption;
        return out;
    }
};

// The tail's length picks the layout (10 to 13 fields). Semana is the week field joined by "/" to
// a later field, trimmed, and is just the week when that field is blank: in the 11-field case " 3
// " gives "42/3", and in the 12-field case the empty field 10 leaves "42 " as written. Only the
// 13-field layout carries a price, at field 7, which moves the week and flag one place on.
TEST_F(FrenteItem, FieldsOfEachLayout)
{
    struct Case {
        QString tail;  // fields 7 onward
        QString preco, semana, bandeira, promocao;
    };
    const Case cases[] = {
        /* 10 */ {"42;F1;15", "", "42/15", "F1", "15"},
        /* 10, blank suffix */ {"42;F1;  ", "", "42", "F1", "  "},
        /* 11 */ {"42;F1;PROMO; 3 ", "", "42/3", "F1", "PROMO"},
        /* 12 */ {"42 ;F1;PROMO;;Z", "", "42 ", "F1", "PROMO"},
        /* 13 */ {"59,90;42;F2;3;PROMO;Z", "59,90", "42/3", "F2", "PROMO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail.toStdString());
        // A stale price, so the cases without a price field show that the loader clears it rather
        // than keeping it.
        f.txtpreco.text = QStringLiteral("antigo");
        lines({line("5", "36", c.tail)});
        chooseItem();
        carrega_gradeFc(p);
        EXPECT_EQ(f.txtcodigo.text, "4501237");
        EXPECT_EQ(f.txtcor.text, "PRETO");
        EXPECT_EQ(f.txtdescricao.text, "SAPATO");
        EXPECT_EQ(f.txtpreco.text, c.preco);
        EXPECT_EQ(f.txtsemana.text, c.semana);
        EXPECT_EQ(f.txtbandeira.text, c.bandeira);
        EXPECT_EQ(f.txtpromocao.text, c.promocao);
        // The single line's quantity goes into the first cell.
        EXPECT_EQ(f.txtnumero[0].text, "5");
    }
}

// A "|" inside a description joins the key's parts too: the item is found by its whole key, its
// lines only, and not the item whose description is the part before the "|".
TEST_F(FrenteItem, ADescriptionHoldingABarLoadsItsOwnItem)
{
    // The plain SAPATO line (quantity 3, size 35) shares its code and colour with the SAPATO |
    // LUXO line (quantity 5, size 36); only the LUXO line may fill the grid.
    const QString tail = QStringLiteral("42;F1;P;2;Z");
    QString luxo = line("5", "36", tail);
    luxo.replace(QStringLiteral(";SAPATO;"), QStringLiteral(";SAPATO | LUXO;"));
    lines({line("3", "35", tail), luxo});
    chooseItem(QStringLiteral("4501237 | SAPATO | LUXO | PRETO"));
    carrega_gradeFc(p);
    EXPECT_EQ(f.txtdescricao.text, "SAPATO | LUXO");
    // The first cell holds 5 and the second stays empty, so the plain SAPATO line was not taken as
    // a second line of the item.
    EXPECT_EQ(f.txtnumero[0].text, "5");
    EXPECT_EQ(f.txtnumero[1].text, "");
}

// The lines that count are 5/36, 1/37 and 2/36. Each takes the next cell even when its size
// repeats. Passed over are the OUTRO line (another description), the 9- and 14-field lines, and
// the line whose code starts with a blank, because " 450123" does not start with the key's code.
TEST_F(FrenteItem, EachLineOfTheItemFillsTheNextCell)
{
    const QString tail = QStringLiteral("42;F1;P;2;Z");
    lines({line("5", "36", tail), QStringLiteral("9;PRETO;40;X;OUTRO;789;4501237036;42;F1;P;2;Z"),
           line("1", "37", tail), line("2", "36", tail),
           line("7", "41", QStringLiteral("42;F1")),                // 9 fields: passed over
           line("7", "42", QStringLiteral("1;2;3;4;5;6;7")),        // 14 fields: passed over
           line("3", "38", tail, QStringLiteral(" 450123"))});      // code starting with a blank
    chooseItem();
    carrega_gradeFc(p);

    // A repeated size gets a second cell of its own, and the fourth cell stays blank.
    EXPECT_EQ(captions().mid(0, 4), (QStringList{"36", "37", "36", ""}));
    EXPECT_EQ(f.txtnumero[1].text, "1");
    // Only cells 0 to 2 are shown and open for editing; every cell from 3 up to kSizeCells is
    // hidden and locked.
    for (int k = 0; k < MainForm::kSizeCells; ++k) {
        EXPECT_EQ(f.Label7[k].visible, k < 3) << k;
        EXPECT_EQ(f.txtnumero[k].visible, k < 3) << k;
        EXPECT_EQ(f.txtnumero[k].locked, k >= 3) << k;
    }
    // TXTPARES is the sum 5 + 1 + 2; TXTOCULTAS is twice that, 16.
    EXPECT_EQ(f.TXTPARES.text, "8");
    EXPECT_EQ(f.TXTOCULTAS.text, "16");
}

// Lines past the 14 cells are told once per load with their number, however many there are.
TEST_F(FrenteItem, LinesPastTheGridAreToldOnceWithTheirNumber)
{
    // The order number comes from txtarquivo as typed, trailing blank included, so the prefix ends
    // in that blank.
    const QString prefix =
        QStringLiteral("Erro ao Preencher Dados.. Contate a Pendrova e comunique o Erro no Pedido 1400050831 ");
    const QString kLeftOut = QStringLiteral(", e as etiquetas delas não serão impressas: tamanho ");
    struct Case {
        int lines;
        QStringList messages;
    };
    // Sizes start at 20, so the 14 cells take sizes 20 to 33 and the first size left out is 34.
    // With 200 lines, 186 are left out: the first ten are named and the other 176 are counted.
    const Case cases[] = {
        {14, {}},
        {15, {prefix + "\n1 linha(s) do item ficaram fora da grade de 14 tamanhos" + kLeftOut + "34."}},
        {16, {prefix + "\n2 linha(s) do item ficaram fora da grade de 14 tamanhos" + kLeftOut + "34, 35."}},
        {200, {prefix + "\n186 linha(s) do item ficaram fora da grade de 14 tamanhos" + kLeftOut +
               "34, 35, 36, 37, 38, 39, 40, 41, 42, 43 e mais 176."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        t.messages.clear();
        QStringList items;
        for (int i = 0; i < c.lines; ++i)
            items << line("1", QString::number(20 + i), QStringLiteral("42;F1;P;2;Z"));
        lines(items);
        f.txtarquivo.text = QStringLiteral("1400050831 ");
        chooseItem();
        carrega_gradeFc(p);

        EXPECT_EQ(shown(), c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(t.messages.shown()[0].style, mb::Exclamation);
        }
        // However many lines there are, the last cell holds size 33, and TXTPARES counts only the
        // 14 lines in the grid, at 1 each.
        EXPECT_EQ(f.Label7[13].caption, "33");
        EXPECT_EQ(f.TXTPARES.text, "14");
    }
}

// The loads of the same item that the moves through the order fields bring say it no more; a
// load that leaves nothing out clears the memory, so the next overflowing one is told again.
TEST_F(FrenteItem, TheSameItemLoadedAgainIsNotToldAgain)
{
    // Twenty lines of quantity 1 overflow the 14 cells; the one-line order does not.
    QStringList cheio;
    for (int i = 0; i < 20; ++i)
        cheio << line("1", QString::number(20 + i), QStringLiteral("42;F1;P;2;Z"));
    const QStringList pequeno{line("1", "20", QStringLiteral("42;F1;P;2;Z"))};
    f.txtarquivo.text = QStringLiteral("77");
    struct Step {
        const QStringList* items;
        int told;  // messages after this load, counted from the start
    };
    // Three overflowing loads of the same item give one message; the small load clears the memory
    // without a message of its own; the next overflowing load brings the total to two.
    const Step steps[] = {{&cheio, 1}, {&cheio, 1}, {&cheio, 1}, {&pequeno, 1}, {&cheio, 2}};
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        lines(*s.items);
        chooseItem();
        carrega_gradeFc(p);
        EXPECT_EQ(static_cast<int>(shown().size()), s.told);
    }
}

// txtlote is added to every cell only while Frame2 is visible. "2" turns 5 and 1 into 7 and 3
// (total 10, doubled 20). A blank or "0" adds nothing and says nothing. "1,0" counts as the whole
// number 1, while "2,5" and "word" add nothing and give one message.
TEST_F(FrenteItem, IncrementWhileFrame2Shows)
{
    struct Case {
        bool frame2;
        QString lote;
        QStringList cells;
        QString pares, ocultas;
        int messages;
    };
    const Case cases[] = {
        {true, "2", {"7", "3"}, "10", "20", 0},
        {false, "2", {"5", "1"}, "6", "12", 0},
        {true, " ", {"5", "1"}, "6", "12", 0},
        {true, "0", {"5", "1"}, "6", "12", 0},
        {true, "1,0", {"6", "2"}, "8", "16", 0},
        // Only a whole number is added: a fraction is not rounded as order quantities are.
        {true, "2,5", {"5", "1"}, "6", "12", 1},
        {true, "word", {"5", "1"}, "6", "12", 1},
        // Out of range: the order's quantities stay and the operator is told.
        {true, "99999", {"5", "1"}, "6", "12", 1},
        {true, "32763", {"5", "32764"}, "32769", "65538", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.lote + (c.frame2 ? " shown" : " hidden")).toStdString());
        t.messages.clear();
        // Frame2 visibility is set before the load, because the loader reads it while filling the
        // cells.
        f.Frame2.visible = c.frame2;
        f.txtlote.text = c.lote;
        lines({line("5", "36", QStringLiteral("42;F1;P;2;Z")), line("1", "37", QStringLiteral("42;F1;P;2;Z"))});
        chooseItem();
        carrega_gradeFc(p);
        EXPECT_EQ(f.txtnumero[0].text, c.cells[0]);
        EXPECT_EQ(f.txtnumero[1].text, c.cells[1]);
        EXPECT_EQ(f.TXTPARES.text, c.pares);
        EXPECT_EQ(f.TXTOCULTAS.text, c.ocultas);
        EXPECT_EQ(static_cast<int>(t.messages.shown().size()), c.messages);
    }
}

// "Adicionar" holds what a cell can hold, 0 to 32767, or nothing is added and the operator is
// told once, whatever the item's number of sizes.
TEST_F(FrenteItem, AdicionarThatIsNoWholeNumberOfACellAddsNothingAndIsTold)
{
    // Each value is a fraction, negative, above 32767 or not a number; with three sizes, the cells
    // and totals stay as the order gives them (5, 1, 2) and one message names the value.
    for (const char* lote : {"1,5", "-1", "40000", "abc"}) {
        SCOPED_TRACE(lote);
        t.messages.clear();
        f.Frame2.visible = true;
        f.txtlote.text = QString::fromUtf8(lote);
        const QString tail = QStringLiteral("42;F1;P;2;Z");
        lines({line("5", "36", tail), line("1", "37", tail), line("2", "38", tail)});
        chooseItem();
        carrega_gradeFc(p);
        EXPECT_EQ(f.txtnumero[0].text + u'|' + f.txtnumero[1].text + u'|' + f.txtnumero[2].text, "5|1|2");
        EXPECT_EQ(f.TXTPARES.text, "8");
        EXPECT_EQ(f.TXTOCULTAS.text, "16");
        EXPECT_EQ(shown(), QStringList{QStringLiteral("O valor de Adicionar (") + QString::fromUtf8(lote) +
                                       QStringLiteral(") não é um número inteiro de 0 a 32767; as quantidades "
                                                      "ficaram as do pedido.")});
    }
}

// First load a matching item, so the later cases show what is kept and what is cleared.
TEST_F(FrenteItem, NoMatchOrBlankChoiceKeepsThePreviousFields)
{
    lines({line("5", "36", QStringLiteral("42;F1;P;2;Z"))});
    chooseItem();
    carrega_gradeFc(p);

    // A key whose description holds "|" no longer names the colour in its third part.
    chooseItem(QStringLiteral("4501237 | SAP|ATO | PRETO"));
    // A key that matches no line keeps txtcodigo from the previous load, but the grid is emptied
    // and TXTPARES shows "0".
    carrega_gradeFc(p);
    EXPECT_EQ(f.txtcodigo.text, "4501237");
    EXPECT_EQ(f.Label7[0].caption, "");
    EXPECT_EQ(f.TXTPARES.text, "0");

    // A blank choice keeps the description but blanks both totals and hides the first cell, unlike
    // the no-match case, which shows "0".
    chooseItem(QStringLiteral("  "));
    carrega_gradeFc(p);
    EXPECT_EQ(f.txtdescricao.text, "SAPATO");
    EXPECT_EQ(f.TXTPARES.text, "");
    EXPECT_EQ(f.TXTOCULTAS.text, "");
    EXPECT_FALSE(f.txtnumero[0].visible);
}

// imagens holds a real 8 x 6 JPEG for 4501237 and a file that is not a picture for 9999999;
// 8888888 has no file at all. The picture is reloaded on every load, so going back to 4501237
// shows it again, and an unreadable file counts as no picture.
TEST_F(FrenteItem, ProductPictureFollowsTheItem)
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(t.path(QStringLiteral("imagens"))));
    ASSERT_TRUE(img.save(t.path(QStringLiteral("imagens/4501237.jpg")), "JPG"));
    t.write(QStringLiteral("imagens/9999999.jpg"), QStringLiteral("not a picture"));
    lines({line("5", "36", QStringLiteral("42;F1;P;2;Z")),
           line("5", "36", QStringLiteral("42;F1;P;2;Z"), QStringLiteral("8888888")),
           line("5", "36", QStringLiteral("42;F1;P;2;Z"), QStringLiteral("9999999"))});

    struct Case {
        QString key;
        bool picture;
    };
    const Case cases[] = {{"4501237 | SAPATO | PRETO", true},
                          {"8888888 | SAPATO | PRETO", false},
                          {"4501237 | SAPATO | PRETO", true},
                          {"9999999 | SAPATO | PRETO", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        chooseItem(c.key);
        carrega_gradeFc(p);
        EXPECT_EQ(f.tem_imagem, c.picture);
        EXPECT_EQ(f.pctimage.picture.isNull(), !c.picture);
        if (c.picture) {
            // The width matches the saved image, so the file on disk was loaded rather than some
            // other picture.
            EXPECT_EQ(f.pctimage.picture.image.width(), 8);
        }
    }
}

}  // namespace
