/*
 * Finds where an item's next size line goes and warns once when lines find no cell. firstFreeCell
 * scans the cells in order. warnGridFull builds the message, naming at most ten sizes, and keeps
 * what it told in p.g.toldGridFull so that repeated loads of one item stay silent.
 */
#include "orders/itemgrid.h"

#include "platform/vb.h"

int firstFreeCell(const MainForm& form)
{
    for (int k = 0; k < MainForm::kSizeCells; ++k)
        if (vb::Trim(form.Label7[k].caption).isEmpty() && vb::Trim(form.txtnumero[k].text).isEmpty())
            return k;
    return -1;
}

namespace {

// At most ten sizes, then how many more; a blank size is said to be blank.
QString sizeList(const QStringList& sizes)
{
    constexpr int kNamed = 10;
    QStringList named;
    for (int i = 0; i < sizes.size() && i < kNamed; ++i)
        named << (vb::Trim(sizes[i]).isEmpty() ? QStringLiteral("(em branco)") : vb::Trim(sizes[i]));
    QString text = named.join(QStringLiteral(", "));
    // With 13 sizes left out, ten are named and " e mais 3" follows.
    if (sizes.size() > kNamed)
        text += QStringLiteral(" e mais ") + QString::number(sizes.size() - kNamed);
    return text;
}

}  // namespace

void warnGridFull(Program& p, const QStringList& sizesLeftOut)
{
    if (sizesLeftOut.isEmpty()) {
        // Clearing what was told lets the same overflow be shown again after a load that fitted.
        p.g.toldGridFull.reset();
        return;
    }
    const MainForm& f = p.form;
    const QString text =
        QStringLiteral("Erro ao Preencher Dados.. Contate a Pendrova e comunique o Erro no Pedido ") +
        f.txtarquivo.text + QStringLiteral("\n%1 linha(s) do item ficaram fora da grade de %2 tamanhos")
                                .arg(sizesLeftOut.size())
                                .arg(MainForm::kSizeCells) +
        QStringLiteral(", e as etiquetas delas não serão impressas: tamanho ") + sizeList(sizesLeftOut) + u'.';
    // The reference, the order's line count and the text together tell one warning from another.
    const QString told = f.cmb_referencia.text + u'\n' + QString::number(f.List1.listCount()) + u'\n' + text;
    if (p.g.toldGridFull == told)
        return;
    p.g.toldGridFull = told;
    p.ws.messages.show(text, mb::Exclamation);
}
