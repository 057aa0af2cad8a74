#pragma once

#include <cstdint>

#include "engine/object/component.h"

namespace legions {

class Node;
class UIItem;
class UIText;

/// A rank has reached a range when it is ranked at all and as good as the range's last rank or better: rank 3 has
/// reached 2~3 and 4~10, but not 1.
inline bool rankReaches(uint16_t rank, uint16_t maxRank) {
    return rank != 0 && rank <= maxRank;
}

/// A range of ranks of a ranking and what the server gives it at the end, marked where the player's rank has reached
/// it. The exchange ranking and the rank activities list their ranges in these cells, named "range_" and the row's id.
class UI_RankRangeReward final : public Component {
public:
    void describe(Fields& f) override;

    void show(uint32_t id, uint16_t minRank, uint16_t maxRank, uint32_t rewardId);
    void showReached(uint16_t rank);

private:
    Ref<UIText> title_, reached_;
    Ref<Node> rewardList_;
    Ref<UIItem> itemCell_;
    uint16_t maxRank_ = 0;
};

}  // namespace legions
