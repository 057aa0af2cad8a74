#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "modes/competition/competition.h"
#include "protocol/messages/story.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The two camps of a decisive war, whose members "UI_Rank" ranks by their scores.
struct RankCampsOfWar {
    struct Camp {
        uint8_t id = 0;
        std::string nameKey;
    };
    uint8_t jueZhanId = 0;
    std::array<Camp, 2> camps;
    /// The player's own camp, whose tab shows his standing and score; 0 for none.
    uint8_t ownCamp = 0;
    uint32_t ownScore = 0;
};

/// "UI_Rank" on one board's tab; without it, the power board's. With the camps of a war, a tab for each camp instead,
/// the first camp's first.
struct RankOpenParam : OpenData {
    E_g_ranks_type firstShowType_ = E_g_ranks_type::power;
    std::optional<RankCampsOfWar> jueZhan;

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
