#pragma once

#include "base/events/hook.h"
#include "protocol/records_fwd.h"

/// Where the server's announcements go. Each display fills its hook, and does nothing while it is not there.
namespace legions::WorldMessages {

LEGIONS_HOOK(toMarquee, void(const cs_world_msg&, float waitSeconds));
LEGIONS_HOOK(toBarrage, void(const cs_world_msg&));
LEGIONS_HOOK(toChat, void(const cs_world_msg&));
/// A draw of the luck round. Its values are the player's name and the reward's type, id and count.
LEGIONS_HOOK(toLuckRound, void(const cs_world_msg&));
/// A draw of the turnplate, which rebuilds the message in place and puts it on the marquee itself.
LEGIONS_HOOK(toTurnplate, void(cs_world_msg&));

}  // namespace legions::WorldMessages
