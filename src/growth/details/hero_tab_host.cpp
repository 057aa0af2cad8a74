/*
 * Gives hero windows a shared frame that hands the current hero to the card, the arrows and the
 * tab pages. openOn binds the first hero, and later ones from the line-up pass through the same
 * Initialize. showCard, showArrows and InitTab read heroState, so openOn has to come before them.
 */
#include "growth/details/hero_tab_host.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "growth/details/ui_hero_switch_arrow.h"
#include "heroes/cards/ui_hero_card.h"
#include "player/widgets/ui_player_state.h"

namespace legions {

void HeroTabHost::describeHost(Fields& f) {
    f.field("Resources", resources_);
    f.field("SwitchArrow", switchArrow_);
    f.field("ToggleContainer", toggleContainer_);
    f.field("HeroCard", heroCard_);
}

void HeroTabHost::openOn(HeroPtr hero, const std::vector<E_g_res_type>& currencies) {
    Initialize(std::move(hero));
    BattleArrays::current().OnChangeHero.subscribe(this, [this](HeroPtr next) { Initialize(std::move(next)); });
    // Money asks for its add button, which the bar never shows for money; of the rest only paid diamonds have one.
    for (const E_g_res_type type : currencies) {
        resources_->Add(type, type == E_g_res_type::money || type == E_g_res_type::diamond_real);
    }
    resources_->Show();
}

void HeroTabHost::makeTabs(const std::string& prefix, HeroPageHost host, const std::vector<E_g_function>& order,
                           E_g_function defaultTab) {
    // The callback reads heroState when it runs, not when the tabs are made, so a page filled
    // after a switch gets the new hero.
    toggleContainer_->Initialize(
        prefix, [this](const UITabToggleContainer::TabInfo& tab) { InitTab(tab); }, defaultTab,
        HeroTabPage::available(host, order));
}

void HeroTabHost::refreshPages() {
    toggleContainer_->SetAllDirty();
    toggleContainer_->RefreshCurTab();
}

void HeroTabHost::showCard(bool showGift) {
    heroCard_->Initialize(heroState, true, true, showGift);
}

void HeroTabHost::showArrows() {
    // Outside a line-up there is no neighbour to step to, so the arrows are hidden and given no
    // hero.
    switchArrow_->node().setActive(InBattleArray);
    if (InBattleArray) switchArrow_->Initialize(heroState);
}

void HeroTabHost::InitTab(const UITabToggleContainer::TabInfo& tab) const {
    // The page's own node must carry this component, its only way here to receive the hero.
    tab.TabObj->get<UI_HeroDetails_BaseWithoutEvent>().Initialize(heroState);
}

}  // namespace legions
