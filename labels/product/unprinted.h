#pragma once

#include "barcode/barcodeerror.h"
#include "form/program.h"
#include "labels/toolkit/symbol.h"
#include "platform/errors.h"

#include <QList>
#include <QString>

namespace printrun {

// A label a run leaves out, and why: the order lacks its codes, its quantity cannot be printed,
// its symbol was refused or would encode other digits than those beside it, or the run stopped
// before it. Every filled size that prints nothing is one of these, so the operator knows.
struct UnprintedLabel {
    QString label;   // "tamanho 38", or the item of an accessory label
    QString code;    // the EAN when the order gave one
    QString reason;  // in the operator's words
};
using UnprintedLabels = QList<UnprintedLabel>;

// The reasons, worded once for every path.
namespace why {
// The size caption is no number, so the order's EAN is never looked up for it.
QString sizeNotNumber();
QString noEan();
// An accessory item's EAN is one for the whole item.
QString noItemEan();
QString noMaster();
QString badQuantity(const QString& typed, bool itemTotal);
// A quantity that is not 0 but rounds to no label, such as "0,4".
QString roundsToNoLabel(const QString& typed, bool itemTotal);
// Hidden labels are twice the pairs: the count passes 32767.
QString doubledPastLimit(const QString& typed);
// A size after the "Erro - 1012" stop.
QString afterStop();
// The drawer's own refusal, kept for support after the operator's words.
QString refusedSymbol(const QString& drawerText);
}  // namespace why

// One layout call as a step of its own: a refused code, or one whose symbol would not match the
// digits beside it, is noted in unprinted; any other failure drops the call as tryStep does.
template <class Call>
void layoutCall(UnprintedLabels& unprinted, const QString& label, const QString& code, Call&& call)
{
    tryStep([&] {
        try {
            call();
        } catch (const labels::PrintedDigitsError& e) {
            unprinted.append({label, code, e.description()});
        } catch (const BarcodeError& e) {
            unprinted.append({label, code, why::refusedSymbol(e.description())});
        }
    });
}

// "tamanho 38"
QString sizeLabel(const QString& caption);
// Why a filled size has no codes after ret_codcomplemento has looked up its caption.
QString missingCodesReason(Program& p, const QString& caption);
// After a stop: every filled cell from first on that asks for labels, named as left out.
void noteCellsAfterStop(Program& p, int first, bool doubled, UnprintedLabels& unprinted);

// After the run, one message naming every label left out and why; nothing when none was.
void tellUnprinted(Program& p, const UnprintedLabels& unprinted);

}  // namespace printrun
