#pragma once

#include <cstdint>
#include <memory>

#include "modes/competition/competition.h"
#include "ui/windows/open_data.h"

namespace legions {

/// "UI_Champion_JoinAndDetails" on a tournament; without a brief, on the player's own.
struct JoinAndDetailsOption : OpenData {
    std::shared_ptr<const CompetitionBrief> _competitionBrief;

    explicit JoinAndDetailsOption(std::shared_ptr<const CompetitionBrief> brief = nullptr)
        : _competitionBrief(std::move(brief)) {}
};

/// "UI_Champion_Rank_Reward": the brackets of a template, the one of the player's rank marked.
struct ChampionRankRewardOption : OpenData {
    /// 0 while the player holds no rank.
    uint32_t CurRank = 0;
    uint32_t TempID = 0;

    explicit ChampionRankRewardOption(uint32_t rank = 0, uint32_t templateId = 0) : CurRank(rank), TempID(templateId) {}
};

/// Opens the hub on the player's running tournament when there is one, else the hall.
void openChampion();

}  // namespace legions
