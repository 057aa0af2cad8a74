#pragma once

#include "engine/object/component.h"

namespace legions {

class DigitRow;
class HeroState;

/// What a hero's relations add to its power, in percent; hidden when that is nothing. The block is `EmbattleRelation`.
class Battle_Embattle_Relation final : public Component {
public:
    void describe(Fields& f) override;

    void InitializeRelation(const HeroState& hero);
    /// The bonus as a fraction.
    void InitializeRelation(float bonus);
    bool isExistRelation() const { return isExistRelation_; }

private:
    Ref<DigitRow> NumberGrid_;
    bool isExistRelation_ = false;
};

}  // namespace legions
