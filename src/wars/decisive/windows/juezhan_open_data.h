#pragma once

#include <memory>

#include "ui/windows/open_data.h"
#include "wars/decisive/model/juezhan_battle_reward.h"
#include "wars/decisive/model/juezhan_state.h"

namespace legions {

/// Opens "UI_JueZhan", the campaign's map.
struct JueZhanOpenParam : OpenData {
    JueZhanStatePtr jueZhan;
};

/// Opens "UI_JueZhan_ChooseCamp" with the campaign's two camps.
struct JueZhanChooseCampOpenParam : OpenData {
    JueZhanStatePtr jueZhanSta;
    JueZhanCampPtr camp1;
    JueZhanCampPtr camp2;
};

/// Opens "UI_JueZhan_BattleFieldInfo", and "UI_JueZhan_Rank" from there.
struct JueZhanBattleFieldOpenParam : OpenData {
    JueZhanBattleFieldPtr battleFieldSta;
    JueZhanStatePtr jueZhanSta;
};

/// Opens "UI_JueZhan_BattleReport" with the battles of the player's part; none when the server did not answer.
struct JueZhanBattleReportOpenParam : OpenData {
    std::shared_ptr<const JuezhanBattleRewards> resultSta;
};

/// Opens the campaign's map, after asking for its camps and battle fields; a refused answer still opens it with
/// what the client knows.
void openJueZhan(const JueZhanStatePtr& campaign);

}  // namespace legions
