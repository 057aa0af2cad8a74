#pragma once

#include "tables/rows.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_LoginBonus_Show" for one day of the monthly sign-in.
struct LoginBonusShowData : OpenData {
    LoginBonusShowData() = default;
    explicit LoginBonusShowData(const g_login_bonus& day) : row(day) {}

    g_login_bonus row;
};

}  // namespace legions
