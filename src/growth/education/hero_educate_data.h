#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions::UI_HeroEducate {

/// Opens "UI_HeroEducate" on a hero, at a tab: training, break, destiny or jades.
struct Data : OpenData {
    Data() = default;
    Data(HeroPtr hero, E_g_function tab, bool hideOtherTab = false)
        : HeroState(std::move(hero)), TabFunction(tab), HideOtherTab(hideOtherTab) {}

    HeroPtr HeroState;
    E_g_function TabFunction = E_g_function::hero_promote;
    /// Kept for the openers; every tab stays.
    bool HideOtherTab = false;
};

}  // namespace legions::UI_HeroEducate
