#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

// Where a text of a carton label (mm) leaves the cell the rules draw around it, or empty: across,
// its whole width between the upright rules nearest the middle of its letters; down, the body of
// its letters between the horizontal ones. `eps` (mm) is what it may pass a rule by.
QString outOfCell(const QRectF& text, const QVector<QRectF>& rules, double eps = 0.01);
