#pragma once

#include "form/program.h"
#include "platform/errors.h"

#include <QString>
#include <functional>
#include <initializer_list>

// The printer steps the paths of the print command share. Each goes on past a failing step, as the
// command does: a printer, settings or conversion error drops that one step.
namespace printrun {

// One operation on the printer that is current at that moment.
template <class Op>
void onPrinter(Program& p, Op&& op)
{
    tryStep([&] { op(p.ws.printers.current()); });
}

// Page set-up steps, each dropped on its own when the printer refuses it.
using PrinterStep = std::function<void(Printer&)>;
void onPrinter(Program& p, std::initializer_list<PrinterStep> steps);
PrinterStep millimetres();
PrinterStep userPaper();
PrinterStep width(Twips w);
PrinterStep height(Twips h);
PrinterStep fontName(const QString& name);

// Makes the printer named in CMBPRINTER current; when none has that name the current one stays.
void selectChosenPrinter(Program& p);
// The document on the current printer has failed (it could not be opened, written or handed
// over): the run stops drawing, and the run's end tells the operator.
bool documentFailed(Program& p);
// Ends the print document (a failed one's incomplete output is thrown away) and makes the
// default printer (lblprinterdefault) current again; whether the document was whole, and if not
// on which printer and why. PrintRun ends every run through these two.
struct EndedDocument {
    bool whole = true;
    QString printer, reason;
};
EndedDocument endDocument(Program& p);
// A document that failed: a message names the printer and the reason.
void tellFailedDocument(Program& p, const EndedDocument& d);

}  // namespace printrun
