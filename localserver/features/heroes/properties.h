#pragma once

// A hero's battle properties and power on the server, summed as the owner's client sums them.

#include <span>

#include "localserver/feature.h"
#include "tables/rules/property_map.h"

namespace legions::localserver {

/// With what the hero wears, the player's bonuses and the bonds of `lineUp`, the templates of its line-up.
PropertyMap propertiesOf(const Player& player, const cs_hero& hero, std::span<const uint16_t> lineUp);
/// Over those properties.
uint32_t powerOf(const cs_hero& hero, const PropertyMap& properties);

}  // namespace legions::localserver
