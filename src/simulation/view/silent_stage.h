#pragma once

#include "simulation/view/battle_listeners.h"

namespace legions {

/// The stage of a battle that nothing draws, as on the server and in the tools that fight battles out.
class SilentStage final : public IBattleStage {
public:
    bool isWatched() const override { return false; }
};

}  // namespace legions
