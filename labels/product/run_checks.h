#pragma once

#include "form/program.h"

#include <QString>

namespace printrun {

// The checks a run makes before it prints, each telling the operator when it fails, and the brand
// letter it sets.

// The colour question for a blank colour; false when the operator answers No.
bool colourAccepted(Program& p, const QString& cor);
// Both brand logos loaded at start-up; otherwise the logo message.
bool logosPresent(Program& p);
void showSelectItem(Program& p);
void showInvalidCode(Program& p);

// The carton and the order header print the number in "Pedido"; one blanked after the load would
// leave them with "Pedido:" alone. False, after saying so, when it is blank.
bool orderNumberPresent(Program& p);

// codigo_marca from the first character of LBLMERVALK: "O" only for "O".
void setBrandLetter(Program& p);

}  // namespace printrun
