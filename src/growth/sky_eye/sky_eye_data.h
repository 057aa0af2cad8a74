#pragma once

#include "base/text/enum_names.h"
#include "heroes/heroes_fwd.h"
#include "ui/windows/open_data.h"

namespace legions::UI_Hero_SkyEye {

/// Opens "UI_Hero_SkyEye" on a hero of the player's.
struct SkyEyeData : OpenData {
    SkyEyeData() = default;
    explicit SkyEyeData(HeroPtr hero) : heroState(std::move(hero)) {}

    HeroPtr heroState;
};

/// What a hero must meet before its eye opens, each with a Go to where it is met.
LEGIONS_ENUM(taskType, int, level, stage, rts, explore);

}  // namespace legions::UI_Hero_SkyEye
