#pragma once

#include "heroes/heroes_fwd.h"
#include "ui/windows/open_data.h"

namespace legions::UI_HeroGeniusDetails {

/// Opens "UI_GeniusDetails": every genius of the hero, had or not.
struct Data : OpenData {
    Data() = default;
    explicit Data(HeroPtr hero) : HeroState(std::move(hero)) {}

    HeroPtr HeroState;
};

}  // namespace legions::UI_HeroGeniusDetails
