/*
 * Loads the box-front item chosen in cmb_referencia into the form. carrega_gradeFc takes the List1
 * lines whose field count has a FrenteLayout and whose item matches, fills the header fields from
 * the first of them, and gives each line a size cell in the grid. It then calls EXIBE_ITENS, which
 * shows the filled cells, adds the Adicionar value from txtlote to each quantity and totals them.
 * Last it calls pega_imagem, which loads the item's picture by the code now in txtcodigo. Lines
 * that find no free cell, and sums past the 16-bit range, each give a single message.
 */
#include "orders/carrega_gradeFc.h"

#include "form/grid.h"
#include "orders/itemgrid.h"
#include "orders/orderline.h"
#include "platform/vb.h"

#include <cmath>
#include <optional>

namespace {

// Where the fields after the description sit in a box-front line of each length; -1: none.
struct FrenteLayout {
    int fields;
    // Field indexes count from 0; in the 10-field layout the suffix and the promotion are the same
    // field, 9.
    int preco, semana, bandeira, promocao, sufixo;
};

// clang-format off
constexpr FrenteLayout kFrenteLayouts[] = {
//   fields preco semana bandeira promocao sufixo
    {10,    -1,   7,     8,       9,       9},
    {11,    -1,   7,     8,       9,       10},
    {12,    -1,   7,     8,       9,       10},
    {13,    7,    8,     9,       11,      10},
};
// clang-format on

const FrenteLayout* frenteLayoutOf(qsizetype fields)
{
    // The field count must match exactly. A 13-field line reads its price from field 7, while
    // lines of 10 to 12 fields give no price.
    for (const FrenteLayout& l : kFrenteLayouts)
        if (l.fields == fields)
            return &l;
    return nullptr;
}

void fill(MainForm& f, const QStringList& c, const FrenteLayout& l)
{
    f.txtcodigo.text = modelCode(c.at(6));
    f.txtcor.text = c.at(1);
    f.txtdescricao.text = c.at(4);
    f.txtpreco.text = l.preco >= 0 ? c.at(l.preco) : QString();
    const QString sufixo = vb::Trim(c.at(l.sufixo));
    // The suffix is trimmed and a blank one adds nothing: week "12" with suffix " B " gives
    // "12/B".
    f.txtsemana.text = c.at(l.semana) + (sufixo.isEmpty() ? QString() : u'/' + sufixo);
    f.txtbandeira.text = c.at(l.bandeira);
    f.txtpromocao.text = c.at(l.promocao);
}

// "Adicionar" goes into every size of the item, so only a whole number a cell can hold is
// added; a fraction is not rounded as an order quantity is.
std::optional<int> incrementOf(const QString& text)
{
    // For example, "4" gives 4, while "2.5", "-1" and "40000" give nothing, so the quantities stay
    // as ordered.
    const auto v = vb::parseNumber(text);
    if (!v || std::floor(*v) != *v || *v < 0 || *v > 32767)
        return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

void carrega_gradeFc(Program& p)
{
    MainForm& f = p.form;
    f.tem_imagem = false;
    OCULTA_ITENS(f);
    f.TXTPARES.text.clear();
    f.TXTOCULTAS.text.clear();
    if (vb::Trim(f.cmb_referencia.text).isEmpty())
        return;

    f.pctimage.picture = Picture{};
    // Counts the matching lines so that only the first one fills the header fields.
    int matches = 0;
    QStringList semCelula;
    if (splitKey(f.cmb_referencia.text)) {
        const QString item = chosenItem(f.cmb_referencia, f.List1.items, [](const QStringList& c) {
            return frenteLayoutOf(c.size()) ? std::optional<LineItem>({frenteKey(c), frenteItem(c)}) : std::nullopt;
        });
        for (const QString& line : f.List1.items) {
            const QStringList c = vb::Split(line, QStringLiteral(";"));
            const FrenteLayout* layout = frenteLayoutOf(c.size());
            if (!layout || frenteItem(c) != item)
                continue;
            if (matches == 0)
                fill(f, c, *layout);
            // Each line of the item takes the next free cell, with its size (field 2) as the label
            // and its quantity (field 0) in the cell; a line that finds no cell is kept by size
            // for the warning.
            const int k = firstFreeCell(f);
            if (k >= 0) {
                f.Label7[k].caption = c.at(2);
                f.txtnumero[k].text = c.at(0);
            } else {
                semCelula << c.at(2);
            }
            ++matches;
        }
    }
    // One warning for the load, however many lines found no cell.
    warnGridFull(p, semCelula);
    EXIBE_ITENS(p);
    pega_imagem(p);
}

void EXIBE_ITENS(Program& p)
{
    MainForm& f = p.form;
    int incremento = 0;
    bool incrementoValido = true;
    // Adicionar only counts while Frame2 is visible and txtlote is not blank; otherwise the
    // increment stays 0 and no warning is shown.
    if (f.Frame2.visible && !vb::Trim(f.txtlote.text).isEmpty()) {
        const auto v = incrementOf(f.txtlote.text);
        incrementoValido = v.has_value();
        incremento = v.value_or(0);
    }

    // A cell whose sum would leave the 16-bit range keeps the quantity of the order.
    QStringList semAcrescimo;
    qint64 total = 0;
    for (int k = 0; k < MainForm::kSizeCells; ++k) {
        TextBox& cell = f.txtnumero[k];
        if (vb::Trim(cell.text).isEmpty())
            continue;
        f.Label7[k].visible = true;
        cell.visible = true;
        cell.locked = false;
        // A cell whose text wholeQuantity rejects stays visible with its text unchanged, and adds
        // nothing to the totals.
        const auto v = wholeQuantity(cell.text);
        if (!v)
            continue;
        // For example, a cell of 32760 with an increment of 10 would give 32770, so the cell keeps
        // 32760 and its size is named in the warning.
        int valor = *v + incremento;
        if (valor > 32767 || valor < -32768) {
            semAcrescimo << vb::Trim(f.Label7[k].caption);
            valor = *v;
        }
        cell.text = QString::number(valor);
        total += valor;
    }
    f.TXTPARES.text = QString::number(total);
    // TXTOCULTAS holds twice the TXTPARES total: 24 for 12.
    f.TXTOCULTAS.text = QString::number(total + total);

    if (!incrementoValido)
        p.ws.messages.show(QStringLiteral("O valor de Adicionar (") + f.txtlote.text +
                               QStringLiteral(") não é um número inteiro de 0 a 32767; as quantidades ficaram as "
                                              "do pedido."),
                           mb::Exclamation);
    if (!semAcrescimo.isEmpty())
        p.ws.messages.show(QStringLiteral("A quantidade somada ao valor de Adicionar passaria de 32767 nos tamanhos ") +
                               semAcrescimo.join(QStringLiteral(", ")) +
                               QStringLiteral("; ficaram as quantidades do pedido."),
                           mb::Exclamation);
}

void pega_imagem(Program& p)
{
    MainForm& f = p.form;
    f.tem_imagem = false;
    // The picture is looked up as imagens\<trimmed code>.jpg under the program folder, so
    // txtcodigo must be filled before this runs.
    const QString caminho = FileSystem::join(p.ws.files.programFolder(),
                                             QStringLiteral("imagens\\") + vb::Trim(f.txtcodigo.text) +
                                                 QStringLiteral(".jpg"));
    if (p.ws.files.fileExists(caminho)) {
        f.pctimage.picture = Picture::load(p.ws.files.resolve(caminho));
        // A file that is no picture leaves the image empty, as a missing one does.
        f.tem_imagem = !f.pctimage.picture.isNull();
    } else {
        f.pctimage.picture = Picture{};
    }
}
