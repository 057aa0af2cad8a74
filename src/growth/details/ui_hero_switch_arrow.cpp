/*
 * Shows an arrow only where the line-up has a neighbour, and asks `BattleArrays` to change the
 * hero when one is pressed.
 */
#include "growth/details/ui_hero_switch_arrow.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/model/hero_state.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroSwitchArrow);

void UI_HeroSwitchArrow::describe(Fields& f) {
    f.field("BtnNextHero", BtnNextHero);
    f.field("BtnPiorHero", BtnPiorHero);
    f.method("OnButtonNextHero", &UI_HeroSwitchArrow::OnButtonNextHero);
    f.method("OnButtonPriorHero", &UI_HeroSwitchArrow::OnButtonPriorHero);
}

void UI_HeroSwitchArrow::Initialize(HeroPtr hero) {
    _h = std::move(hero);
    SetArrow();
}

void UI_HeroSwitchArrow::SetArrow() {
    BattleArrays& arrays = BattleArrays::current();
    BtnNextHero->setActive(_h && arrays.HaveThisIndex(_h->hero_guid(), +1));
    // On the last of three heroes only the prior arrow shows; with no hero, neither does.
    BtnPiorHero->setActive(_h && arrays.HaveThisIndex(_h->hero_guid(), -1));
}

void UI_HeroSwitchArrow::step(int offset) {
    if (!_h) return;
    // The window hears of the new hero and gives it to the arrows in turn.
    BattleArrays::current().ChangeCurHero(_h->hero_guid(), offset);
    // By now `_h` may be the new hero, given through `Initialize` during the call above.
    SetArrow();
}

}  // namespace legions
