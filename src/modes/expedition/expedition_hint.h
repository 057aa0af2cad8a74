#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// The expedition's node under the world map's dot. It claims the function, so that the window's dot follows it, and
/// is never lit by itself: a box that waits shows on its level.
class ExpeditionHint final : public HintSystem {
public:
    ExpeditionHint();

protected:
    std::optional<bool> Check() override { return false; }
};

}  // namespace legions
