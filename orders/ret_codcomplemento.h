#pragma once

#include "form/program.h"

#include <QString>

// Puts the EAN-13 (check digit added to a 12-digit code) and the master code of one size of the
// current item into lblbarra and lblmaster; both stay empty when no line of the order fits. The
// size "0" (also "00", "0,0") looks among accessory lines, which carry no size, except in a
// box-front order, whose lines all carry theirs. vez picks among lines of one size: 0 the first,
// 1 the second..., as the grid gives each of them a cell of its own.
void ret_codcomplemento(Program& p, const QString& m_numero, int vez = 0);

// How many cells before this one have the same size caption: the vez of its own line.
int vezDoTamanho(const MainForm& f, int celula);
