#pragma once

#include <vector>

#include "ui/hints/hint_system.h"

namespace legions {

class WinBoxState;

/// The duels' red dot: a box of the win bar to open, the day's salary to take, or an empty pool to fill. One stands
/// under the world map's dot and one at the top, which the function's buttons follow.
class RealTimeHint final : public HintSystem {
public:
    RealTimeHint();

    /// The boxes, as they were at the login.
    std::vector<const WinBoxState*> Box;

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
