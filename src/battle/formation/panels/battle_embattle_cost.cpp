/*
 * Writes a cost as digit sprites through DigitRow. The two-number form also stores both values for
 * the getters, while the one-number form leaves them untouched.
 */
#include "battle/formation/panels/battle_embattle_cost.h"

#include <fmt/format.h>

#include "battle/formation/panels/digit_row.h"

namespace legions {

LEGIONS_COMPONENT(Battle_Embattle_Cost);

void Battle_Embattle_Cost::describe(Fields& f) {
    f.field("m_Grid", m_Grid_);
}

void Battle_Embattle_Cost::init(int cost) {
    m_Grid_->show(std::to_string(cost));
}

void Battle_Embattle_Cost::init(int current, int max) {
    currentCost_ = current;
    maxCost_ = max;
    m_Grid_->show(fmt::format("{}/{}", current, max));
}

}  // namespace legions
