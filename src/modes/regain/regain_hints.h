#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// The top-level dot of the regains: the climb tower's or a trial's can be taken.
class Reward_ReGain_Hint final : public HintSystem {
public:
    Reward_ReGain_Hint();

protected:
    std::optional<bool> Check() override;
};

/// The dot of the regain page of the lasting activities: some kind, energy too, can be taken.
class Reward_ReGain final : public HintSystem {
public:
    Reward_ReGain() = default;

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
