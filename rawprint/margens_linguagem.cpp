/*
 * Lays out and test-prints five margin dialogs for printer-language labels, one per
 * MargensLinguagem kind. layoutMargensLinguagem picks a builder that starts from a base frame,
 * adds one captioned, outlined box per column bound to a DotsKey setting, adds the top-margin box
 * after the columns where the label has one, and places the three buttons. FrmMargensLinguagem
 * hands that layout to MarginDialog and relies on its box order: the columns come first, left to
 * right, and the top box is last. On a test print it fills blank boxes, gathers their texts and
 * sends the label through sendRawJob.
 */
#include "rawprint/margens_linguagem.h"

#include "form/margenslayout.h"
#include "platform/vb.h"
#include "rawprint/amostra_frente.h"
#include "rawprint/envio.h"
#include "rawprint/teste_oculta.h"
#include "rawprint/zpl.h"
#include "settings/keys.h"
#include "settings/settings.h"

namespace {

// Every margin box is this size; the top box keeps this height but takes its width from Top.
constexpr int kBoxWidth = 615, kBoxHeight = 285;

// One column: its settings key and the left edges of its caption, its outline and its box.
struct Column {
    ini::DotsKey key;
    int labelLeft, outlineLeft, boxLeft;
};

// The top box saves and prints its key's standard; load is what a blank key opens as.
struct Top {
    const ini::DotsKey& key;
    const char* load;
    KeyFilter filter;
    bool selects;
    int left, top, width;
    int tabIndex;
};

using margenslayout::base;

// The column boxes go in left to right, arrays by element.
void columns(MarginDialogLayout& l, const std::vector<Column>& cols, bool array, int labelTop, int outlineTop,
             int outlineWidth, int outlineHeight, int boxTop, KeyFilter filter, const std::vector<int>& tabIndexes)
{
    // Only three names each, so columns laid out without arrays can number at most three; array
    // columns reuse Label2 and txtmargem1 with an index.
    static const char* kLabels[] = {"Label2", "Label3", "Label4"};
    static const char* kBoxes[] = {"txtmargem1", "txtmargem2", "txtmargem3"};
    for (size_t i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        // The caption shows the key's standard, and an empty box both opens and saves as that same
        // value.
        const QString standard = QString::number(c.key.standard);
        // An index of -1 marks a control that is not an array element.
        const int index = array ? static_cast<int>(i) : -1;
        l.labels.push_back(marginCaption(array ? "Label2" : kLabels[i], standard, c.labelLeft, labelTop, 375, 255, index));
        Control outline;
        // Column 0 is outlined by Picture1_0 as an array element and by Picture1 otherwise.
        outline.name = array ? QStringLiteral("Picture1_%1").arg(i) : QStringLiteral("Picture%1").arg(i + 1);
        outline.move(c.outlineLeft, outlineTop, outlineWidth, outlineHeight);
        l.outlines.push_back(outline);
        MarginBox b;
        b.box.name = QString::fromLatin1(array ? "txtmargem1" : kBoxes[i]);
        b.box.move(c.boxLeft, boxTop, kBoxWidth, kBoxHeight);
        // tabIndexes needs at least as many entries as cols.
        b.box.tabIndex = tabIndexes[i];
        b.index = index;
        b.key = qs(c.key.key);
        b.loadStandard = b.saveStandard = standard;
        b.filter = filter;
        // Four characters hold any of the standards, the widest being 880.
        b.maxLength = 4;
        l.boxes.push_back(b);
    }
}

void top(MarginDialogLayout& l, const Top& t, int label6Top)
{
    l.labels.push_back(marginCaption("Label6", QStringLiteral("Margem Superior"), 120, label6Top, 1455, 255));
    MarginBox b;
    b.box.name = QStringLiteral("txtmargemsuperior");
    b.box.move(t.left, t.top, t.width, kBoxHeight);
    b.box.tabIndex = t.tabIndex;
    b.key = qs(t.key.key);
    // Unlike a column, the top box may open a blank key as a value other than the one it saves.
    b.loadStandard = QString::fromLatin1(t.load);
    b.saveStandard = QString::number(t.key.standard);
    b.filter = t.filter;
    b.selectsOnFocus = t.selects;
    l.boxes.push_back(b);
}

// Column k puts its caption at 600 + 720k and its outline and box at 360 + 720k; k = 2 gives 2040
// and 1800. n must not exceed the eight keys.
std::vector<Column> acrossColumns(int n)
{
    std::vector<Column> cols;
    for (int k = 0; k < n; ++k)
        cols.push_back({ini::kZplOculta7Columns[static_cast<size_t>(k)], 600 + 720 * k, 360 + 720 * k, 360 + 720 * k});
    if (n == 8)  // the eighth column does not follow the others' spacing
        cols[7] = {ini::kZplOculta7Columns[7], 5760, 5520, 5520};
    return cols;
}

MarginDialogLayout ocultaZpl3()
{
    MarginDialogLayout l =
        base("Calibrar Margens - Etiqueta Oculta - ZPL", "Etiqueta 30x10x3", 6615, 4035, {240, 120, 6135, 3615}, 5175);
    // Tab order for this layout: columns 0 to 2, the top box 3, and the buttons 4 to 6.
    columns(l,
            {{ini::kZplOculta3[0], 960, 360, 840}, {ini::kZplOculta3[1], 2880, 2160, 2760},
             {ini::kZplOculta3[2], 4680, 3960, 4560}},
            false, 480, 840, 1695, 615, 1680, KeyFilter::Inteiro, {0, 1, 2});
    l.labels.push_back(marginCaption("Label5", QStringLiteral("Novo Valor"), 120, 1680, 735, 375));
    top(l, {ini::kZplOculta3[3], "30", KeyFilter::Inteiro, true, 720, 2520, 735, 3}, 2280);
    placeMarginButtons(l, 2880, {120, 2160, 4200}, {1815, 1815, 1815}, 495, {4, 5, 6});
    return l;
}

MarginDialogLayout ocultaZplAcross(int n)
{
    MarginDialogLayout l = n == 7 ? base("Calibrar Margens - Etiqueta Oculta - ZPL", "Etiqueta 10x30x7", 6195, 5250,
                                         {240, 120, 5775, 4695}, 5175)
                                  : base("Calibrar Margens - Etiqueta Oculta - ZPL", "Etiqueta 10x30x8", 6960, 5085,
                                         {240, 120, 6495, 4815}, 5175);
    // Seven across: the top box sits between the sixth and seventh columns in the keyboard order.
    const std::vector<int> tabs = n == 7 ? std::vector<int>{0, 1, 2, 3, 4, 5, 7} : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    columns(l, acrossColumns(n), true, 480, 720, 615, 1695, 2760, KeyFilter::Inteiro, tabs);
    l.labels.push_back(marginCaption("Label5", QStringLiteral("Novo Valor"), 120, 2520, 1095, 375));
    if (n == 7)
        top(l, {ini::kZplOculta7Top, "70", KeyFilter::Inteiro, true, 720, 3480, 735, 6}, 3240);
    else  // the eight-across top box has neither key filter nor selection on entry
        top(l, {ini::kZplOculta8Top, "70", KeyFilter::None, false, 720, 3480, 735, 8}, 3240);
    // Seven across gives the buttons 9, 8 and 10; eight across gives 10, 9 and 11. The second
    // button always comes first in the keyboard order.
    placeMarginButtons(l, 3960, {120, 2160, 4080}, {1575, 1575, 1335}, 495, {n + 2, n + 1, n + 3});
    return l;
}

// This label has no top box, so all three boxes are columns.
MarginDialogLayout ocultaPpla()
{
    MarginDialogLayout l =
        base("Calibrar Margens - Etiqueta Oculta - PPLA", "Etiqueta 30x10x3", 6555, 3390, {240, 120, 6135, 3135}, 5175);
    columns(l,
            {{ini::kPplaOculta3[0], 960, 360, 840}, {ini::kPplaOculta3[1], 2880, 2160, 2760},
             {ini::kPplaOculta3[2], 4680, 3960, 4560}},
            false, 480, 840, 1695, 615, 1680, KeyFilter::Inteiro, {0, 1, 2});
    l.labels.push_back(marginCaption("Label5", QStringLiteral("Novo Valor"), 120, 1680, 735, 375));
    placeMarginButtons(l, 2400, {120, 2160, 4200}, {1815, 1815, 1815}, 495, {3, 4, 5});
    return l;
}

MarginDialogLayout frenteZpl()
{
    MarginDialogLayout l = base("Calibrar Margens - Etiqueta Frente de Caixa - ZPL", "Etiqueta 40x45x2", 6810, 5100,
                                {240, 120, 6495, 4815}, 4335);
    // Frente margins accept decimals in the box, unlike the hidden labels.
    columns(l, {{ini::kZplFrente[0], 1320, 360, 1080}, {ini::kZplFrente[1], 3720, 2760, 3480}}, false, 480, 840, 2175,
            1695, 2880, KeyFilter::Decimal, {0, 1});
    l.labels.push_back(marginCaption("Label5", QStringLiteral("Novo Valor"), 120, 2760, 735, 375));
    // A blank top opens as 3 but is saved and printed as 10.
    top(l, {ini::kZplFrente[2], "3", KeyFilter::Decimal, true, 1080, 3480, 615, 2}, 3240);
    placeMarginButtons(l, 3960, {120, 2160, 4200}, {1815, 1815, 1815}, 495, {3, 4, 5});
    return l;
}

}  // namespace

MarginDialogLayout layoutMargensLinguagem(MargensLinguagem kind)
{
    switch (kind) {
    case MargensLinguagem::OcultaZpl3:
        return ocultaZpl3();
    case MargensLinguagem::OcultaZpl7:
        return ocultaZplAcross(7);
    case MargensLinguagem::OcultaZpl8:
        return ocultaZplAcross(8);
    case MargensLinguagem::OcultaPpla:
        return ocultaPpla();
    case MargensLinguagem::FrenteZpl:
        // Frente falls through to the return below, so any value outside the listed kinds also
        // gets its layout.
        break;
    }
    return frenteZpl();
}

FrmMargensLinguagem::FrmMargensLinguagem(Program& p, MargensLinguagem kind)
    : MarginDialog(p.ws, layoutMargensLinguagem(kind)), p_(p), kind_(kind)
{
    // The hidden box sits at 2040 on the three-column layouts and at 3120 on the others.
    txtcodigo.name = QStringLiteral("txtcodigo");
    txtcodigo.visible = false;
    txtcodigo.move(4320, kind == MargensLinguagem::OcultaZpl3 || kind == MargensLinguagem::OcultaPpla ? 2040 : 3120,
                   1095, 285);
}

void FrmMargensLinguagem::loaded()
{
    // The frente test label prints no code, so it is left blank.
    if (kind_ == MargensLinguagem::FrenteZpl)
        return;
    txtcodigo.text = p_.form.txtcodigo.text;
    // A blank or whitespace-only code becomes a fixed code, so the test label always has one to
    // print.
    if (vb::Trim(txtcodigo.text).isEmpty())
        txtcodigo.text = QStringLiteral("50100779");
}

void FrmMargensLinguagem::testPrint()
{
    switch (kind_) {
    case MargensLinguagem::OcultaZpl3:
    case MargensLinguagem::OcultaZpl7:
    case MargensLinguagem::OcultaZpl8:
        testeOcultaZpl();
        return;
    case MargensLinguagem::OcultaPpla:
        testeOcultaPpla();
        return;
    case MargensLinguagem::FrenteZpl:
        testeFrenteZpl();
        return;
    }
}

void FrmMargensLinguagem::preencheVazias()
{
    // Whitespace-only text counts as blank. A blank frente top becomes 10, not the 3 it opened as.
    for (MarginBox& b : boxes())
        if (vb::Trim(b.box.text).isEmpty())
            b.box.text = b.saveStandard;
}

void FrmMargensLinguagem::testeOcultaZpl()
{
    std::vector<MarginBox>& all = boxes();
    // The layout adds the top box last; every other box is a column, left to right.
    MarginBox& superior = all.back();
    std::vector<MarginBox*> cols;
    for (MarginBox& b : all)
        if (&b != &superior)
            cols.push_back(&b);
    if (kind_ == MargensLinguagem::OcultaZpl3) {
        preencheVazias();
    } else {
        if (vb::Trim(superior.box.text).isEmpty())
            superior.box.text = superior.saveStandard;
        std::vector<QString*> texts;
        QStringList standards;
        for (MarginBox* b : cols) {
            texts.push_back(&b->box.text);
            standards << b->saveStandard;
        }
        // corrigeColunas gets writable pointers, so whatever it leaves in the texts is both
        // printed and kept in the boxes.
        corrigeColunas(texts, standards);
    }
    QStringList xs;
    for (MarginBox* b : cols)
        xs << b->box.text;
    // The seven- and eight-across labels print with turned set; the three-column label prints
    // without it.
    const bool turned = kind_ != MargensLinguagem::OcultaZpl3;
    // The result is not checked; sendRawJob reports its own failures.
    sendRawJob(p_, linhasTesteOcultaZpl(xs, superior.box.text, txtcodigo.text, turned, p_.form.cmbintensidade.text,
                                        p_.form.cmbvelocidade.text),
               kDialogBatch);
}

void FrmMargensLinguagem::testeOcultaPpla()
{
    preencheVazias();
    QStringList cs;
    // With no top box, the three column texts go out in left-to-right order.
    for (const MarginBox& b : boxes())
        cs << b.box.text;
    sendRawJob(p_, linhasTesteOcultaPpla(cs, txtcodigo.text), kDialogBatch);
}

void FrmMargensLinguagem::testeFrenteZpl()
{
    preencheVazias();
    // Positions are whole dots; a margin such as "2,5" or a lone "-" prints at its standard.
    for (MarginBox& b : boxes())
        if (!isWholeDots(b.box.text))
            b.box.text = b.saveStandard;
    // The layout order puts the two columns at 0 and 1 and the top at 2.
    std::vector<MarginBox>& b = boxes();
    sendRawJob(p_, linhasAmostraFrenteZpl(b[0].box.text, b[1].box.text, b[2].box.text, p_.form.cmbintensidade.text,
                                          p_.form.cmbvelocidade.text),
               kFrenteBatch);
}

// Each factory opens one kind. The dialog keeps a reference to the Program, so the Program must
// outlive it.
std::unique_ptr<FrmMargensLinguagem> FrmMargensOcultaZPL(Program& p)
{
    return std::make_unique<FrmMargensLinguagem>(p, MargensLinguagem::OcultaZpl3);
}
std::unique_ptr<FrmMargensLinguagem> FrmMargensOculta7ZPL(Program& p)
{
    return std::make_unique<FrmMargensLinguagem>(p, MargensLinguagem::OcultaZpl7);
}
std::unique_ptr<FrmMargensLinguagem> FrmMargensOculta8ZPL(Program& p)
{
    return std::make_unique<FrmMargensLinguagem>(p, MargensLinguagem::OcultaZpl8);
}
std::unique_ptr<FrmMargensLinguagem> FrmMargensOcultaPPLa(Program& p)
{
    return std::make_unique<FrmMargensLinguagem>(p, MargensLinguagem::OcultaPpla);
}
std::unique_ptr<FrmMargensLinguagem> FrmMargensCxZPL(Program& p)
{
    return std::make_unique<FrmMargensLinguagem>(p, MargensLinguagem::FrenteZpl);
}
