#pragma once

#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Activity" at this activity's tab; with none, at the first that runs.
struct ActivityData : OpenData {
    E_g_activity_type type{};

    explicit ActivityData(E_g_activity_type page = {}) : type(page) {}
};

/// Opens "UI_Benefit" at this benefit's tab; with one that is not there, at the first tab shown.
struct BenefitData : OpenData {
    E_g_activity_type type = E_g_activity_type::energy;

    explicit BenefitData(E_g_activity_type page = E_g_activity_type::energy) : type(page) {}
};

}  // namespace legions
