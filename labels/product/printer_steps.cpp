/*
 * Printer operations for a print run, each wrapped in tryStep so a failing call is dropped and the
 * run goes on. The step factories return closures that copy their value and act on whichever
 * printer is current when run. selectChosenPrinter switches printer before set-up. endDocument
 * closes the document, records its outcome and switches back, for tellFailedDocument to report.
 */
#include "labels/product/printer_steps.h"

#include "platform/messages.h"
#include "settings/printers.h"

namespace printrun {

void onPrinter(Program& p, std::initializer_list<PrinterStep> steps)
{
    // One onPrinter call per step, so a refused step does not skip those after it.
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
    // Runs after the fields are read, so d.printer names the run's printer and not the default.
    tryStep([&] { define_impressora(p.ws.printers, p.form.lblprinterdefault.caption); });
    return d;
}

void tellFailedDocument(Program& p, const EndedDocument& d)
{
    if (!d.whole)
        p.ws.messages.show(QStringLiteral("Não foi possível imprimir na impressora \"%1\": %2\nNenhuma etiqueta foi "
                                          "impressa.")
                               .arg(d.printer, d.reason),
                           mb::OKOnly | mb::Critical);
}

}  // namespace printrun
