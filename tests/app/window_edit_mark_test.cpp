// The text boxes mark what the operator edited, whatever the text then holds; what the program
// writes into them leaves the mark as it was, and loading a carton item clears it.
#include "orders/carrega_corrugado.h"
#include "tests/app/windowfixture.h"

#include <QGroupBox>
#include <QTest>

namespace {

TEST_F(WindowTest, ACartonFieldTypedOverWithItsOwnValueIsMarkedAsEdited)
{
    t->write(QStringLiteral("PEDIDO 700002 CORRUGADO.txt"),
             QStringLiteral("MERVALK;PEDIDO 700002\r\n"
                            "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;"
                            "VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO\r\n"
                            "24;01;4402318;PASSO FIRME;PRETO;TENIS CASUAL;7891234500014;37 38;2 4;24;32;CD;1/2;"
                            "2026;VERAO;MASCULINO;01/12/2026\r\n"
                            "24;01;4402318;PASSO FIRME;PRETO;TENIS CASUAL;7891234500021;37 38;2 4;24;32;CD;2/2;"
                            "2026;NATAL;MASCULINO;01/12/2026\r\n"));
    wireOrderLoaders();
    start();
    type(QStringLiteral("700002"));
    press(Qt::Key_Return);
    press(Qt::Key_Down);  // "Corrugado"
    press(Qt::Key_Return);
    ASSERT_TRUE(child<QGroupBox>(QStringLiteral("Frame3"))->isVisible());
    auto* campanha = child<QLineEdit>(QStringLiteral("txtcampanha"));
    ASSERT_EQ(campanha->text(), QStringLiteral("VERAO"));
    EXPECT_FALSE(t->form.txtcampanha.editado) << "the loader's value is no edit";

    // The operator selects the campaign and types the value it already holds.
    focusOn(campanha);
    campanha->selectAll();
    type(QStringLiteral("VERAO"));
    EXPECT_EQ(t->form.txtcampanha.text, QStringLiteral("VERAO"));
    EXPECT_TRUE(t->form.txtcampanha.editado);
    EXPECT_FALSE(t->form.txtiniciopromocao.editado);

    // Loading the item again gives the field the item's value, no longer an edit.
    carrega_corrugado(t->program);
    EXPECT_FALSE(t->form.txtcampanha.editado);

    // Cut by the keyboard is an edit too, and so is a paste.
    focusOn(campanha);
    campanha->selectAll();
    QTest::keyClick(campanha, Qt::Key_X, Qt::ControlModifier);
    settle();
    EXPECT_EQ(t->form.txtcampanha.text, QString());
    EXPECT_TRUE(t->form.txtcampanha.editado);
}

}  // namespace
