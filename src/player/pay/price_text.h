#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace legions {

/// A price given in hundredths as the player reads it, the hundredths only where there are some: 1999 is "$19.99",
/// 600 is "$6", 605 is "$6.05".
std::string priceText(std::string_view symbol, uint32_t hundredths);

}  // namespace legions
