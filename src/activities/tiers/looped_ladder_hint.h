#pragma once

#include "player/state/player_state.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// The dot of a looped ladder on the events' button and its tab: a tier of the current group can be claimed.
template <class Ladder>
class LoopedLadderHint final : public HintSystem {
private:
    std::optional<bool> Check() override {
        const auto& ladder = PlayerState::current().feature<Ladder>();
        return ladder.IsOpen() && ladder.IsCanGetAllRewards();
    }
};

}  // namespace legions
