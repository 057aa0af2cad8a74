#pragma once

#include <functional>
#include <vector>

#include "base/events/hook.h"

namespace legions {

/// What the exploration's start window asks of the features that hold the pickers.
namespace ExploreHooks {

/// Picks one hero for a place, or none (guid 0) when `replaced` is not 0; `accepts` tells which heroes may go.
LEGIONS_HOOK(pickHero, void(uint64_t replaced, std::function<bool(uint64_t guid)> accepts,
                            std::function<void(uint64_t guid)> picked));
/// Picks one buff item; `left` tells how many of an item the window has not yet placed.
LEGIONS_HOOK(pickItem, void(uint16_t replaced, std::function<uint32_t(uint16_t item)> left,
                            std::function<void(uint16_t item)> picked));

}  // namespace ExploreHooks

}  // namespace legions
