#pragma once

#include "protocol/enums.h"
#include "protocol/messages/arena.h"
#include "ui/windows/open_data.h"

namespace legions {

class GlobalAllianceBattleCity;

/// Opens "UI_GABPrepare" or "UI_GABFighting" on a city of the field.
struct CrossServerCityData : OpenData {
    CrossServerCityData() = default;
    explicit CrossServerCityData(GlobalAllianceBattleCity& city) : City(&city) {}

    GlobalAllianceBattleCity* City = nullptr;
};

/// Opens "UI_Alliance_battle_Schedule" on the match of the player's alliance, as the server answered it.
struct ScheduleOpenData : OpenData {
    ScheduleOpenData() = default;
    ScheduleOpenData(cs_match_info match, cs_error code) : allmatch(std::move(match)), cs(code) {}

    cs_match_info allmatch;
    cs_error cs = cs_error::ok;
};

}  // namespace legions
