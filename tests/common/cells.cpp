#include "tests/common/cells.h"

#include <algorithm>

// The cell is bounded by the rules nearest the middle of its letters on each side. Across, the
// text lies between the inner sides of the upright ones; down, the body of its letters (from a
// fifth to seven tenths of its line: the line's leading and descent may touch a rule, as a
// capital's stem may not) lies between the horizontal ones.
QString outOfCell(const QRectF& text, const QVector<QRectF>& rules, double eps)
{
    const double top = text.top() + 0.2 * text.height(), bottom = text.top() + 0.7 * text.height();
    const double midX = text.center().x(), midY = (top + bottom) / 2;
    double left = -1e9, right = 1e9, above = -1e9, below = 1e9;
    for (const QRectF& r : rules) {
        const bool upright = r.height() > r.width();
        if (upright && r.top() <= midY && r.bottom() >= midY) {
            if (r.center().x() <= midX)
                left = std::max(left, r.right());
            else
                right = std::min(right, r.left());
        } else if (!upright && r.left() <= midX && r.right() >= midX) {
            if (r.center().y() <= midY)
                above = std::max(above, r.bottom());
            else
                below = std::min(below, r.top());
        }
    }
    if (text.left() < left - eps || text.right() > right + eps)
        return QStringLiteral("out of its cell across (%1 to %2 mm)").arg(left, 0, 'f', 1).arg(right, 0, 'f', 1);
    if (top < above - eps || bottom > below + eps)
        return QStringLiteral("over a rule of its cell (its letters %1 to %2 mm down, the cell %3 to %4 mm)")
            .arg(top, 0, 'f', 1)
            .arg(bottom, 0, 'f', 1)
            .arg(above, 0, 'f', 1)
            .arg(below, 0, 'f', 1);
    return {};
}
