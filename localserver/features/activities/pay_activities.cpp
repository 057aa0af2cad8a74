#include "localserver/features/activities/pay_activities.h"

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

}  // namespace legions::localserver
