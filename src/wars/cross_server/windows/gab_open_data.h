#pragma once

#include "ui/windows/open_data.h"

namespace legions {

class GlobalAllianceBattleCity;

/// Opens "UI_GABPrepare" or "UI_GABFighting" on a city of the field.
struct GABCityData : OpenData {
    GABCityData() = default;
    explicit GABCityData(GlobalAllianceBattleCity& city) : City(&city) {}

    GlobalAllianceBattleCity* City = nullptr;
};

}  // namespace legions
