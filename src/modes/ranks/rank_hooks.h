#pragma once

#include "base/events/hook.h"
#include "protocol/messages/login.h"

namespace legions::RankHooks {

/// Opens the window of another player, found on a leaderboard or the duels' ranks.
LEGIONS_HOOK(openPlayer, void(const cs_player_info& player));

}  // namespace legions::RankHooks
