/*
 * Converts order prices to whole units and reads the grouped random reward tables, where a system
 * has groups and each group has items. One function draws a group by weight; the other finds the
 * largest amount of each thing that a single group could give.
 */
#include "localserver/features/activities/pay_activities.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tables/rows.h"

namespace legions::localserver {

uint32_t unitsPaid(const PaidOrder& order) {
    // Integer division drops the remainder of each order: 499 counts as 4, and 99 as 0.
    return order.price / 100;
}

const g_rewards_groupedRandom* drawnGroup(Random& random, uint16_t systemId) {
    const auto groups = g_rewards_groupedRandom_k.rowsOf(systemId);
    std::vector<uint64_t> weights;
    for (const auto* group : groups) weights.push_back(static_cast<uint64_t>(group->prob));
    const std::optional<size_t> drawn = random.byWeight(weights);
    return drawn ? groups[*drawn] : nullptr;
}

std::vector<Goods> mostOfAnyGroup(uint16_t systemId) {
    std::map<std::pair<E_g_reward_type, uint32_t>, uint32_t> most;
    for (const auto* group : g_rewards_groupedRandom_k.rowsOf(systemId)) {
        std::map<std::pair<E_g_reward_type, uint32_t>, uint64_t> given;
        for (const auto* row : g_rewards_groupedRandom_items_k.rowsOf(group->group_id)) {
            const Goods one = Goods::of(row->reward_type, row->reward_id, row->reward_num);
            // Rows of one thing add up within a group, but between groups only the largest sum
            // stays: 5 + 5 in one and 8 in another make 10, not 18.
            given[{one.type, one.id}] += one.count;
        }
        for (const auto& [thing, count] : given) {
            uint32_t& top = most[thing];
            top = static_cast<uint32_t>(std::min<uint64_t>(std::max<uint64_t>(top, count), kMostHeld));
        }
    }
    std::vector<Goods> goods;
    for (const auto& [thing, count] : most) goods.push_back({thing.first, thing.second, count});
    return goods;
}

}  // namespace legions::localserver
