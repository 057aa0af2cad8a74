/*
 * Shows what a line-up costs beside the highest cost the player may field. Starting draws the
 * attacking line-up and then subscribes to two events: a line-up update is drawn with the line-up
 * it delivers, while a new level draws the attacking one again. Without a player state nothing is
 * drawn or subscribed.
 */
#include "battle/line_up/ui_battle_array_cost.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "core/game_mgr.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_BattleArrayCost);

void UI_BattleArrayCost::describe(Fields& f) {
    f.field("CostNum", costNum_);
    f.field("MaxNum", maxNum_);
}

void UI_BattleArrayCost::onStart() {
    if (!GameMgr::findPlayerState()) return;
    ForceUpdate();
    BattleArrays::current().eventUpdateBattleArray.subscribe(this, &UI_BattleArrayCost::UpdateCostNum);
    // The limit rises with the player's level.
    GameMgr::playerState().playerInfo().eventUpdateLevel.subscribe(this, [this] { ForceUpdate(); });
}

void UI_BattleArrayCost::ForceUpdate() {
    if (GameMgr::findPlayerState()) UpdateCostNum(BattleArrays::current().BAOffensive());
}

void UI_BattleArrayCost::UpdateCostNum(const cs_ba& ba) {
    // Public, so it checks for the player state itself instead of relying on ForceUpdate.
    if (!GameMgr::findPlayerState()) return;
    costNum_->setText(BattleArrays::current().GetBaCost(ba.heros));
    maxNum_->setText(BattleArrays::current().GetCurrentMaxCost());
}

}  // namespace legions
