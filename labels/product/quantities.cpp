#include "labels/product/quantities.h"

#include "platform/vb.h"

namespace printrun {

namespace {

// The operator's own 0 ("0", "00", "0,0"), not a fraction that rounds to no label ("0,4").
bool typedZero(const QString& typed)
{
    const std::optional<double> v = vb::parseNumber(typed);
    return v && *v == 0;
}

}  // namespace

std::optional<int16_t> labelCount(const QString& typed, bool doubled)
{
    std::optional<int16_t> count;
    tryStep([&] { count = doubled ? vb::CInt(vb::CDbl(typed) * 2) : vb::CInt(typed); });
    return count;
}

QString quantityReason(const QString& typed, bool doubled, bool itemTotal)
{
    const std::optional<int16_t> count = labelCount(typed, doubled);
    if (count && *count > 0)
        return {};
    if (count && *count == 0)
        return typedZero(typed) ? QString() : why::roundsToNoLabel(vb::Trim(typed), itemTotal);
    // A doubled count out of range from a quantity that is in range: the doubling is the cause.
    if (doubled && !count) {
        const std::optional<int16_t> pairs = labelCount(typed, false);
        if (pairs && *pairs >= 0)
            return why::doubledPastLimit(vb::Trim(typed));
    }
    return why::badQuantity(vb::Trim(typed), itemTotal);
}

std::optional<int16_t> countNotingWhy(UnprintedLabels& unprinted, const QString& label, const QString& code,
                                      const QString& typed, bool doubled, bool itemTotal)
{
    if (const QString reason = quantityReason(typed, doubled, itemTotal); !reason.isEmpty())
        unprinted.append({label, code, reason});
    return labelCount(typed, doubled);
}

bool asksForLabels(const QString& typed, bool doubled)
{
    const std::optional<int16_t> count = labelCount(typed, doubled);
    return !count || *count != 0 || !typedZero(typed);
}

}  // namespace printrun
