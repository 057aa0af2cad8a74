#pragma once

#include <memory>

#include "ui/windows/open_data.h"
#include "wars/decisive/model/juezhan_battle_reward.h"
#include "wars/decisive/model/juezhan_state.h"

namespace legions {

/// Opens "UI_JueZhan", the campaign's map.
struct DecisiveWarOpenParam : OpenData {
    JueZhanStatePtr jueZhan;
};

/// Opens "UI_JueZhan_ChooseCamp" with the campaign's two camps.
struct DecisiveWarChooseCampOpenParam : OpenData {
    JueZhanStatePtr jueZhanSta;
    JueZhanCampPtr camp1;
    JueZhanCampPtr camp2;
};

/// Opens "UI_JueZhan_BattleFieldInfo", and "UI_JueZhan_Rank" from there.
struct DecisiveWarBattleFieldOpenParam : OpenData {
    JueZhanBattleFieldPtr battleFieldSta;
    JueZhanStatePtr jueZhanSta;
};

/// Opens "UI_JueZhan_BattleReport" with the battles of the player's part; none when the server did not answer.
struct DecisiveWarBattleReportOpenParam : OpenData {
    std::shared_ptr<const juezhanBattleRewards> resultSta;
};

/// Opens the campaign's map, after asking for its camps and battle fields; a refused answer still opens it with
/// what the client knows.
void openDecisiveWar(const JueZhanStatePtr& campaign);

}  // namespace legions
