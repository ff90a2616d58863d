#pragma once

// One carton order printed twice, its lines in two orders: what a carton offers, prints and names
// must not hang on the order of its lines. Only what the program leaves to the first line is
// allowed to differ: of two lines of one volume (same volume and count) the earlier prints, so the
// pages and names of such a volume are not compared.

#include "tests/generative/orderfiles.h"
#include "tests/generative/orderrun.h"

#include <QVector>

namespace generated {

// The differences between the two runs, item by item (matched by code, description and colour):
// the volumes offered, the pages printed (volume text, pack code, QR) and the lines of the lists of
// labels left out, each compared as a whole, in any order.
QVector<Finding> compareOrders(const OrderFile& order, const Recorded& recorded, const OrderFile& twin,
                               const Recorded& twinRecorded);

}  // namespace generated
