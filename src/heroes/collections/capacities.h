#pragma once

#include "base/text/enum_names.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"

namespace legions {

class PlayerState;

LEGIONS_ENUM(FullType, int, None, FullHero, FullPlayerEquipment, FullHeroEquip, FullHeroMagicWeapon);

/// The places that everybody has, those of the VIP level and the bought ones.
int bagCapacity(const PlayerState& player, E_g_knapsack_expansion bag);

int remainCanGetPlayerEquipmentCnt(const PlayerState& player);

/// The first bag that has no room for its part of the bundle.
FullType IsFullOfCSRewards(const PlayerState& player, const cs_rewards& rewards);

}  // namespace legions
