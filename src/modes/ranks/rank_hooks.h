#pragma once

#include "base/events/hook.h"
#include "protocol/messages/login.h"

namespace legions::RankHooks {

/// Opens the window of another player, found on a leaderboard or the duels' ranks.
LEGIONS_HOOK(openPlayer, void(const cs_player_info& player));
/// The guid of the player's own alliance, so that the alliances' board shows its place; 0 for none, as unfilled.
LEGIONS_HOOK(ownAllianceGuid, uint32_t());

}  // namespace legions::RankHooks
