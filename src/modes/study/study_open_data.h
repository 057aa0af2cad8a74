#pragma once

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Battle_Study".
struct BattleStudyData : OpenData {
    /// Opened by the guide.
    bool isGuide;

    explicit BattleStudyData(bool byGuide = false) : isGuide(byGuide) {}
};

}  // namespace legions
