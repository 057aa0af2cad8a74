// The top-up bonus: while its event runs, each package pays its bonus once, on its first purchase in the run.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/player/payments.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_activity_type;

/// The start of the run in which the player's paid packages were counted; a newer run counts afresh. It is the
/// player's own data, so that a refused payment puts it back with the packages that it counted.
struct CountedRun {
    uint32_t start = 0;
};

std::vector<uint8_t>& paidInThisRun(Player& player, const cs_activity& run) {
    std::vector<uint8_t>& paid = player.state.recharge_once_reward_activity_diamond_real;
    uint32_t& counted = player.data<CountedRun>().start;
    if (counted != run.start_timer.ts) paid.clear();
    counted = run.start_timer.ts;
    return paid;
}

void payTheBonus(Player& player, const PaidOrder& order) {
    if (order.type != cs_pay_type::diamond) return;
    const cs_activity* run = runOf(player.world(), Type::recharge_once_reward_activity);
    const g_pay_diamond_real* package = g_pay_diamond_real_k.find(order.id);
    if (!run || !package || package->recharge_once_reward_activity_res_sum == 0) return;
    std::vector<uint8_t>& paid = paidInThisRun(player, *run);
    if (std::ranges::count(paid, order.id) > 0) return;
    paid.push_back(order.id);
    grant(player, {Goods::resource(E_g_res_type(package->recharge_once_reward_activity_res_type),
                                   package->recharge_once_reward_activity_res_sum)});
    player.push<cs_s_push_type::recharge_once_reward_activity_update>({order.id});
}

const AfterPayment bonus(payTheBonus);

}  // namespace
}  // namespace legions::localserver
