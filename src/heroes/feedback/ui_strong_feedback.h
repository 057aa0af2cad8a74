#pragma once

#include "heroes/heroes_fwd.h"
#include "ui/windows/open_data.h"

namespace legions {

/// What a growth step changed, shown after it succeeds: `UIWindowMgr::open("UI_StrongFeedback", record)`, where the
/// record's type chooses the kind. Each record keeps copies of the heroes it is given, so that it shows them as they
/// were when it was made.
namespace UI_StrongFeedback {

/// Before and after of one hero.
struct HeroSnapshots : OpenData {
    HeroSnapshots() = default;
    HeroSnapshots(const HeroState& before, const HeroState& after);

    void setHisData(const HeroState& hero);
    void setCurData(const HeroState& hero);

    HeroPtr hisData, curData;
};

/// A level gained by training.
struct HeroUpgrade : HeroSnapshots {
    using HeroSnapshots::HeroSnapshots;
};

/// A stage gained by breaking through.
struct HeroBreak : HeroSnapshots {
    using HeroSnapshots::HeroSnapshots;
};

}  // namespace UI_StrongFeedback
}  // namespace legions
