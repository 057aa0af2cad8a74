#include "localserver/features/activities/pay_activities.h"

#include <vector>

#include "tables/rows.h"

namespace legions::localserver {

uint32_t unitsPaid(const PaidOrder& order) {
    return order.price / 100;
}

cs_pay_result buyWith(Player& player, PaidOrder order, bool withVouchers) {
    if (!withVouchers) return {.order_id = openOrder(player, std::move(order))};
    require(order.vouchers > 0);
    spendVouchers(player, order.vouchers);
    return {.reward = order.deliver(player)};
}

const g_rewards_groupedRandom* drawnGroup(Random& random, uint16_t systemId) {
    const auto groups = g_rewards_groupedRandom_k.rowsOf(systemId);
    std::vector<uint64_t> weights;
    for (const auto* group : groups) weights.push_back(static_cast<uint64_t>(group->prob));
    const std::optional<size_t> drawn = random.byWeight(weights);
    return drawn ? groups[*drawn] : nullptr;
}

}  // namespace legions::localserver
