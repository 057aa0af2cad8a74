#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while an exploration has ended and waits to be claimed. One stands under the world map's dot and one at the
/// top, which the function's buttons follow.
class HangUpHint final : public HintSystem {
public:
    HangUpHint();

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
