#pragma once

// Breaking heroes down, as the recycle window and the skill tower's resolve window do.

#include <functional>
#include <string>
#include <vector>

#include "heroes/heroes_fwd.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/rewards.h"

namespace legions::HeroRecycling {

/// The automatic choice of a hero under the switches that begin with `keyPrefix`: the hero may be given up, its
/// rarity's and its type's switches are on, and the switch for educated heroes is on unless it is not educated.
bool isAutoChosen(const HeroState& hero, const std::string& keyPrefix);

/// Merges the bundle, drops what is empty and shows it; OK runs `recycle`. An empty bundle opens nothing.
void preview(const cs_rewards& rewards, std::function<void()> recycle);

/// Checks, warns about precious and educated heroes, and asks the server to break them down into `yield`. The loot is
/// shown, then `done` runs; a refusal, a declined warning or an error answer only lowers the waiting screen.
void recycle(const std::vector<HeroPtr>& heroes, cs_hero_disintegrate_type yield, std::function<void()> done);

}  // namespace legions::HeroRecycling
