#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// The bracket's red dot: today's round takes bets at this hour, and the player has none running in it. One stands
/// under the world map's dot and one at the top, which the function's buttons follow.
class OverlordHint final : public HintSystem {
public:
    OverlordHint();

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
