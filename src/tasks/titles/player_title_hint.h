#pragma once

#include <string>

#include "player/state/player_state.h"

namespace legions {

/// The preference that lights the title dot from a title's arrival until the title window is opened.
std::string playerTitleHintKey(const PlayerState& player);

}  // namespace legions
