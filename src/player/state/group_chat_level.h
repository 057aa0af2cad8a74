#pragma once

#include <cstdint>

namespace legions {

/// The level from which a player speaks on the group channels, and so shares a battle there.
inline constexpr uint8_t kGroupChatLevel = 10;

}  // namespace legions
