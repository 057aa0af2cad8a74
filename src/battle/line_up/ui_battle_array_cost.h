#pragma once

#include "engine/object/component.h"
#include "protocol/records_fwd.h"

namespace legions {

class UIText;

/// A line-up's cost against the player's limit. It follows the saved line-ups. The block is `BattleArrayCost`.
class UI_BattleArrayCost final : public Component {
public:
    void describe(Fields& f) override;

    void UpdateCostNum(const cs_ba& ba);
    /// Back to the attacking line-up.
    void ForceUpdate();

private:
    void onStart() override;

    Ref<UIText> costNum_;
    Ref<UIText> maxNum_;
};

}  // namespace legions
