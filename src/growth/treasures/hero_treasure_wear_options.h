#pragma once

#include "growth/gear/ui_equipment_wear.h"

namespace legions::UI_HeroTreasureWear {

/// The treasure list of "UI_HeroEquipWear": what fits one slot of the hero, or in multiple mode what `Filter` takes.
struct Options : UI_EquipmentWear::BaseOptions {
    E_g_hero_magic_weapon_slot TreasureSlot{};
    std::function<bool(const HeroMagicWeaponState&)> Filter;
};

}  // namespace legions::UI_HeroTreasureWear
