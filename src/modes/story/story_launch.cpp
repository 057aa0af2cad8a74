/*
 * Picks the place of a lent hero in a line-up by scanning its slots in order.
 */
#include "modes/story/story_launch.h"

#include <algorithm>

namespace legions {

size_t npcHeroSlot(std::span<const uint16_t> lineUp, uint16_t npcHeroId, std::optional<uint8_t> guideStage) {
    if (const auto own = std::ranges::find(lineUp, npcHeroId); own != lineUp.end()) return own - lineUp.begin();
    const bool anyLane = guideStage && *guideStage >= 2;
    for (size_t slot = 0; slot < lineUp.size(); ++slot) {
        // Rows are five wide: slots 1 to 3 and 6 to 8 are middle ones, 4 and 5 are edges.
        const bool isMiddle = slot % 5 >= 1 && slot % 5 <= 3;
        if (lineUp[slot] == 0 && (isMiddle || anyLane)) return slot;
    }
    return 0;
}

}  // namespace legions
