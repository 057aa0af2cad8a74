#pragma once

#include <cstdint>

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_TimedGift" at the gift of that hero; with none, at the timed gifts of the purchase limitation.
struct TimedGiftData : OpenData {
    uint32_t heroId = 0;

    explicit TimedGiftData(uint32_t hero = 0) : heroId(hero) {}
};

}  // namespace legions
