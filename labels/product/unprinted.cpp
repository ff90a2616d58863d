/*
 * Names the labels a run leaves out and reports them. The why functions hold the operator-facing
 * wording. sizeLabel and missingCodesReason build an entry's label and reason for a size cell.
 * noteCellsAfterStop adds one entry per remaining cell that asks for labels after a stop, and
 * tellUnprinted joins the whole UnprintedLabels list into a single message at the end of the run.
 */
#include "labels/product/unprinted.h"

#include "labels/product/quantities.h"
#include "platform/messages.h"
#include "platform/vb.h"

namespace printrun {

namespace why {

QString sizeNotNumber()
{
    return QStringLiteral("o tamanho não é um número, e o EAN só é procurado para tamanhos numéricos");
}

QString noEan() { return QStringLiteral("o pedido não tem o EAN deste tamanho"); }

QString noItemEan() { return QStringLiteral("o pedido não tem o EAN deste item"); }

QString noMaster() { return QStringLiteral("o pedido não tem o código master deste tamanho"); }

QString badQuantity(const QString& typed, bool itemTotal)
{
    return (itemTotal ? QStringLiteral("o Total de Itens \"%1\"") : QStringLiteral("a quantidade \"%1\"")).arg(typed) +
           QStringLiteral(" não é um número inteiro de 0 a 32767");
}

QString roundsToNoLabel(const QString& typed, bool itemTotal)
{
    const QString what = itemTotal ? QStringLiteral("o Total de Itens \"%1\" arredondado")
                                   : QStringLiteral("a quantidade \"%1\" arredondada");
    return what.arg(typed) + QStringLiteral(" dá 0 etiquetas");
}

QString doubledPastLimit(const QString& typed)
{
    return QStringLiteral("a quantidade \"%1\" dá mais de 32767 etiquetas ocultas (duas por par)").arg(typed);
}

QString afterStop() { return QStringLiteral("a impressão parou antes deste tamanho (Erro - 1012)"); }

QString refusedSymbol(const QString& drawerText)
{
    return QStringLiteral("o código de barras não pôde ser gerado (%1)").arg(drawerText);
}

}  // namespace why

QString sizeLabel(const QString& caption)
{
    const QString size = vb::Trim(caption);
    // Trimmed first, so an all-space caption reads "tamanho (em branco)".
    return QStringLiteral("tamanho ") + (size.isEmpty() ? QStringLiteral("(em branco)") : size);
}

QString missingCodesReason(Program& p, const QString& caption)
{
    // Only a numeric caption gets an EAN lookup. Given one, a blank lblbarra gives noEan and a
    // filled one gives noMaster.
    if (!vb::parseNumber(caption))
        return why::sizeNotNumber();
    return vb::Trim(p.form.lblbarra.caption).isEmpty() ? why::noEan() : why::noMaster();
}

void noteCellsAfterStop(Program& p, int first, bool doubled, UnprintedLabels& unprinted)
{
    MainForm& f = p.form;
    for (int i = first; i < MainForm::kSizeCells; ++i) {
        const QString typed = f.txtnumero[i].text;
        // Blank cells and typed zeros are skipped; "0,4" or text that is no number is still named,
        // since it asks for labels.
        if (!vb::Trim(typed).isEmpty() && asksForLabels(typed, doubled))
            unprinted.append({sizeLabel(f.Label7[i].caption), QString(), why::afterStop()});
    }
}

void tellUnprinted(Program& p, const UnprintedLabels& unprinted)
{
    // An empty list shows no message at all.
    if (unprinted.isEmpty())
        return;
    QString text = QStringLiteral("Etiquetas não impressas:");
    for (const UnprintedLabel& u : unprinted) {
        text += u'\n' + u.label;
        if (!u.code.isEmpty())
            text += QStringLiteral(", código \"") + u.code + u'"';
        text += QStringLiteral(": ") + u.reason;
    }
    p.ws.messages.show(text, mb::OKOnly | mb::Exclamation);
}

}  // namespace printrun
