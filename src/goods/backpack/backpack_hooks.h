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
inline constinit Hook<std::vector<HeroPtr>()> OnLegionHeros;

/// Open "UI_HeroEducate", "UI_HeroEquipEducate" and "UI_HeroTreasureEducate" at the tab of this function.
inline constinit Hook<void(const HeroPtr&, E_g_function tab)> educateHero;
inline constinit Hook<void(const HeroPtr&, E_g_hero_equip_type, E_g_function tab)> educateEquip;
inline constinit Hook<void(const HeroPtr&, E_g_hero_magic_weapon_slot, E_g_function tab)> educateTreasure;

/// Shows equipment, a treasure or a jade's item under `panel`, in place of the backpack's own summary. It is called
/// for each selection with the same panel.
inline constinit Hook<void(Node& panel, const std::shared_ptr<IComItemInfo>& thing)> showGearDetails;

}  // namespace BackpackHooks
}  // namespace legions
