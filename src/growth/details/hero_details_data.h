#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

namespace UI_HeroDetails {

/// Opens "UI_HeroDetails" on a hero, at a tab.
struct Data : OpenData {
    Data() = default;
    Data(HeroPtr hero, bool showGetAway, E_g_function tab)
        : HeroState(std::move(hero)), ShowGetAway(showGetAway), TabType(tab) {}
    explicit Data(HeroPtr hero, E_g_function tab = E_g_function::hero_details_tab_stat)
        : Data(std::move(hero), true, tab) {}

    HeroPtr HeroState;
    /// Kept for the openers; the window shows no ways to get the hero.
    bool ShowGetAway = true;
    E_g_function TabType = E_g_function::hero_details_tab_stat;
};

}  // namespace UI_HeroDetails

namespace UI_HeroAllStat {

/// Opens "UI_HeroAllStat": every battle property of a hero.
struct Data : OpenData {
    Data() = default;
    explicit Data(HeroPtr hero) : HeroState(std::move(hero)) {}

    HeroPtr HeroState;
};

}  // namespace UI_HeroAllStat

}  // namespace legions
