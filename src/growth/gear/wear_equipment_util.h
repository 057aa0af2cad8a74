#pragma once

#include "growth/gear/hero_equip_wear_options.h"
#include "growth/treasures/hero_treasure_wear_options.h"

namespace legions {

/// Choosing what a hero wears in one slot, and putting on or taking off one piece: the check, the request under the
/// waiting screen, the sound and the change of power.
namespace WearEquipmentUtil {

UI_HeroEquipWear::Options GetEquipOptions(const HeroPtr& hero, E_g_hero_equip_type slot);
UI_HeroTreasureWear::Options GetTreasureOptions(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot);
/// The chosen piece is worn once the list has closed.
void OpenWearEquip(const HeroPtr& hero, E_g_hero_equip_type slot);
void OpenWearTreasure(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot);

void WearEquip(const HeroPtr& hero, const EquipPtr& equip);
void WearTreasure(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot, const TreasurePtr& treasure);
/// The server takes off a piece that its wearer sends again.
void DemountEquip(const HeroPtr& hero, const EquipPtr& equip);
void DemountTreasure(const HeroPtr& hero, const TreasurePtr& treasure);

}  // namespace WearEquipmentUtil
}  // namespace legions
