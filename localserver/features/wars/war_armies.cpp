/*
 * Carries an army's health from one battle into the next: carryOver writes what the battle left,
 * with 0 for the fallen, and standingPart then takes out the legions at 0.
 */
#include "localserver/features/wars/war_armies.h"

#include <algorithm>

#include "script/fixed/number.h"

namespace legions::localserver {
namespace {

// A negative value counts as 0; cast to unsigned as it is, it would become a huge number.
uint64_t wholeHitPoints(int64_t raw) {
    return static_cast<uint64_t>(std::max(0, FP::Number::fromRaw(raw).toInt()));
}

}  // namespace

void carryOver(std::vector<cs_battle_legion_info>& legions, const std::vector<cs_battle_legion_remainInfo>& remaining) {
    for (cs_battle_legion_info& legion : legions) {
        const auto left = std::ranges::find_if(remaining, [&](const cs_battle_legion_remainInfo& one) {
            return one.line == legion.line && one.line_row == legion.line_row;
        });
        legion.fp_currentHeroHP = left == remaining.end() ? 0 : left->fp_currentHeroHP;
    }
}

cs_battle_player_info standingPart(cs_battle_player_info army) {
    // The raw fixed-point value is tested, so a legion with less than one whole hit point left
    // still stands.
    std::erase_if(army.legions, [](const cs_battle_legion_info& legion) { return legion.fp_currentHeroHP <= 0; });
    return army;
}

uint64_t healthLeft(const cs_battle_player_info& army) {
    uint64_t health = 0;
    for (const cs_battle_legion_info& legion : army.legions) health += wholeHitPoints(legion.fp_currentHeroHP);
    return health;
}

uint64_t fullHealth(const cs_battle_player_info& army) {
    uint64_t health = 0;
    for (const cs_battle_legion_info& legion : army.legions) health += wholeHitPoints(legion.fp_hp_max);
    return health;
}

}  // namespace legions::localserver
