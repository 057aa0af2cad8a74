#pragma once

#include "battle/interface/panels/battle_panel_top.h"
#include "battle/results/statistics/battle_stopping_state.h"
#include "engine/templates/template.h"
#include "support/game/battle_journey.h"

namespace legions {

/// Steps the battle until the attacker has destroyed a legion, and pauses it there.
inline void fightToFirstKill(GameClient& client, BattleField& field) {
    while (field.getPlayerBSAllKillNum(true) == 0 && !field.isDecided()) client.step();
    field.setPause(true);
}

/// Shows the statistics of the battle as it stands, as if it had ended in that way.
inline Node& showStatistics(GameClient& client, BattleField& field, cs_battle_result_type outcome) {
    Node* canvas = field.listeners().find<BattlePanel_Top>()->node().parent()->parent();
    Node& panel = Template::loadAsset("BattleStatistics")->instantiate(canvas);
    cs_battle_result result;
    result.type = outcome;
    panel.get<BattleStopping_State>().init(field, result);
    panel.setActive(true);
    client.step(2);
    return panel;
}

}  // namespace legions
