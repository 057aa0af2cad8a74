#pragma once

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_DrawCard": the royal and the limited pool, or the standing one.
struct DrawCardData : OpenData {
    bool isDiamondReal = false;
};

}  // namespace legions
