#pragma once

#include "platform/units.h"

namespace printrun {

// The pages of the runs: one row of labels 158.75 mm wide; the carton page is square.
inline constexpr Twips kRowWidth{9000};
inline constexpr Twips kBoxFrontHeight{2660};
inline constexpr Twips k40x20Height{1200};
inline constexpr Twips kCartonHeight{9000};
// The one-across stock is 40 mm high: 2268 twips, the nearest whole number.
inline constexpr Twips k100x40Height{2268};

}  // namespace printrun
