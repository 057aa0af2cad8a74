#pragma once

#include "heroes/heroes_fwd.h"
#include "ui/windows/open_data.h"

namespace legions::UI_Hero_SkyEye {

/// Opens "UI_Hero_SkyEye" on a hero of the player's.
struct SkyEyeData : OpenData {
    SkyEyeData() = default;
    explicit SkyEyeData(HeroPtr hero) : heroState(std::move(hero)) {}

    HeroPtr heroState;
};

}  // namespace legions::UI_Hero_SkyEye
