#pragma once

#include <vector>

#include "base/events/event.h"
#include "base/events/hook.h"
#include "engine/object/ref.h"
#include "protocol/enums.h"
#include "protocol/records_fwd.h"

namespace legions {

class RoomDu;

/// What the town and its main screen ask of other features. See docs/town.md.
namespace TownHooks {

/// The seconds for which the mystic shop stays. When a new one arrives, the shop raises the event, and the town places
/// the merchant.
inline constinit Hook<uint32_t()> mysticShopRemaining;
inline Event<> eventMysticShopArrived;

/// The NPC of the player's alliance talk task; 0 for none.
inline constinit Hook<uint16_t()> allianceTalkNpc;

/// Lists the characters under a tap on a player. While this is unfilled, taps pass through players.
inline constinit Hook<void(const std::vector<Ref<RoomDu>>& hittedRoomDus)> showPlayerList;

/// Opens the social window on its tab of mails.
inline constinit Hook<void()> openMails;

/// Whether the decisive war is open, so that its double points are announced.
inline constinit Hook<bool()> isJueZhanOpen;

// The paid cards. Their icons are hidden while these are unfilled.
inline constinit Hook<bool()> isMonthCard;
inline constinit Hook<bool()> isBuyPerpetualCard;
inline Event<> eventCardUpdate;

// Duels. The challenge state raises the events and fills the hooks.
inline Event<const cs_player_id&> eventChallengeRequest;
inline Event<const cs_challenge_response&> eventChallengeResponse;
inline constinit Hook<void(uint32_t challengerId, bool accept, std::function<void(cs_error)> answered)>
    ResponseChallenge;
inline constinit Hook<void(std::function<void()> resultReported)> startChallenge;

}  // namespace TownHooks
}  // namespace legions
