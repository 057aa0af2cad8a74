#pragma once

#include <cstdint>

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_HeroComment" on a hero's board.
struct HeroCommentData : OpenData {
    uint16_t heroTemplateId = 0;
};

}  // namespace legions
