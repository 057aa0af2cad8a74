/*
 * The shared part of the treasure pages. `Initialize` looks up the treasure in the slot, which
 * must hold one, and lets the page prepare itself before listening starts; `Appear` then draws and
 * subscribes to updates.
 */
#include "growth/treasures/ui_hero_treasure_educate_base_tab.h"

#include "heroes/attrs/ui_educate_battle_attr.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"

namespace legions {

void UI_HeroTreasureEducate_BaseTab::describe(Fields& f) {
    f.field("BattleAttr", BattleAttr);
}

void UI_HeroTreasureEducate_BaseTab::Initialize(HeroPtr hero, E_g_hero_magic_weapon_slot weaponSlot) {
    TryClear();
    MarkBeReady();
    heroState = std::move(hero);
    slot = weaponSlot;
    state = heroState->weaponStates().at(slot);
    Initialize();
    TryListen();
}

void UI_HeroTreasureEducate_BaseTab::Appear() {
    EventBehaviour::Appear();
    // Rows are hidden before `OnUpdate`, which shows again those it fills.
    BattleAttr->HideAll();
    OnUpdate();
    listen(state->eventUpdate, &UI_HeroTreasureEducate_BaseTab::OnUpdate);
}

void UI_HeroTreasureEducate_BaseTab::showAttr(size_t index, uint8_t type, float current, float change, bool isMax) {
    // Type 0 means no property, so its row stays hidden. Otherwise a current 100 with a change of
    // 20 is passed on as 100 and 120.
    if (type == 0) return;
    UI_EducateBattleAttrCell& row = BattleAttr->at(index);
    if (isMax) return row.InitMax(E_g_battle_prop{type}, E_g_hero_atk_type{}, 1, current);
    row.Initialize(E_g_battle_prop{type}, E_g_hero_atk_type{}, 1, current, current + change);
}

}  // namespace legions
