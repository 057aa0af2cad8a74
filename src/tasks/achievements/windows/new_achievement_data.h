#pragma once

#include "protocol/messages/activity.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The open record of the tip "UITips_NewAchievement": the achievement that has just been reached.
struct NewAchievementData : OpenData {
    cs_achievement CSAchievement;

    explicit NewAchievementData(cs_achievement reached = {}) : CSAchievement(reached) {}
};

}  // namespace legions
