/*
 * Builds the calibration dialog for the 40 x 20 labels printed two across, and prints one test
 * row. The layout ties the two column boxes and the top box to their settings keys. testPrint
 * accepts the main window only when it shows "Oculta" or "Acessório". It then opens a PrintRun
 * whose setup copies the boxes into the hidden-label margin globals. For "Oculta" the row goes
 * through the hidden layout for the first printable size. Otherwise it goes through the accessory
 * layout for the item; an item with no barcode is only recorded as unprinted.
 */
#include "setup/frmmargensocultazpl2.h"

#include "form/margenslayout.h"
#include "labels/product/imprime_acessorio_40_20_2.h"
#include "labels/product/imprime_oculta_40_20_2.h"
#include "labels/product/print_run.h"
#include "labels/product/run_pages.h"
#include "platform/vb.h"
#include "setup/teste_margens.h"

using namespace printrun;

MarginDialogLayout layoutMargensOcultaZPL2()
{
    using namespace margenslayout;
    MarginDialogLayout l = base("Calibrar Margens - Etiqueta Oculta - ZPL - 2 Colunas", "Etiqueta 40x20x2 ", 6615,
                                4035, {240, 120, 6135, 3615}, 5175);
    column(l, "Label2", {960, 480, 375, 255}, "Picture1", {360, 840, 1695, 615}, "txtmargem1", {840, 1680, 615, 285},
           ini::kMargemOculta1, 0, "da etiqueta da esquerda");
    column(l, "Label3", {2880, 480, 375, 255}, "Picture2", {2160, 840, 1695, 615}, "txtmargem2",
           {2760, 1680, 615, 285}, ini::kMargemOculta11, 1, "da etiqueta da direita");
    newValueCaption(l, {120, 1680, 735, 375});
    top(l, "Margem Superior", {120, 2280, 1455, 255}, {720, 2520, 735, 285}, ini::kMargemOculta2, 2);
    placeMarginButtons(l, 2880, {120, 2160, 4200}, {1815, 1815, 1815}, 495, {3, 4, 5});
    return l;
}

FrmMargensOcultaZPL2::FrmMargensOcultaZPL2(Program& p) : MarginDialog(p.ws, layoutMargensOcultaZPL2()), p_(p) {}

void FrmMargensOcultaZPL2::testPrint()
{
    MainForm& f = p_.form;
    Globals& g = p_.g;
    // The type is checked only when the dialog is ready, since || stops at the first failure.
    if (!testemargens::readyToPrint(p_, *this) ||
        !testemargens::windowShowsType(p_, {QStringLiteral("Oculta"), QStringLiteral("Acessório")}))
        return;
    // The type is read now, not when the dialog opened; one full row either way.
    const bool oculta = f.cmbtipo.text == QStringLiteral("Oculta");
    // Only the hidden label needs a filled size; the accessory row prints from the item code and
    // barcode alone.
    if (oculta && !testemargens::anySizeFilled(p_))
        return;

    g.coluna_etiqueta = 1;
    // The setup fills the left, right and top hidden-label margins from the dialog's boxes before
    // anything is laid out.
    PrintRun run(p_, {k40x20Height}, [&] {
        testemargens::marginsFromBoxes(
            p_, *this, {&Globals::margem_oculta_col1, &Globals::margem_oculta_col2, &Globals::margem_oculta_topo});
    });
    if (!run.began())
        return;
    g.coluna_etiqueta = 1;

    UnprintedLabels& unprinted = run.unprinted();
    // Names the item in the unprinted list. For example, a code box holding " 12345 " gives "item
    // 12345".
    const QString item = QStringLiteral("item ") + vb::Trim(f.txtcodigo.text);
    if (oculta) {
        const int i = testemargens::firstPrintableSize(p_, unprinted);
        if (i >= 0)
            layoutCall(unprinted, sizeLabel(f.Label7[i].caption), f.lblbarra.caption, [&] {
                Imprime_Oculta_40_20_2(p_, g.codigo_marca, vb::Trim(f.txtdescricao.text),
                                       vb::Right(f.txtcodigo.text, 3), QString(f.lblmaster.caption),
                                       QString(f.lblbarra.caption), QString(f.Label7[i].caption), 2,
                                       vb::Trim(f.txtcor.text));
            });
    } else if (vb::Trim(f.lblbarra.caption).isEmpty()) {
        // With no barcode no layout is called. The entry records the item with an empty second
        // field and the no-EAN reason.
        unprinted.append({item, QString(), why::noItemEan()});
    } else {
        layoutCall(unprinted, item, f.lblbarra.caption, [&] {
            // Description and colour are trimmed and joined by one space. For example, "BOLSA "
            // and " PRETO" give "BOLSA PRETO".
            Imprime_Acessorio_40_20_2(p_, g.codigo_marca, vb::Trim(f.txtdescricao.text) + u' ' + vb::Trim(f.txtcor.text),
                                      vb::Right(f.txtcodigo.text, 3), QString(f.txtcodigo.text),
                                      QString(f.lblbarra.caption), QString(f.TXTPARES.text), QString(f.txtpreco.text),
                                      2, QString(f.txtbandeira.text), QString(f.txtsemana.text),
                                      QString(f.txtpromocao.text));
        });
    }
}
