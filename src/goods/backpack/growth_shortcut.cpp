/*
 * Leads from a growth material to the window of a hero who can use it. A table maps each supported
 * item type to an opener and to the hook that the opener calls. Heroes are tried in legion order,
 * and the first opener that returns true ends the search.
 */
#include "goods/backpack/growth_shortcut.h"

#include <algorithm>
#include <map>

#include "battle/formation/arrays/battle_arrays.h"
#include "goods/backpack/backpack_hooks.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/growth/hero_breakthrough.h"
#include "heroes/model/hero_state.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Function = E_g_function;

const auto legion = BackpackHooks::OnLegionHeros.fill([] { return BattleArrays::current().OnLegionHeros(); });

// The hook is held by reference, so whether it is filled is asked at each call and not fixed when
// the table is built.
struct Shortcut {
    /// Opens the window and gives true, if this hero can use the material.
    bool (*open)(const HeroPtr&);
    /// Which opens it.
    const HookBase& hook;
};

bool toBreakthrough(const HeroPtr& hero) {
    if (hero->growth<HeroBreakthrough>().CanStageUpgradeLimit() != HeroBreakthrough::E_CanUpgradeStage::OK)
        return false;
    BackpackHooks::educateHero(hero, Function::hero_break);
    return true;
}

// There is no condition here, so the first hero of the legion is taken.
bool toDestiny(const HeroPtr& hero) {
    BackpackHooks::educateHero(hero, Function::hero_destiny);
    return true;
}

bool toEquipment(const HeroPtr& hero, Function tab, bool (*canGrow)(const HeroEquipState&)) {
    // Null entries are passed over, and the first equipment that passes the test decides which
    // type the window opens at.
    for (const EquipPtr& equip : hero->growth<HeroWearing>().equipStateL()) {
        if (!equip || !canGrow(*equip)) continue;
        BackpackHooks::educateEquip(hero, equip->type(), tab);
        return true;
    }
    return false;
}

bool toCultivation(const HeroPtr& hero) {
    return toEquipment(hero, Function::hero_equip_cultivate,
                       [](const HeroEquipState& equip) { return !equip.IsCultivateFull(); });
}

bool toInlay(const HeroPtr& hero) {
    return toEquipment(hero, Function::hero_equip_inlay, [](const HeroEquipState& equip) {
        return equip.CanInlayLimit() == HeroEquipState::E_CanInlay::OK;
    });
}

// The same walk as in toEquipment, but over treasures, and the hook is given the slot instead of
// an equipment type.
bool toTreasureStage(const HeroPtr& hero) {
    for (const TreasurePtr& treasure : hero->growth<HeroWearing>().magicWeaponStateL()) {
        if (!treasure || treasure->CanUpgradeLimit() != HeroMagicWeaponState::E_CanUpgrade::OK) continue;
        BackpackHooks::educateTreasure(hero, treasure->Slot(), Function::hero_treasure_break);
        return true;
    }
    return false;
}

// Types that share a hook become available together: filling educateHero enables both hero_upgrade
// and hero_destiny.
const std::map<E_g_item_type, Shortcut> kShortcuts = {
    {E_g_item_type::hero_upgrade, {toBreakthrough, BackpackHooks::educateHero}},
    {E_g_item_type::hero_destiny, {toDestiny, BackpackHooks::educateHero}},
    {E_g_item_type::hero_equip_cultivate, {toCultivation, BackpackHooks::educateEquip}},
    {E_g_item_type::hero_equip_inlay, {toInlay, BackpackHooks::educateEquip}},
    {E_g_item_type::hero_magic_weapon_break, {toTreasureStage, BackpackHooks::educateTreasure}},
};

}  // namespace

bool HasEducateShortcut(E_g_item_type type) {
    const auto shortcut = kShortcuts.find(type);
    return shortcut != kShortcuts.end() && shortcut->second.hook.filled();
}

bool TryGotoEducate(E_g_item_type type) {
    if (!HasEducateShortcut(type)) return false;
    // If only the second and third heroes can use the material, the first opener returns false,
    // the second opens its window, and the third hero is not asked.
    for (const HeroPtr& hero : BackpackHooks::OnLegionHeros()) {
        if (kShortcuts.at(type).open(hero)) return true;
    }
    // An empty legion ends here too. The result is still true because the player has been
    // answered; on false, a caller would go on to open something else.
    UIDlgMgr::showMessage("ui_failTips_backpack_canNotGoto");
    return true;
}

}  // namespace legions
