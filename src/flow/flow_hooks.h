#pragma once

#include <string>

#include "base/events/hook.h"
#include "core/refusals/refusal.h"
#include "protocol/enums.h"
#include "resources/updates/resource_check_result.h"

/// What scene changes need of the features, grouped by who fills it.
namespace legions::FlowHooks {

// The player's state.

/// A player without a name has yet to fight the first battle and create a role.
LEGIONS_HOOK(playerHasNoName, bool());
LEGIONS_HOOK(cityId, uint8_t());
LEGIONS_HOOK(isDaytime, bool());
LEGIONS_HOOK(createRole,
             void(const std::string& name, uint8_t roleInfoId, std::function<void(const Verdict&)> answered));

// The town and the world map.

/// The room exists and holds the player's own avatar. While this is unfilled there is no town to load.
LEGIONS_HOOK(townHasAvatar, bool());
LEGIONS_HOOK(playTownAmbience, void());
LEGIONS_HOOK(worldMapPresent, bool());
/// Builds the world map in the scene that has just been loaded.
LEGIONS_HOOK(initializeWorldMap, void(bool isSiegeCombat));

// Others.

LEGIONS_HOOK(refreshArenaRivals, void());
/// The player has asked not to be reminded of today's activities.
LEGIONS_HOOK(isTodayHint, bool());
/// While this is unfilled the resources count as current.
LEGIONS_HOOK(checkResources, void(std::function<void(ResourceCheckResult)> reported));

}  // namespace legions::FlowHooks
