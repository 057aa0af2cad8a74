#pragma once

#include <functional>
#include <vector>

#include "base/events/hook.h"

namespace legions {

/// What the exploration's start window asks of the feature that holds the item picker.
namespace ExploreHooks {

/// Picks one buff item; `left` tells how many of an item the window has not yet placed.
LEGIONS_HOOK(pickItem, void(uint16_t replaced, std::function<uint32_t(uint16_t item)> left,
                            std::function<void(uint16_t item)> picked));

}  // namespace ExploreHooks

}  // namespace legions
