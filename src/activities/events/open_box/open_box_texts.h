#pragma once

#include <cstdint>
#include <string>

namespace legions::OpenBoxTexts {

/// "{name} ×{count}" as the pay box's lists write a prize: the name in its rarity's colour. Markup.
std::string prize(uint8_t rewardType, uint32_t rewardId, uint32_t count);

}  // namespace legions::OpenBoxTexts
