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

/// The package of the order, where a run is on and the package has a bonus.
const g_pay_diamond_real* packageWithBonus(Player& player, const PaidOrder& order) {
    if (order.type != cs_pay_type::diamond || !runOf(player.world(), Type::recharge_once_reward_activity))
        return nullptr;
    const g_pay_diamond_real* package = g_pay_diamond_real_k.find(order.id);
    return package && package->recharge_once_reward_activity_res_sum > 0 ? package : nullptr;
}

std::vector<Goods> bonusOf(const g_pay_diamond_real& package) {
    return {Goods::resource(E_g_res_type(package.recharge_once_reward_activity_res_type),
                            package.recharge_once_reward_activity_res_sum)};
}

/// The bonus that the order will bring: none where the run has paid the package's already.
std::vector<Goods> bonusDue(Player& player, const PaidOrder& order) {
    const g_pay_diamond_real* package = packageWithBonus(player, order);
    if (!package) return {};
    const cs_activity& run = *runOf(player.world(), Type::recharge_once_reward_activity);
    const bool counted = player.data<CountedRun>().start == run.start_timer.ts;
    const auto& paid = player.state.recharge_once_reward_activity_diamond_real;
    return counted && std::ranges::count(paid, order.id) > 0 ? std::vector<Goods>{} : bonusOf(*package);
}

void payTheBonus(Player& player, const PaidOrder& order) {
    const g_pay_diamond_real* package = packageWithBonus(player, order);
    if (!package) return;
    std::vector<uint8_t>& paid = paidInThisRun(player, *runOf(player.world(), Type::recharge_once_reward_activity));
    if (std::ranges::count(paid, order.id) > 0) return;
    paid.push_back(order.id);
    grant(player, bonusOf(*package));
    player.push<cs_s_push_type::recharge_once_reward_activity_update>({order.id});
}

const AfterPayment bonus(payTheBonus, bonusDue);

}  // namespace
}  // namespace legions::localserver
