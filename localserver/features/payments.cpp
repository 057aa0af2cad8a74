// Real-money orders and what they bring. There is no store to ask, so a check always finds its order paid.
#include "localserver/features/payments.h"

#include <algorithm>

#include "localserver/features/progress.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

// Given to a veteran in the seed below; other new players get a quota there but no vouchers.
constexpr uint32_t kVeteranVouchers = 20;
constexpr uint32_t kVoucherQuota = 500;
constexpr uint32_t kQuotaPeriod = 7 * 86400;

// Orders placed and not yet checked, keyed by the id the client was given. A package needs no more
// than its table id, while other kinds carry their own delivery function.
struct Orders {
    std::map<uint64_t, uint8_t> unpaidPackages;
    std::map<uint64_t, PaidOrder> unpaidOthers;
};

// Shared by the voucher path and the paid check, so both bring the same goods. The recharge total
// is left to the caller, since vouchers must not raise it.
cs_rewards deliver(Player& player, const g_pay_diamond_real& package) {
    gainVipExp(player, package.vip_exp);
    player.state.pay_diamond_real_num += package.diamond_real;
    // A package enters the list on its first purchase only; buying it again still grants the
    // diamonds.
    if (std::ranges::count(player.state.pay_list, package.id, &cs_pay::pay_id) == 0)
        player.push<Push::pay_update>(player.state.pay_list.emplace_back(package.id, true));
    return grant(player, {Goods::resource(E_g_res_type::diamond_real, package.diamond_real)});
}

cs_pay_result placeOrder(Player& player, const cs_pay_request& order) {
    const g_pay_diamond_real* package = g_pay_diamond_real_k.find(order.id);
    require(order.type == cs_pay_type::diamond && package != nullptr);
    // Vouchers deliver at once and open no order. They are spent first, so a refusal there leaves
    // nothing delivered.
    if (order.use_voucher) {
        spendVouchers(player, package->use_voucher);
        return {.reward = deliver(player, *package)};
    }
    const uint64_t orderId = player.newGuid();
    player.data<Orders>().unpaidPackages[orderId] = order.id;
    return {.order_id = orderId};
}

// The recharge total rises before delivery, so the delivery function already sees it. Delivery
// runs before the finishing push, which carries its rewards.
void checkOtherOrder(Player& player, PaidOrder order) {
    player.state.real_recharge += order.price;
    player.push<Push::update_real_recharge>({player.state.real_recharge});
    player.push<Push::pay_finished>({order.type, order.id, order.deliver(player), ""});
}

void checkOrder(Player& player, const cs_pay_check& check) {
    // Extracting removes the order as it is found, so a second check of the same id ends in
    // order_invalid.
    if (auto other = player.data<Orders>().unpaidOthers.extract(check.guid); !other.empty())
        return checkOtherOrder(player, std::move(other.mapped()));
    const auto order = player.data<Orders>().unpaidPackages.extract(check.guid);
    require(!order.empty(), cs_error::order_invalid);
    const g_pay_diamond_real& package = g_pay_diamond_real_k.at(order.mapped());
    player.state.real_recharge += package.currency;
    player.push<Push::update_real_recharge>({player.state.real_recharge});
    player.push<Push::pay_finished>({cs_pay_type::diamond, package.id, deliver(player, package), ""});
}

const Feature payments("payments", [](Feature& feature) {
    feature.seed([](Player& player) {
        player.state.voucher.voucher_max_quota = kVoucherQuota;
        player.state.voucher.voucher_last_reset = player.timer(kQuotaPeriod);
    });
    feature.seedVeteran([](Player& player) { player.state.voucher.value = kVeteranVouchers; });
    feature.serve<Request::pay_request>(placeOrder);
    feature.serve<Request::pay_check>(checkOrder);
});

}  // namespace

uint64_t openOrder(Player& player, PaidOrder order) {
    const uint64_t orderId = player.newGuid();
    player.data<Orders>().unpaidOthers.emplace(orderId, std::move(order));
    return orderId;
}

void spendVouchers(Player& player, uint32_t count) {
    cs_voucher& vouchers = player.state.voucher;
    // Both limits are checked before either number changes. With 480 used of a quota of 500, a
    // count of 20 passes and 21 is refused.
    require(vouchers.value >= count && vouchers.voucher_used_quota + count <= vouchers.voucher_max_quota);
    vouchers.value -= count;
    vouchers.voucher_used_quota += count;
    player.push<Push::update_voucher_state>(vouchers);
}

}  // namespace legions::localserver
