#pragma once

#include <functional>

#include "base/events/hook.h"
#include "player/state/outcome.h"
#include "protocol/messages/decisive_war.h"
#include "protocol/messages/login.h"

namespace legions::RankHooks {

/// Opens the window of another player, found on a leaderboard or the duels' ranks.
LEGIONS_HOOK(openPlayer, void(const cs_player_info& player));
/// The guid of the player's own alliance, so that the alliances' board shows its place; 0 for none, as unfilled.
LEGIONS_HOOK(ownAllianceGuid, uint32_t());

/// Asks a page of the ranks of a decisive war's camp.
LEGIONS_HOOK(decisiveWarRanks,
             void(uint8_t jueZhanId, uint8_t campId, uint8_t page, VerdictWith<cs_jueZhan_rank> done));

}  // namespace legions::RankHooks
