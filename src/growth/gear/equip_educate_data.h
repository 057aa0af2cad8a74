#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

/// The open record of "UI_HeroEquipEducate": a hero, the slot of the piece shown, and the tab first shown.
namespace legions::UI_HeroEquipEducate {

struct Data : OpenData {
    Data() = default;
    Data(HeroPtr hero, E_g_hero_equip_type slot, E_g_function tab)
        : HeroState(std::move(hero)), SelectedEquip(slot), SelectTab(tab) {}

    HeroPtr HeroState;
    /// Rewritten as the player steps between the pieces.
    E_g_hero_equip_type SelectedEquip{};
    E_g_function SelectTab = E_g_function::hero_equip_intensify;
};

}  // namespace legions::UI_HeroEquipEducate
