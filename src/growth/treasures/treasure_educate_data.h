#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

/// The open record of "UI_HeroTreasureEducate": a hero, the slot of the treasure shown, and the page first shown.
namespace legions::UI_HeroTreasureEducate {

struct Data : OpenData {
    Data() = default;
    Data(HeroPtr hero, E_g_hero_magic_weapon_slot slot, E_g_function tab)
        : HeroState(std::move(hero)), SelectEquip(slot), SelectTab(tab) {}

    HeroPtr HeroState;
    /// Rewritten as the player steps between the treasures.
    E_g_hero_magic_weapon_slot SelectEquip = E_g_hero_magic_weapon_slot::slot1;
    E_g_function SelectTab = E_g_function::hero_treasure_promote;
};

}  // namespace legions::UI_HeroTreasureEducate
