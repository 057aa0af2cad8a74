#pragma once

#include "protocol/messages/alliance_boss.h"
#include "tables/rows.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_AllianceBossTeamList" on the teams that gather for one boss.
struct UI_AllianceBossTeamListData : OpenData {
    const g_alliance_boss_type* t = nullptr;
    cs_alliance_boss_team_list l;
};

}  // namespace legions
