#pragma once

#include "engine/object/component.h"

namespace legions {

class DigitRow;

/// A cost in digit sprites, alone or against its limit. The block is `EmbattleCost`.
class Battle_Embattle_Cost final : public Component {
public:
    void describe(Fields& f) override;

    void init(int cost);
    void init(int current, int max);

    int currentCost() const { return currentCost_; }
    int maxCost() const { return maxCost_; }

private:
    Ref<DigitRow> m_Grid_;
    int currentCost_ = 0;
    int maxCost_ = 0;
};

}  // namespace legions
