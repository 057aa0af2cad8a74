#pragma once

// The open records of the windows that present heroes.

#include <functional>

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// "UI_DrawCardHeroInfo".
struct DrawCardHeroInfoParam : OpenData {
    HeroPtr hs;
    /// Offers the hero's sources, details and comments.
    bool showTrace;

    explicit DrawCardHeroInfoParam(HeroPtr hero = nullptr, bool doors = false)
        : hs(std::move(hero)), showTrace(doors) {}
};

/// "UI_DrawCardShow": what a pool can yield.
struct ShowCardsParam : OpenData {
    std::vector<HeroPtr> heroList;
    bool isDiamondReal = false;
    E_g_card_set type = E_g_card_set::diamond_real;
};

/// "UI_HeroShow".
struct HeroShowData : OpenData {
    uint16_t heroId;
    /// Runs after the window has closed.
    std::function<void()> finishCB;

    explicit HeroShowData(uint16_t id = 0, std::function<void()> finished = {})
        : heroId(id), finishCB(std::move(finished)) {}
};

}  // namespace legions
