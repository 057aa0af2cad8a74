/*
 * Builds before-and-after records of heroes, equipment and treasures for feedback on growth. Each
 * constructor copies what it needs as it runs, so a record holds copies and not the states passed
 * in. Treasure goes further and draws two property lists from its copy, one by the treasure's own
 * row and one by the upgrade row of its stage.
 */
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"

namespace legions::UI_StrongFeedback {

HeroSnapshots::HeroSnapshots(const HeroState& before, const HeroState& after) {
    setHisData(before);
    setCurData(after);
}

void HeroSnapshots::setHisData(const HeroState& hero) {
    hisData = hero.Copy(true);
}

void HeroSnapshots::setCurData(const HeroState& hero) {
    curData = hero.Copy(true);
}

HeroSkillLvUp::HeroSkillLvUp(uint8_t slot, const HeroState& before, const HeroState& after, bool isOrReplace)
    : slot(slot), hisData(before.Copy(true)), curData(after.Copy(true)), IsOrReplace(isOrReplace) {}

namespace {

/// Each property type that is set, with the treasure's value of it, in the order of the row.
void takeProps(const HeroMagicWeaponState& treasure, std::initializer_list<E_g_battle_prop> types,
               std::vector<E_g_battle_prop>& props, std::vector<float>& values) {
    for (E_g_battle_prop type : types) {
        // A blank type is skipped in both lists, which keeps them parallel: critical, blank, evade
        // gives two types and two values.
        if (type == E_g_battle_prop{}) continue;
        props.push_back(type);
        values.push_back(treasure.propertyDict().valueOr0(type));
    }
}

}  // namespace

Treasure::Treasure(const HeroState& owner, E_g_hero_magic_weapon_slot slot) : hero(owner.Copy(true)) {
    const auto worn = owner.weaponStates().find(slot);
    // The slot may be absent or hold null; either way only the hero is recorded and the lists stay
    // empty.
    if (worn == owner.weaponStates().end() || !worn->second) return;
    magicWeapon = worn->second->Copy();
    const g_hero_magic_weapon& stat = magicWeapon->stat();
    takeProps(*magicWeapon,
              {E_g_battle_prop{stat.prop0_type}, E_g_battle_prop{stat.prop1_type}, E_g_battle_prop{stat.prop2_type}},
              props_Level, propsValue_Level);
    // A stage without an upgrade row leaves the break lists empty.
    if (const auto* upgrade = g_hero_magic_weapon_upgrade_k.find(magicWeapon->id(), magicWeapon->stage())) {
        takeProps(*magicWeapon,
                  {E_g_battle_prop{upgrade->prop0_type}, E_g_battle_prop{upgrade->prop1_type},
                   E_g_battle_prop{upgrade->prop2_type}},
                  props_Break, propsValue_Break);
    }
}

InlayUpgrade::HeroData::HeroData(const HeroState& owner, E_g_hero_equip_type slot) : hero(owner.Copy(true)) {
    const auto worn = owner.equipStates().find(slot);
    // The copy has no wearer, so isOnHero() is false on it although the original was worn.
    if (worn != owner.equipStates().end() && worn->second) equip = worn->second->Copy();
}

EquipQuickIntensify::HeroData::HeroData(const HeroState& hero) : heroSta(hero.Copy(true)) {
    for (const auto& [slot, equip] : hero.equipStates()) {
        if (equip) equips[slot] = equip->Copy();
    }
}

}  // namespace legions::UI_StrongFeedback
