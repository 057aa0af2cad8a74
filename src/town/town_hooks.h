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
LEGIONS_HOOK(mysticShopRemaining, uint32_t());
inline Event<> eventNewMysticShopItems;

/// The NPC of the player's alliance talk task; 0 for none.
LEGIONS_HOOK(allianceTalkNpc, uint16_t());

/// Lists the characters under a tap on a player. While this is unfilled, taps pass through players.
LEGIONS_HOOK(showPlayerList, void(const std::vector<Ref<RoomDu>>& hittedRoomDus));

/// Opens the social window on its tab of mails.
LEGIONS_HOOK(openMails, void());

/// Whether the decisive war is open, so that its double points are announced.
LEGIONS_HOOK(isDecisiveWarOpen, bool());

/// Whether the events' window has a running activity to show; its button is hidden while this is unfilled.
LEGIONS_HOOK(hasEventsToShow, bool());

// The paid cards. Their icons are hidden while these are unfilled.
LEGIONS_HOOK(isMonthCard, bool());
LEGIONS_HOOK(isBuyPerpetualCard, bool());
inline Event<> eventCardUpdate;

}  // namespace TownHooks
}  // namespace legions
