#pragma once

#include "form/program.h"

// Shows the accessory item chosen in cmb_referencia: its fields, its quantity in TXTPARES and its
// EAN in lblbarra, from the first of its lines. Lines of 11 fields also put their sizes into the
// grid, which stays hidden.
void carrega_grade_Acessorio(Program& p);

// The lines of the accessory item chosen in cmb_referencia, as the loader matches them, split at
// ";", in list order: the first is the one the window shows and the label prints.
QList<QStringList> linhasDoAcessorio(const MainForm& f);
