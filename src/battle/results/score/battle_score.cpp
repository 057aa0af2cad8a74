/*
 * Holds the score arithmetic, free of any interface code. It finds a battle's box row, measures
 * how much of the defenders' health is gone, and maps a score onto a line of boxes.
 */
#include "battle/results/score/battle_score.h"

#include <algorithm>

#include "base/log.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows.h"

namespace legions {

const g_battle_score_box* scoreBoxesOf(std::uint16_t battleId) {
    const g_battle* battle = g_battle_k.find(battleId);
    if (!battle || battle->score_box_id == 0) return nullptr;
    const g_battle_score_box* boxes = g_battle_score_box_k.find(battle->score_box_id);
    // A broken table costs the boxes, not the battle.
    if (!boxes) logWarning("g_battle_score_box 没找到id：{}", battle->score_box_id);
    return boxes;
}

float defendersFullHealth(const BattleField& field) {
    float health = 0;
    // Script legions count from the start, so the total does not move when they arrive later.
    for (const auto* records : {&field.info().def_player.legions, &field.info().script_legions}) {
        for (const cs_battle_legion_info& record : *records) health += FP::Number::fromRaw(record.fp_hp_max).toFloat();
    }
    return health;
}

float damageShare(const BattleField& field, float fullHealth) {
    if (fullHealth <= 0) return 0;
    float damage = 0;
    for (const BattleLegion* legion : field.getOffPlayer(false).legions()) {
        // One that has just fallen is still listed, and is counted with the dead.
        if (legion->isDead()) continue;
        // Health above the base maximum counts as no damage, and does not offset what the others
        // have lost.
        damage += std::max(0.0f, (legion->getStatBase(StatID::hp_max) - legion->hp()).toFloat());
    }
    // The dead come from the statistics, each at its full base health. The loop above skips them,
    // so no legion is counted twice.
    for (const auto& [legion, info] : field.getPlayerBS(false)) {
        if (legion->isDead()) damage += legion->getStatBase(StatID::hp_max).toFloat();
    }
    return std::clamp(damage / fullHealth, 0.0f, 1.0f);
}

float placeOfBox(std::size_t index, std::span<const std::int64_t> needs) {
    // The list must not be empty. Needs of 100, 200, 300 end at 1/3, 2/3 and 1; a free first box
    // shifts them to 0, 1/3 and 2/3.
    return static_cast<float>(needs.front() == 0 ? index : index + 1) / static_cast<float>(needs.size());
}

ScoreProgress progressOf(float score, std::span<const std::int64_t> needs) {
    if (needs.empty()) return {};
    const auto need = [needs](std::size_t index) { return static_cast<float>(needs[index]); };
    // Also bounds the loop below: past this point the last need is above the score, so the search
    // stops in range.
    if (score >= need(needs.size() - 1)) return {needs.size(), 1};
    std::size_t next = 0;
    while (score >= need(next)) ++next;
    const float previous = next == 0 ? 0 : need(next - 1);
    const float start = next == 0 ? 0 : placeOfBox(next - 1, needs);
    // For needs of 100 and 300, a score of 200 has reached one box: 0.5 + (100 / 200) / 2 = 0.75.
    // Equal needs are passed together, so they never make the divisor zero.
    return {next, start + (score - previous) / (need(next) - previous) / static_cast<float>(needs.size())};
}

}  // namespace legions
