/*
 * Shared steps for every path of the print command: printer set-up and teardown, reason wording,
 * quantity handling, pre-run checks and margin reading. Most calls that can fail go through
 * tryStep, so a failure drops one step rather than the run. A typed quantity goes through
 * labelCount, and quantityReason classifies a bad one. countNotingWhy or noteCellsAfterStop then
 * append to an UnprintedLabels list that tellUnprinted shows once. Margin families pair settings
 * keys with Globals members through member pointers, for readMargins to fill p.g.
 */
#include "labels/product/run_steps.h"

#include "platform/messages.h"
#include "platform/vb.h"
#include "settings/printers.h"
#include "settings/settings.h"


namespace printrun {

namespace {

using Entry = MarginFamily::Entry;
// Each entry pairs a settings key with the Globals member that receives its value; readMargins
// walks the entries in this order.
constexpr Entry kBoxFront[]{{&ini::kMx4045_1, &Globals::margem_caixa_col1},
                            {&ini::kMx4045_2, &Globals::margem_caixa_col2},
                            {&ini::kMx4045, &Globals::margem_caixa_topo}};
constexpr Entry kHidden[]{{&ini::kMargemOculta1, &Globals::margem_oculta_col1},
                          {&ini::kMargemOculta11, &Globals::margem_oculta_col2},
                          {&ini::kMargemOculta2, &Globals::margem_oculta_topo}};
constexpr Entry kPack[]{{&ini::kPackX, &Globals::margem_pack_x}, {&ini::kPackY, &Globals::margem_pack_y}};

}  // namespace

const MarginFamily kBoxFrontMargins{kBoxFront, false};
const MarginFamily kHiddenMargins{kHidden, false};
const MarginFamily kPackMargins{kPack, true};

void onPrinter(Program& p, std::initializer_list<PrinterStep> steps)
{
    for (const PrinterStep& step : steps)
        onPrinter(p, step);
}

PrinterStep millimetres()
{
    return [](Printer& printer) { printer.setScaleMode(ScaleMode::Millimetres); };
}

PrinterStep userPaper()
{
    return [](Printer& printer) { printer.setPaperSize(Printer::kUserPaper); };
}

PrinterStep width(Twips w)
{
    return [w](Printer& printer) { printer.setWidth(w); };
}

PrinterStep height(Twips h)
{
    return [h](Printer& printer) { printer.setHeight(h); };
}

PrinterStep fontName(const QString& name)
{
    return [name](Printer& printer) { printer.setFontName(name); };
}

void selectChosenPrinter(Program& p)
{
    tryStep([&] { define_impressora(p.ws.printers, p.form.CMBPRINTER.text); });
}

bool documentFailed(Program& p)
{
    // Stays false when the printer cannot even be asked, so that failure does not stop the
    // drawing.
    bool failed = false;
    onPrinter(p, [&](Printer& printer) { failed = printer.failed(); });
    return failed;
}

EndedDocument endDocument(Program& p)
{
    EndedDocument d;
    onPrinter(p, [&](Printer& printer) {
        d.whole = printer.endDoc();
        d.printer = printer.deviceName();
        d.reason = printer.failure();
    });
    // Runs after the fields are read, so d.printer names the printer the run used, not the default
    // now made current.
    tryStep([&] { define_impressora(p.ws.printers, p.form.lblprinterdefault.caption); });
    return d;
}

void tellFailedDocument(Program& p, const EndedDocument& d)
{
    // A message only for a document that was not whole; d.whole stays true when endDoc itself
    // could not be called.
    if (!d.whole)
        p.ws.messages.show(QStringLiteral("Não foi possível imprimir na impressora \"%1\": %2\nNenhuma etiqueta foi "
                                          "impressa.")
                               .arg(d.printer, d.reason),
                           mb::OKOnly | mb::Critical);
}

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

namespace {

// The operator's own 0 ("0", "00", "0,0"), not a fraction that rounds to no label ("0,4").
bool typedZero(const QString& typed)
{
    const std::optional<double> v = vb::parseNumber(typed);
    return v && *v == 0;
}

}  // namespace

std::optional<int16_t> labelCount(const QString& typed, bool doubled)
{
    std::optional<int16_t> count;
    // Doubling comes before rounding: "0,4" gives 0 labels alone but 0.8, so 1, when doubled, and
    // "1,5" doubled gives exactly 3.
    tryStep([&] { count = doubled ? vb::CInt(vb::CDbl(typed) * 2) : vb::CInt(typed); });
    return count;
}

QString quantityReason(const QString& typed, bool doubled, bool itemTotal)
{
    const std::optional<int16_t> count = labelCount(typed, doubled);
    if (count && *count > 0)
        return {};
    // A count of 0: "0" or "0,0" is the operator's choice and gives no reason, while "0,4" rounds
    // to 0 and is named.
    if (count && *count == 0)
        return typedZero(typed) ? QString() : why::roundsToNoLabel(vb::Trim(typed), itemTotal);
    // A doubled count out of range from a quantity that is in range: the doubling is the cause.
    if (doubled && !count) {
        // Doubled "20000" makes 40000, past int16, but 20000 alone fits, so the doubling is named.
        // Doubled "-20000" fits alone but is negative, so it falls through to badQuantity.
        const std::optional<int16_t> pairs = labelCount(typed, false);
        if (pairs && *pairs >= 0)
            return why::doubledPastLimit(vb::Trim(typed));
    }
    return why::badQuantity(vb::Trim(typed), itemTotal);
}

std::optional<int16_t> countNotingWhy(UnprintedLabels& unprinted, const QString& label, const QString& code,
                                      const QString& typed, bool doubled, bool itemTotal)
{
    // The count is returned even when a reason was noted: "0,4" gives 0 and "-3" gives -3, so the
    // caller still gets what labelCount made of the text.
    if (const QString reason = quantityReason(typed, doubled, itemTotal); !reason.isEmpty())
        unprinted.append({label, code, reason});
    return labelCount(typed, doubled);
}

bool asksForLabels(const QString& typed, bool doubled)
{
    const std::optional<int16_t> count = labelCount(typed, doubled);
    // True for text that is no number, for any non-zero count including negatives, and for a 0
    // that came from rounding; false only for a typed 0.
    return !count || *count != 0 || !typedZero(typed);
}

QString sizeLabel(const QString& caption)
{
    const QString size = vb::Trim(caption);
    return QStringLiteral("tamanho ") + (size.isEmpty() ? QStringLiteral("(em branco)") : size);
}

QString missingCodesReason(Program& p, const QString& caption)
{
    // Only a numeric caption gets an EAN lookup. With one, a blank lblbarra gives noEan and a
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
        // Blank cells and typed zeros are skipped, matching the cells that would have printed
        // nothing anyway.
        if (!vb::Trim(typed).isEmpty() && asksForLabels(typed, doubled))
            unprinted.append({sizeLabel(f.Label7[i].caption), QString(), why::afterStop()});
    }
}

void tellUnprinted(Program& p, const UnprintedLabels& unprinted)
{
    if (unprinted.isEmpty())
        return;
    QString text = QStringLiteral("Etiquetas não impressas:");
    for (const UnprintedLabel& u : unprinted) {
        // Each entry is one line: the label, then ', código "…"' only when a code was given, then
        // ': ' and the reason.
        text += u'\n' + u.label;
        if (!u.code.isEmpty())
            text += QStringLiteral(", código \"") + u.code + u'"';
        text += QStringLiteral(": ") + u.reason;
    }
    p.ws.messages.show(text, mb::OKOnly | mb::Exclamation);
}

bool orderNumberPresent(Program& p)
{
    if (!vb::Trim(p.form.txtarquivo.text).isEmpty())
        return true;
    p.ws.messages.show(QStringLiteral("O Pedido está em branco, e estas etiquetas levam o número do pedido. Digite o "
                                      "número do Pedido e imprima de novo. Nenhuma etiqueta foi impressa."),
                       mb::OKOnly | mb::Exclamation);
    return false;
}

bool colourAccepted(Program& p, const QString& cor)
{
    if (!vb::Trim(cor).isEmpty())
        return true;
    return p.ws.messages.show(QStringLiteral("O Item está sem COR!, Imprimir mesmo assim"), mb::YesNo | mb::Question) !=
           mb::No;
}

bool logosPresent(Program& p)
{
    if (p.g.tem_logo1 && p.g.tem_logo2)
        return true;
    p.ws.messages.show(QStringLiteral("O Arquivo do Logotipo não foi localizado"), mb::OKOnly | mb::Critical);
    return false;
}

void showSelectItem(Program& p) { p.ws.messages.show(QStringLiteral("Selecione o Item que deseja Imprimir")); }

void showInvalidCode(Program& p) { p.ws.messages.show(QStringLiteral("Código Inválido")); }

void setBrandLetter(Program& p)
{
    p.g.codigo_marca = vb::Left(p.form.LBLMERVALK.caption, 1) == QStringLiteral("O") ? QStringLiteral("O")
                                                                                      : QStringLiteral("K");
}

void readMargins(Program& p, const MarginFamily& family)
{
    Globals& g = p.g;
    // Pack fallbacks go in first, so a key whose text is no number, which leaves its variable
    // untouched, still holds a fallback rather than an older value.
    if (family.presetFallback)
        for (const Entry& e : family.entries)
            g.*e.variable = e.key->printFallback;

    // Starts true: if fileExists itself throws, each key is still read on its own.
    bool fileFound = true;
    const QString path = settingsPath(p.ws.files);
    tryStep([&] { fileFound = p.ws.files.fileExists(path); });
    for (const Entry& e : family.entries) {
        if (!fileFound) {
            // A missing file sets every variable of the family to its fallback, whatever
            // presetFallback says.
            g.*e.variable = e.key->printFallback;
            continue;
        }
        tryStep([&] {
            // The empty default makes an absent key read as blank, so it also falls back.
            const QString value = le_ini(p.ws.profile, path, qs(ini::kMargens), qs(e.key->key), QString());
            // A blank key falls back; text that is no number raises here and leaves the margin.
            g.*e.variable = vb::Trim(value).isEmpty() ? e.key->printFallback : vb::CSng(value);
        });
    }
}

}  // namespace printrun
