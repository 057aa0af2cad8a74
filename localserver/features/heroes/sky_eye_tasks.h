#pragma once

#include <cstdint>
#include <span>

#include "base/text/enum_names.h"
#include "localserver/world/player.h"

namespace legions::localserver {

/// The deeds that a hero's sky eye waits for, beside his level and stage.
LEGIONS_ENUM(SkyEyeDeed, int, duel, exploration);

/// Counts one more of the deed for each of these heroes of the player whose eye is still shut, and tells him. A guid
/// that names none of his heroes (a public hero of the duels, an empty place) counts for nothing.
void countSkyEyeDeed(Player& player, std::span<const uint64_t> heroes, SkyEyeDeed deed);

}  // namespace legions::localserver
