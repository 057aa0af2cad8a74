#pragma once

#include <vector>

#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"

namespace legions {

class UI_HeroCard;
class UI_HeroSwitchArrow;
class UI_PlayerState;

/// What the two windows of one hero share: the currencies, the large card, the line-up's arrows, whose steps it
/// follows, and tabs whose pages plug in (see `HeroTabPage`). Its parts are the nodes "Resources", "SwitchArrow",
/// "ToggleContainer" and "HeroCard".
class HeroTabHost : public UI_HeroDetails_Base {
protected:
    void describeHost(Fields& f);

    /// Binds the window to the hero, follows the arrows and shows the currencies.
    void openOn(HeroPtr hero, const std::vector<E_g_res_type>& currencies);
    /// Makes the tabs that have pages, in `order`, each page made from the template under `prefix`.
    void makeTabs(const std::string& prefix, HeroPageHost host, const std::vector<E_g_function>& order,
                  E_g_function defaultTab);
    /// The selected page is filled again for the hero, and the others once they are shown.
    void refreshPages();
    void showCard(bool showGift);
    void showArrows();

    Ref<UI_PlayerState> resources_;
    Ref<UI_HeroSwitchArrow> switchArrow_;
    Ref<UITabToggleContainer> toggleContainer_;
    Ref<UI_HeroCard> heroCard_;

private:
    void InitTab(const UITabToggleContainer::TabInfo& tab) const;
};

}  // namespace legions
