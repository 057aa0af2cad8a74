#pragma once

#include "base/events/hook.h"
#include "protocol/messages/login.h"

namespace legions::PvpHooks {

/// Opens the window of another player, found on a list of the duels.
LEGIONS_HOOK(openPlayer, void(const cs_player_info& player));

}  // namespace legions::PvpHooks
