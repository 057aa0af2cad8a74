/*
 * Works in integers alone, so no rounding slips in; the two-digit padding keeps 605 from reading
 * as 6.5.
 */
#include "player/pay/price_text.h"

#include <fmt/format.h>

namespace legions {

std::string priceText(std::string_view symbol, uint32_t hundredths) {
    if (hundredths % 100 == 0) return fmt::format("{}{}", symbol, hundredths / 100);
    return fmt::format("{}{}.{:02}", symbol, hundredths / 100, hundredths % 100);
}

}  // namespace legions
