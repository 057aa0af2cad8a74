#include "battle/results/panels/result_panels.h"
#include "battle/results/panels/reward_list.h"
#include "battle/simulation/field/battle_field.h"
#include "protocol/messages/rewards.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(BattleLosePanel);

void BattleLosePanel::describe(Fields& f) {
    f.field("currentCombat", currentCombat_);
    f.field("recommendCombat", recommendCombat_);
    f.field("m_LoseScrollRect", m_LoseScrollRect_);
}

void BattleLosePanel::show(const BattleField& field, const cs_rewards& rewards) {
    setActive(true);
    const cs_battle_field_info& record = field.info();
    uint64_t power = 0;
    for (const auto& legion : (record.isPlayerOff ? record.off_player : record.def_player).legions)
        power += legion.power;
    currentCombat_->setText(power);
    recommendCombat_->setText(record.recommend_power);
    start(m_LoseScrollRect_->Initialize(rewards));
}

}  // namespace legions
