#pragma once

#include "form/program.h"

// What the box-front and accessory loaders share about the size grid.

// The first size cell that holds neither a size nor a quantity, or -1 when all 14 are taken. A line
// with a blank size still takes its cell, so the next line cannot write over it.
int firstFreeCell(const MainForm& form);
// After an item load: the warning that some of the item's lines found no free cell, naming the
// order as typed, how many lines were left out and their sizes. Told once, not again at the loads
// of the same item that the moves through the order fields bring; a load that leaves nothing out
// says nothing.
void warnGridFull(Program& p, const QStringList& sizesLeftOut);
