#pragma once

#include "engine/object/component.h"
#include "player/state/player_state.h"

namespace legions {

/// A component with the current player at hand.
class UtilBehaviour : public Component {
protected:
    static PlayerState& ps() { return PlayerState::current(); }
    static uint32_t pid() { return ps().playerId(); }
};

}  // namespace legions
