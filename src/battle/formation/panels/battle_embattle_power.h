#pragma once

#include "engine/object/component.h"

namespace legions {

class UI_PowerShow;

/// The power of one side. The block is `EmbattlePower`.
class Battle_Embattle_Power final : public Component {
public:
    void describe(Fields& f) override;

    /// Also leaves the power with the battle manager, for the result screen.
    void Initialize(bool isOff, int64_t power);
    int64_t power() const { return power_; }

private:
    Ref<UI_PowerShow> m_Power_;
    int64_t power_ = 0;
};

}  // namespace legions
