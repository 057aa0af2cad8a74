// The forced guides of equipment: putting on a first weapon and intensifying it, and a first inlay.

#include "base/log.h"
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/growth_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/items/items.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "ui/windows/target_names.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;
using Slot = E_g_hero_equip_type;

Steps closeThreeWindows() {
    return {{TopWindow, getName_Window_CloseBtn()},
            {TopWindow, getName_Window_CloseBtn()},
            {TopWindow, getName_Window_CloseBtn()}};
}

std::string slotTarget(Slot slot) {
    return getName_HeroInfo_heroEquipment(enumName(slot));
}

/// The first free weapon that the hero could fight with.
EquipPtr freeWeaponFor(const HeroState& hero) {
    for (const auto& entry : PlayerState::current().feature<HeroGear>().heroEquipStates()) {
        const EquipPtr& equip = entry.Value;
        if (!equip->isOnHero() && equip->type() == Slot::weapon && equip->atkType() == hero.atkType()) return equip;
    }
    return nullptr;
}

/// Puts a weapon on the first hero of the line-up, and intensifies it at one tap.
Steps HeroEquipIntensify() {
    const auto& heroes = BattleArrays::current().OnLegionHeros();
    if (heroes.empty()) return {};
    const HeroPtr& hero = heroes.front();
    if (hero->equipStates().at(Slot::weapon)) {
        if (isDebugBuild()) logWarning("意料之外的情况。。这个武将身上已经有武器了");
        return {};
    }
    const EquipPtr weapon = freeWeaponFor(*hero);
    if (!weapon) return {};
    Steps steps = {tipNaming("fguide_dialog_0201f_01", hero->name()),
                   {MainBtn, getName_MainButton_Button(E_g_function::battle_array)},
                   {TopWindow, getName_Lineup_Hero(hero->hero_id())},
                   {TopWindow, slotTarget(Slot::weapon)},
                   {TopWindow, getName_HeroEquipWearCell(weapon->id())},
                   {TopWindow, getName_HeroEquipWear_BtnOK()},
                   {TopWindow, slotTarget(Slot::weapon)},
                   {TopWindow, getName_HeroEquipmentLevelup_LevelupBtn()},
                   tip("fguide_dialog_0201f_02")};
    for (StepInfo& close : closeThreeWindows()) steps.push_back(std::move(close));
    return steps;
}

/// Whether the player's gems would lift the piece to its next inlay level, so that the one-tap inlay ends in the
/// popup that the guide waits for.
bool gemsFillALevel(const HeroEquipState& equip) {
    if (equip.canGhostInaly() != HeroEquipState::E_CanInlay::OK) return false;
    const auto* condition = equip.inlayConditionStat();
    if (!condition) return false;
    const Items& items = PlayerState::current().feature<Items>();
    uint64_t worth = equip.inlayValue();
    for (const HeroEquipState::InlayGam& gem : HeroEquipState::InlayItems())
        worth += static_cast<uint64_t>(items.count(gem.ItemId)) * gem.Value;
    return worth >= HeroUtil::RarityConsumeValue(equip.heroEquipStat().rarity, condition->need_value);
}

/// Inlays a level into the first piece of the line-up that the player's gems can lift.
Steps HeroEquipInlay() {
    for (const HeroPtr& hero : BattleArrays::current().OnLegionHeros()) {
        for (const EquipPtr& equip : hero->growth<HeroWearing>().equipStateL()) {
            if (!equip || !gemsFillALevel(*equip)) continue;
            Steps steps = {{MainBtn, getName_MainButton_Button(E_g_function::battle_array)},
                           {TopWindow, getName_Lineup_Hero(hero->hero_id())},
                           {TopWindow, slotTarget(equip->type())},
                           {TopWindow, getName_FuncToggle(E_g_function::hero_equip_inlay)},
                           {TopWindow, getName_HeroEquipEducate_AutoInlay()},
                           {TopWindow, getName_Loot_OKBtn()}};
            for (StepInfo& close : closeThreeWindows()) steps.push_back(std::move(close));
            return steps;
        }
    }
    return {};
}

const StepList lists[] = {{"HeroEquipIntensify", HeroEquipIntensify}, {"HeroEquipInlay", HeroEquipInlay}};

}  // namespace
}  // namespace legions::forceGuide
