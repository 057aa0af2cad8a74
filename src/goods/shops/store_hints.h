#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while the activity mall runs and its page has not been looked at.
class MallHint final : public HintSystem {
public:
    MallHint();
    static void SetSaw();

private:
    std::optional<bool> Check() override;
};

}  // namespace legions
