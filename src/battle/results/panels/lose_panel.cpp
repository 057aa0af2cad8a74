/*
 * Shows a lost battle: two power lines, the player's own total and the recommended one, and then
 * the rewards. The panel is filled at once, while the rewards go on appearing in a routine that
 * this component runs.
 */
#include "battle/results/panels/info_cell.h"
#include "battle/results/panels/result_panels.h"
#include "battle/results/panels/reward_list.h"
#include "core/text/string_util.h"
#include "protocol/messages/rewards.h"
#include "simulation/field/battle_field.h"

namespace legions {
namespace {

// Sums the recorded power over the player's own side, attacking or defending: legions of 300 and
// 450 give 750, and no legions give 0.
uint32_t powerOf(const cs_battle_field_info& record) {
    uint32_t power = 0;
    for (const auto& legion : (record.isPlayerOff ? record.off_player : record.def_player).legions)
        power += legion.power;
    return power;
}

}  // namespace

LEGIONS_COMPONENT(BattleLosePanel);

void BattleLosePanel::describe(Fields& f) {
    f.field("m_Lose_Top_Grid", m_Lose_Top_Grid_);
    f.field("m_LoseInfoCell", m_LoseInfoCell_);
    f.field("m_LoseScrollRect", m_LoseScrollRect_);
}

void BattleLosePanel::show(const BattleField& field, const cs_rewards& rewards) {
    using StringUtil::ToLocal;
    setActive(true);
    const cs_battle_field_info& record = field.info();
    ResultLines lines(*m_Lose_Top_Grid_, *m_LoseInfoCell_);
    const auto power = BattleStopping_InfoCell::type::power;
    // The cell takes only strings and parses a power back into a number, hence to_string here.
    lines.InstantiateInfoCell(
        power, {ToLocal("ui_battle_battleStopping_lose_currentCombat"), std::to_string(powerOf(record))});
    lines.InstantiateInfoCell(
        power, {ToLocal("ui_battle_battleStopping_lose_recommendCombat"), std::to_string(record.recommend_power)});
    start(m_LoseScrollRect_->Initialize(rewards));
}

}  // namespace legions
