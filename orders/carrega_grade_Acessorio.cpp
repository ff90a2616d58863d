/*
 * Loads the accessory item chosen in cmb_referencia. The List1 lines of 8, 11, 12 or 13 fields
 * whose item matches are taken in list order, and the first of them fills the item fields, the
 * quantity and the EAN label. linhasDoAcessorio returns the same lines, split at ";", for
 * printing. An 11-field line puts its size into the grid, and one that finds no free cell is named
 * in a single warning.
 */
#include "orders/carrega_grade_Acessorio.h"

#include "form/grid.h"
#include "orders/itemgrid.h"
#include "orders/orderline.h"
#include "platform/vb.h"

namespace {

void fill(MainForm& f, const QStringList& c)
{
    // An 8-field line has no price, suffix or promotion; longer lines hold these at fields 8, 9
    // and 10.
    const bool curta = c.size() == 8;  // no price, week suffix or promotion
    f.txtcodigo.text = modelCode(c.at(7));
    f.txtcor.text = c.at(1);
    f.txtdescricao.text = c.at(3);
    f.txtpreco.text = curta ? QString() : c.at(8);
    f.txtsemana.text = c.at(4);
    // Week " 23 " with suffix "A" gives "23/A"; a blank suffix leaves the week as the file holds
    // it, untrimmed.
    if (!curta && !vb::Trim(c.at(9)).isEmpty())
        f.txtsemana.text = vb::Trim(c.at(4)) + u'/' + vb::Trim(c.at(9));
    f.txtbandeira.text = c.at(5);
    f.TXTPARES.text = c.at(0);
    if (!curta)
        f.txtpromocao.text = c.at(10);
    f.lblbarra.caption = c.at(6);
    // The operator may change the quantity of a single-line item before printing.
    if (c.size() != 11)
        f.TXTPARES.locked = false;
}

bool readable(const QStringList& c)
{
    const auto n = c.size();
    return n == 8 || n == 11 || n == 12 || n == 13;
}

// A line of a length the loader reads, of the item chosen in the list.
bool doItem(const QStringList& c, const QString& item) { return readable(c) && acessorioItem(c) == item; }

QString chosen(const MainForm& f)
{
    return chosenItem(f.cmb_referencia, f.List1.items, [](const QStringList& c) {
        return readable(c) ? std::optional<LineItem>({acessorioKey(c), acessorioItem(c)}) : std::nullopt;
    });
}

}  // namespace

QList<QStringList> linhasDoAcessorio(const MainForm& f)
{
    QList<QStringList> linhas;
    if (vb::Trim(f.cmb_referencia.text).isEmpty() || !splitKey(f.cmb_referencia.text))
        return linhas;
    const QString item = chosen(f);
    for (const QString& line : f.List1.items) {
        const QStringList c = vb::Split(line, QStringLiteral(";"));
        if (doItem(c, item))
            linhas << c;
    }
    return linhas;
}

void carrega_grade_Acessorio(Program& p)
{
    MainForm& f = p.form;
    OCULTA_ITENS(f);
    f.TXTPARES.text.clear();
    f.TXTOCULTAS.text.clear();
    if (vb::Trim(f.cmb_referencia.text).isEmpty())
        return;

    if (!splitKey(f.cmb_referencia.text))
        return;
    const QString item = chosen(f);
    int count = 0;
    QStringList semCelula;
    bool placed = false;
    for (const QString& line : f.List1.items) {
        const QStringList c = vb::Split(line, QStringLiteral(";"));
        const auto n = c.size();
        if (!doItem(c, item))
            continue;
        // Filling from the first line marks it placed, so a first line of 8, 12 or 13 fields is
        // not named in the warning.
        if (count == 0) {
            fill(f, c);
            placed = true;
        }
        // An 11-field line counts as placed only when a free grid cell took its size and quantity.
        if (n == 11) {
            placed = false;
            const int k = firstFreeCell(f);
            if (k >= 0) {
                f.Label7[k].caption = c.at(2);
                f.txtnumero[k].text = c.at(0);
                placed = true;
            }
        }
        if (!placed)
            semCelula << c.at(2);
        ++count;
    }
    warnGridFull(p, semCelula);
}
