#pragma once

#include <functional>
#include <string>

#include "base/events/hook.h"
#include "player/state/outcome.h"
#include "protocol/enums.h"
#include "protocol/records_fwd.h"

namespace legions {

/// What the social windows ask of the features that come after them: duels and alliances. A button whose hook is
/// unfilled does not show.
namespace SocialHooks {

/// Whether the player is in an alliance, whose channel he may then read and write. Unfilled, he is in none.
LEGIONS_HOOK(hasAlliance, bool());
/// Whether the player has joined a side of the hegemony while its season is open, so that its channel shows.
LEGIONS_HOOK(inHegemony, bool());

/// Invites the other into the player's alliance; a refusal of its checks or of the server is told in its words.
LEGIONS_HOOK(allianceInvite, void(const cs_player_info& target, Answer answered));

/// Joins the alliance boss's team that a chat link names and opens its window, or tells why it cannot.
LEGIONS_HOOK(joinBossTeam, void(uint32_t teamId));
/// Opens the alliance's red packets.
LEGIONS_HOOK(openRedPacket, void());
/// Whether the window of an alliance boss's team is open, over which no replay may start.
LEGIONS_HOOK(isBossTeamShown, bool());

}  // namespace SocialHooks
}  // namespace legions
