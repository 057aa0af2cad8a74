#pragma once

#include <string>

#include "base/events/hook.h"
#include "protocol/enums.h"
#include "resources/updates/resource_check_result.h"

/// What scene changes need of the features, grouped by who fills it.
namespace legions::FlowHooks {

// The player's state.

/// A player without a name has yet to fight the first battle and create a role.
inline constinit Hook<bool()> playerHasNoName;
inline constinit Hook<uint8_t()> cityId;
inline constinit Hook<bool()> isDaytime;
inline constinit Hook<void(const std::string& name, uint8_t roleInfoId, std::function<void(cs_error)> answered)>
    createRole;

// The town and the world map.

/// The room exists and holds the player's own avatar. While this is unfilled there is no town to load.
inline constinit Hook<bool()> townHasAvatar;
inline constinit Hook<void()> playTownAmbience;
inline constinit Hook<bool()> worldMapPresent;
/// Builds the world map in the scene that has just been loaded.
inline constinit Hook<void(bool isSiegeCombat)> initializeWorldMap;

// Others.

inline constinit Hook<void()> refreshArenaRivals;
/// The player has asked not to be reminded of today's activities.
inline constinit Hook<bool()> isTodayHint;
/// While this is unfilled the resources count as current.
inline constinit Hook<void(std::function<void(ResourceCheckResult)> reported)> checkResources;

}  // namespace legions::FlowHooks
