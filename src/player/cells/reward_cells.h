#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/component.h"

namespace legions {

class UIItem;

/// Shows a reward set as copies of `cell` in `list`, one for each reward with money converted and duplicates merged,
/// in place of the list's earlier cells; returns them in the rewards' order. `showCounts` false hides their counts.
std::vector<Ref<UIItem>> showRewards(Node& list, UIItem& cell, uint32_t rewardId, bool showCounts = true);

}  // namespace legions
