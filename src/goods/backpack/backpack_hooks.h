#pragma once

#include "base/events/hook.h"
#include "heroes/heroes_fwd.h"
#include "tables/enums.h"

namespace legions {

class IComItemInfo;
class Node;

/// What the backpack asks of the features that use its things.
namespace BackpackHooks {

/// The heroes of the player's legion, in their order; a test may fill it with others.
LEGIONS_HOOK(OnLegionHeros, std::vector<HeroPtr>());

/// Open "UI_HeroEducate", "UI_HeroEquipEducate" and "UI_HeroTreasureEducate" at the tab of this function.
LEGIONS_HOOK(educateHero, void(const HeroPtr&, E_g_function tab));
LEGIONS_HOOK(educateEquip, void(const HeroPtr&, E_g_hero_equip_type, E_g_function tab));
LEGIONS_HOOK(educateTreasure, void(const HeroPtr&, E_g_hero_magic_weapon_slot, E_g_function tab));

/// Shows equipment, a treasure or a jade's item under `panel`, in place of the backpack's own summary. It is called
/// for each selection with the same panel.
LEGIONS_HOOK(showGearDetails, void(Node& panel, const std::shared_ptr<IComItemInfo>& thing));

}  // namespace BackpackHooks
}  // namespace legions
