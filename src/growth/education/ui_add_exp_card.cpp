/*
 * Shows one material of a growth step as an item cell with a remove button. Either Initialize sets
 * up the cell, wraps the typed callback together with its material in a plain function, and keeps
 * the material in _data. OnButtonRemove then needs no knowledge of which kind the card holds.
 */
#include "growth/education/ui_add_exp_card.h"

#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"

namespace legions {

LEGIONS_COMPONENT(UI_AddExp_Card);

void UI_AddExp_Card::describe(Fields& f) {
    f.field("ItemCellLoader", ItemCellLoader);
    f.method("OnButtonRemove", &UI_AddExp_Card::OnButtonRemove);
}

void UI_AddExp_Card::prepareCell() const {
    UIItemSettings& settings = ItemCellLoader->Setting();
    settings.ShowTips = false;
    settings.HideCount = true;
}

void UI_AddExp_Card::Initialize(HeroPtr hero, std::function<void(const HeroPtr&)> onRemoved) {
    prepareCell();
    ItemCellLoader->InitByHero(hero->hero_id());
    // The closure takes its own copy of the hero, because the argument is moved into _data
    // afterwards.
    _onRemoved = [onRemoved = std::move(onRemoved), hero] {
        if (onRemoved) onRemoved(hero);
    };
    _data = std::move(hero);
}

void UI_AddExp_Card::Initialize(TreasurePtr treasure, std::function<void(const TreasurePtr&)> onRemoved) {
    prepareCell();
    ItemCellLoader->InitByHeroTreasure(treasure->id());
    _onRemoved = [onRemoved = std::move(onRemoved), treasure] {
        if (onRemoved) onRemoved(treasure);
    };
    _data = std::move(treasure);
}

void UI_AddExp_Card::OnButtonRemove() {
    // The callback may fill the list again, and this card with it.
    if (const auto removed = _onRemoved) removed();
}

}  // namespace legions
