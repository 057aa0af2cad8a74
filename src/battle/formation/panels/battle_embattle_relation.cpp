/*
 * Turns a hero's relation bonus from a fraction into whole percent digits, and hides the panel
 * when it is zero.
 */
#include "battle/formation/panels/battle_embattle_relation.h"

#include "battle/formation/panels/digit_row.h"
#include "heroes/model/hero_state.h"

namespace legions {

LEGIONS_COMPONENT(Battle_Embattle_Relation);

void Battle_Embattle_Relation::describe(Fields& f) {
    f.field("NumberGrid", NumberGrid_);
}

void Battle_Embattle_Relation::InitializeRelation(const HeroState& hero) {
    InitializeRelation(hero.EmbattlePowerRelationPercent());
}

void Battle_Embattle_Relation::InitializeRelation(float bonus) {
    const float percent = bonus * 100;
    isExistRelation_ = percent != 0;
    setActive(isExistRelation_);
    // Decimals are cut off, but a small bonus still reads as 1: 0.127 shows 12, and 0.004 shows 1
    // instead of 0.
    NumberGrid_->show(isExistRelation_ ? std::to_string(std::max(1, static_cast<int>(percent))) : "");
}

}  // namespace legions
