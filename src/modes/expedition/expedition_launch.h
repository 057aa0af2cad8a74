#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/rewards/listing_rwd.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/story.h"
#include "ui/windows/open_data.h"

namespace legions {

class ExpeditionState;

/// What an expedition battle's formation shows beyond the heroes: what is left of both sides.
struct ExpeditionSides {
    /// By place; what is left of the player's hero there, none for a fresh one.
    std::vector<std::optional<cs_expedition_player_hero>> localExpedition;
    cs_battle_player_info remoteExpedition;
};

/// Enters the formation screen of the level to fight, with the run's line-up and the rival's side.
void launchExpedition(const ExpeditionState& expedition);

/// Opens "UI_Expedition_FinalBox": the rewards of a level, or without a list those of the final box.
struct ExpeditionFinalBoxData : OpenData {
    std::optional<std::vector<ListingRwd>> list;

    ExpeditionFinalBoxData() = default;
    explicit ExpeditionFinalBoxData(std::vector<ListingRwd> rewards) : list(std::move(rewards)) {}
};

/// Opens "UI_Expedition_BattleResult" over the battle that has just ended.
struct ExpeditionResultData : OpenData {
    std::string expendTimer;
    cs_battle_result result;
    std::function<void()> event_CloseCb;
};

}  // namespace legions
