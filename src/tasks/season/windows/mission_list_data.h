#pragma once

#include <memory>

#include "tasks/season/amass_state.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Amass_MissionList" at a week of the season.
struct MissionListOpenData : OpenData {
    std::shared_ptr<AmassWeek> ThisWeeKState;

    explicit MissionListOpenData(std::shared_ptr<AmassWeek> week = nullptr) : ThisWeeKState(std::move(week)) {}
};

}  // namespace legions
