#pragma once

#include <cstdint>

namespace legions {

class Node;
class UIItem;

/// Fills the list with one item per entry of the reward set; `showCounts` false hides their counts.
void fillRewardItems(Node& list, UIItem& itemTemplate, uint32_t rewardId, bool showCounts = true);

}  // namespace legions
