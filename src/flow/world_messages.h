#pragma once

#include "base/events/hook.h"
#include "protocol/records_fwd.h"

/// Where the server's announcements go. Each display fills its hook, and does nothing while it is not there.
namespace legions::WorldMessages {

inline constinit Hook<void(const cs_world_msg&, float waitSeconds)> toMarquee;
inline constinit Hook<void(const cs_world_msg&)> toBarrage;
inline constinit Hook<void(const cs_world_msg&)> toChat;
/// A draw of the luck round. Its values are the player's name and the reward's type, id and count.
inline constinit Hook<void(const cs_world_msg&)> toLuckRound;
/// The marquee's place: under the town's bars, or high, clear of the field, in a battle.
inline constinit Hook<void()> moveToCenter;
inline constinit Hook<void()> moveToTop;
/// A draw of the turnplate, which rebuilds the message in place and puts it on the marquee itself.
inline constinit Hook<void(cs_world_msg&)> toTurnplate;

}  // namespace legions::WorldMessages
