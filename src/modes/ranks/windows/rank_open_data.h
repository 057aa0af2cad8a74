#pragma once

#include <map>

#include "modes/competition/competition.h"
#include "protocol/messages/story.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// "UI_Rank" on one board's tab; without it, the power board's.
struct RankOpenParam : OpenData {
    E_g_ranks_type firstShowType_ = E_g_ranks_type::power;

    explicit RankOpenParam(E_g_ranks_type first = E_g_ranks_type::power) : firstShowType_(first) {}
};

/// "UI_SmallRank" on the first page of a board.
struct SmallRankParam : OpenData {
    E_g_ranks_type showType = E_g_ranks_type::climb;

    explicit SmallRankParam(E_g_ranks_type type = E_g_ranks_type::climb) : showType(type) {}
};

/// "UI_SmallRank" on the best of one difficulty of a trial.
struct TrialRanksParam : OpenData {
    cs_trial_ranks ranks;
};

/// "UI_SmallRank" on a tournament's ranked entrants.
struct ChampionRankParam : OpenData {
    std::map<uint32_t, CompetitionPlayerPtr> rankData;
};

}  // namespace legions
