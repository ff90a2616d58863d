// An order typed into the real window: the view shows what the loaders put into the model.
#include "orders/handlers.h"
#include "tests/app/windowfixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

// The order's two files are written before start(), and the number typed later picks both by the
// "PEDIDO <number>" in their names: FRENTE for the item panel and CORRUGADO for the carton panel.
TEST_F(WindowTest, AnOrderTypedInShowsItsItemGridAndTheCartonPanelInTheItemPanelsPlace)
{
    t->write(QStringLiteral("PEDIDO 700001 FRENTE.txt"),
             QStringLiteral("ORVENNA;PEDIDO 700001\r\n"
                            "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA\r\n"
                            "2;PRETO;36;R;SAPATILHA FEMININA;789123456780;4401020036;23;A;;2;L1\r\n"
                            "1;PRETO;37;R;SAPATILHA FEMININA;789123456781;4401020037;23;A;;2;L1\r\n"
                            "3;PRETO;38;R;SAPATILHA FEMININA;789123456782;4401020038;23;A;;2;L1\r\n"));
    // A single carton line; its MASTER, DESCRICAO and COR ("4402318", "TENIS CASUAL", "PRETO") are
    // what the carton list shows, joined by " | ", once Corrugado is chosen.
    t->write(QStringLiteral("PEDIDO 700001 CORRUGADO.txt"),
             QStringLiteral("MERVALK;PEDIDO 700001\r\n"
                            "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;"
                            "VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO\r\n"
                            "24;01;4402318;PASSO FIRME;PRETO;TENIS CASUAL;7891234500014;37 38;2 4;24;32;CD;1/2;"
                            "2026;VERAO;MASCULINO;01/12/2026\r\n"));
    wireOrderLoaders();
    start();
    // Typing the number and pressing Enter loads the order; nothing below waits, so the load has
    // finished when the key press returns.
    type(QStringLiteral("700001"));
    press(Qt::Key_Return);

    auto* itemPanel = child<QGroupBox>(QStringLiteral("Frame1"));
    auto* cartonPanel = child<QGroupBox>(QStringLiteral("Frame3"));
    // The type list starts on its first entry ("Frente de Caixa" in the start-up test), so the
    // item panel shows and the carton panel stays hidden.
    EXPECT_TRUE(itemPanel->isVisible());
    EXPECT_FALSE(cartonPanel->isVisible());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtdescricao"))->text(), QStringLiteral("SAPATILHA FEMININA"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtcodigo"))->text(), QStringLiteral("4401020"));
    const char* sizes[] = {"36", "37", "38"};
    const char* quantities[] = {"2", "1", "3"};
    // Every one of the 14 size cells is checked: only the first three, one per item line and in
    // file order, are shown, and each of those can be edited.
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        auto* size = child<QLabel>(QStringLiteral("Label7"), k);
        auto* quantity = child<QLineEdit>(QStringLiteral("txtnumero"), k);
        EXPECT_EQ(size->isVisible(), k < 3);
        EXPECT_EQ(quantity->isVisible(), k < 3);
        if (k < 3) {
            EXPECT_EQ(size->text(), QString::fromLatin1(sizes[k]));
            EXPECT_EQ(quantity->text(), QString::fromLatin1(quantities[k]));
            EXPECT_FALSE(quantity->isReadOnly());
        }
    }
    // TXTPARES is the sum of the quantities shown: 2 + 1 + 3 = 6.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("TXTPARES"))->text(), QStringLiteral("6"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("TXTOCULTAS"))->text(), QStringLiteral("12"));
    // The brand label takes the first field of the FRENTE header line.
    EXPECT_EQ(child<QLabel>(QStringLiteral("LBLMERVALK"))->text(), QStringLiteral("ORVENNA"));

    // "Corrugado" chosen and confirmed: the same order as a carton, in the item panel's place.
    ASSERT_EQ(focusName(), QStringLiteral("cmbtipo"));
    // Down moves the type list from its first entry to the next, Corrugado, and Return confirms
    // it.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(itemPanel->isVisible());
    EXPECT_TRUE(cartonPanel->isVisible());
    // The carton panel takes the whole rectangle of the item panel, not only its top-left corner.
    EXPECT_EQ(cartonPanel->geometry(), itemPanel->geometry());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtcodigo1"))->text(), QStringLiteral("4402318"));
    EXPECT_EQ(child<QComboBox>(QStringLiteral("cmb_referencia1"))->currentText(),
              QStringLiteral("4402318 | TENIS CASUAL | PRETO"));
    // Under Corrugado the label reads "MERVAL K", with a blank, not the header's "MERVALK".
    EXPECT_EQ(child<QLabel>(QStringLiteral("LBLMERVALK"))->text(), QStringLiteral("MERVAL K"));
}

// An item of 200 lines typed in and confirmed with Enter, which loads the order and, as the focus
// leaves the field, loads it again: the lines past the 14 cells are told in one message.
TEST_F(WindowTest, AnItemOfTwoHundredLinesIsToldOnceForItsLinesPastTheGrid)
{
    // 200 item lines, each of quantity 1, with size equal to its index (0 to 199), so only sizes 0
    // to 13 fit the grid.
    QString file = QStringLiteral("ORVENNA;PEDIDO 700002\r\n"
                                  "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA\r\n");
    for (int i = 0; i < 200; ++i)
        file += QStringLiteral("1;PRETO;%1;R;SAPATILHA FEMININA;789123456780;4401020036;23;A;;2;L1\r\n").arg(i);
    t->write(QStringLiteral("PEDIDO 700002 FRENTE.txt"), file);
    // Only the four handlers this path needs are wired: Enter in the order field, and the focus
    // leaving the field, the type list and the item list.
    events.txtarquivo_KeyPress = txtarquivo_KeyPress;
    events.txtarquivo_LostFocus = txtarquivo_LostFocus;
    events.cmbtipo_LostFocus = cmbtipo_LostFocus;
    events.cmb_referencia_LostFocus = cmb_referencia_LostFocus;
    start();
    // Start-up in this folder may already have shown a message, so the list is emptied to hold
    // only the order's.
    t->messages.clear();
    type(QStringLiteral("700002"));
    press(Qt::Key_Return);

    EXPECT_EQ(focusName(), QStringLiteral("cmbtipo"));
    // 200 lines less 14 cells leaves 186; the message names the first ten sizes past the grid (14
    // to 23) and counts the rest, 186 - 10 = 176, and it appears once although the order loads
    // twice.
    EXPECT_EQ(t->messages.texts(),
              QStringList{QStringLiteral("Erro ao Preencher Dados.. Contate a Pendrova e comunique o Erro no Pedido "
                                         "700002\n186 linha(s) do item ficaram fora da grade de 14 tamanhos, e as "
                                         "etiquetas delas não serão impressas: tamanho 14, 15, 16, 17, 18, 19, 20, "
                                         "21, 22, 23 e mais 176.")});
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label7"), 13)->text(), QStringLiteral("13"));
    // Fourteen cells of quantity 1 give 14 pairs: the lines past the grid are not counted.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("TXTPARES"))->text(), QStringLiteral("14"));
}

// Two items whose keys a "|" inside a field makes alike ("BOTA | X" in "PRETO", "BOTA" in "X |
// PRETO"): the list shows both, and each chosen in it and left loads its own fields and lines.
TEST_F(WindowTest, ItemsWhoseKeysReadAlikeAreChosenApartInTheList)
{
    // The "|" inside the fields makes both lines read "BOTA | X | PRETO" once code, description
    // and colour are joined.
    t->write(QStringLiteral("PEDIDO 700003 FRENTE.txt"),
             QStringLiteral("ORVENNA;PEDIDO 700003\r\n"
                            "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA\r\n"
                            "2;PRETO;38;R;BOTA | X;789123456780;4501237038;23;A;;2;L1\r\n"
                            "3;X | PRETO;39;R;BOTA;789123456781;4501237039;23;A;;2;L1\r\n"));
    wireOrderLoaders();
    start();
    type(QStringLiteral("700003"));
    press(Qt::Key_Return);
    auto* list = child<QComboBox>(QStringLiteral("cmb_referencia"));
    // Both items stay in the list as separate entries even though their texts are equal.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("4501237 | BOTA | X | PRETO"));
    EXPECT_EQ(list->itemText(1), list->itemText(0));

    struct Choice {
        Qt::Key key;
        int index;
        const char *description, *colour, *size, *quantity;
    };
    // Down first moves to index 1 and Up then returns to index 0, so each pass changes the choice
    // and loads a different item.
    const Choice choices[] = {{Qt::Key_Down, 1, "BOTA", "X | PRETO", "39", "3"},
                              {Qt::Key_Up, 0, "BOTA | X", "PRETO", "38", "2"}};
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.index);
        // The Tab of the previous pass moved the focus away, so each pass puts it back on the
        // list.
        focusOn(list);
        press(c.key);
        ASSERT_EQ(list->currentIndex(), c.index);
        press(Qt::Key_Tab);  // leaving the list loads the item chosen
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtdescricao"))->text(), QString::fromUtf8(c.description));
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtcor"))->text(), QString::fromUtf8(c.colour));
        EXPECT_EQ(child<QLabel>(QStringLiteral("Label7"), 0)->text(), QString::fromUtf8(c.size));
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtnumero"), 0)->text(), QString::fromUtf8(c.quantity));
        // Each item has one line, so only the first cell is shown.
        EXPECT_FALSE(child<QLineEdit>(QStringLiteral("txtnumero"), 1)->isVisible());
        // Loading the chosen item keeps the list on that entry and does not jump to the first
        // entry with the same text.
        EXPECT_EQ(list->currentIndex(), c.index);
    }
}
