#pragma once

#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// "UI_Rank" on one board's tab; without it, the power board's.
struct RankOpenParam : OpenData {
    E_g_ranks_type firstShowType_ = E_g_ranks_type::power;

    explicit RankOpenParam(E_g_ranks_type first = E_g_ranks_type::power) : firstShowType_(first) {}
};

}  // namespace legions
