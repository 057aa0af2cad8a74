#pragma once

#include "growth/gear/ui_equipment_wear.h"

namespace legions::UI_HeroEquipWear {

/// The equipment list of "UI_HeroEquipWear": what fits one slot of the hero, or in multiple mode what `Filter` takes.
struct Options : UI_EquipmentWear::BaseOptions {
    E_g_hero_equip_type EquipType{};
    std::function<bool(const HeroEquipState&)> Filter;
};

}  // namespace legions::UI_HeroEquipWear
