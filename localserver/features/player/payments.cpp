// Real-money orders and what they bring: an order book for every kind of offer. There is no store to ask, so a check
// always finds its order paid.
#include "localserver/features/player/payments.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "localserver/features/player/progress.h"
#include "localserver/world/serial_book.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint32_t kVeteranVouchers = 20;
constexpr uint32_t kVoucherQuota = 500;
constexpr uint32_t kQuotaPeriod = 7 * 86400;

/// How many orders of one offer stay open: a player who leaves the store unpaid orders again when he comes back, and
/// the platform may still report one of the earlier orders paid.
constexpr size_t kOpenOrdersPerOffer = 5;
/// How long an order stays open: the platform reports a payment within minutes, and those it could not report at the
/// game's next start.
constexpr uint32_t kOrderLifetime = 86400;

/// The orders placed and not paid yet, by id: the latest few of each offer, none older than its lifetime. However many
/// a request finds, it copies none: the ids only grow, so they are kept in a book that keeps its own way.
class OpenOrders {
public:
    struct Open {
        PaidOrder order;
        uint32_t placedAt = 0;
    };
    using Kept = SerialBook<Open>::Kept;

    Kept kept() const { return book_.kept(); }
    void putBack(Kept kept) { book_.putBack(std::move(kept)); }

    /// Opens the order under its id, after dropping the orders that have expired and the oldest of its offer beyond
    /// the few that stay open.
    void open(uint64_t id, PaidOrder order, uint32_t now) {
        std::vector<uint64_t> dropped;
        std::vector<uint64_t> sameOffer;
        for (const auto& [orderId, open] : book_.entries()) {
            if (expired(open, now)) {
                dropped.push_back(orderId);
            } else if (open.order.type == order.type && open.order.id == order.id) {
                sameOffer.push_back(orderId);
            }
        }
        // The ids grow, so the oldest of the offer come first; the new one takes the last place.
        if (sameOffer.size() >= kOpenOrdersPerOffer)
            dropped.insert(dropped.end(), sameOffer.begin(), sameOffer.end() - (kOpenOrdersPerOffer - 1));
        for (const uint64_t one : dropped) book_.take(one);
        book_.add(id, Open{std::move(order), now});
    }

    /// Takes the order out for its payment; none where it is not open, or no longer.
    std::optional<PaidOrder> take(uint64_t id, uint32_t now) {
        const auto found = book_.entries().find(id);
        if (found == book_.entries().end()) return std::nullopt;
        if (expired(found->second, now)) {
            book_.take(id);
            book_.dropForGood(id);
            return std::nullopt;
        }
        return book_.take(id)->order;
    }

    /// Forgets an order taken out by the request, whatever its answer: a refusal does not open it again.
    void dropForGood(uint64_t id) { book_.dropForGood(id); }

private:
    static bool expired(const Open& open, uint32_t now) { return now - open.placedAt >= kOrderLifetime; }

    SerialBook<Open> book_;
};

std::map<cs_pay_type, Pricing>& pricings() {
    static std::map<cs_pay_type, Pricing> registered;
    return registered;
}

std::vector<const AfterPayment::Listener*>& listeners() {
    static std::vector<const AfterPayment::Listener*> registered;
    return registered;
}

std::vector<const AfterPayment::Brings*>& listenersGoods() {
    static std::vector<const AfterPayment::Brings*> registered;
    return registered;
}

/// The first purchase of a package brings its extra bonus, every later one its reward; either may be none.
std::vector<Goods> packageContents(const g_pay_diamond_real& package, bool boughtBefore) {
    std::vector<Goods> contents{Goods::resource(E_g_res_type::diamond_real, package.diamond_real)};
    const uint8_t bonusType = boughtBefore ? package.rwd_res_type : package.extra_res_type;
    const uint32_t bonus = boughtBefore ? package.rwd_res_value : package.extra_res_value;
    if (bonusType != 0 && bonus > 0) contents.push_back(Goods::resource(E_g_res_type(bonusType), bonus));
    return contents;
}

bool boughtBefore(const Player& player, const g_pay_diamond_real& package) {
    return std::ranges::count(player.state.pay_list, package.id, &cs_pay::pay_id) > 0;
}

cs_rewards deliverPackage(Player& player, const g_pay_diamond_real& package) {
    gainVipExp(player, package.vip_exp);
    player.state.pay_diamond_real_num = cappedSum(player.state.pay_diamond_real_num, package.diamond_real);
    const bool before = boughtBefore(player, package);
    if (!before) player.push<Push::pay_update>(player.state.pay_list.emplace_back(package.id, true));
    return grant(player, packageContents(package, before));
}

PaidOrder priceOfPackage(Player&, uint8_t id) {
    const g_pay_diamond_real* package = g_pay_diamond_real_k.find(id);
    require(package != nullptr);
    return {.type = cs_pay_type::diamond,
            .id = id,
            .price = package->currency,
            .vouchers = package->use_voucher,
            .deliver = [package](Player& buyer) { return deliverPackage(buyer, *package); },
            .brings = [package](Player& buyer) { return packageContents(*package, boughtBefore(buyer, *package)); }};
}

const Payable packages(cs_pay_type::diamond, priceOfPackage);

cs_pay_result placeOrder(Player& player, const cs_pay_request& request) {
    const auto pricing = pricings().find(request.type);
    require(pricing != pricings().end());
    return buyWith(player, pricing->second(player, request.id), request.use_voucher);
}

std::vector<Goods> goodsOf(Player& player, const PaidOrder& order) {
    return order.brings ? order.brings(player) : std::vector<Goods>{};
}

/// Delivered without room for its goods, or for what the listeners give for a payment in money, an order would be
/// refused with the payment taken.
bool hasRoomForOrder(Player& player, const PaidOrder& order) {
    std::vector<Goods> goods = goodsOf(player, order);
    for (const AfterPayment::Brings* brings : listenersGoods())
        std::ranges::copy((*brings)(player, order), std::back_inserter(goods));
    return hasRoomFor(player, goods);
}

/// The first payment in money opens the first purchase's reward.
void countFirstPayment(Player& player) {
    if (player.state.pay_rwd_status_first != cs_pay_rwd_status::none) return;
    player.state.pay_rwd_status_first = cs_pay_rwd_status::can_get;
    player.push<Push::pay_rwd_status_update>({cs_pay_rwd_type::first, cs_pay_rwd_status::can_get});
}

/// An order that the offer, or the player, no longer has room for is dropped unpaid: the platform closes it on
/// `order_invalid`, so the refusal's undo leaves it dropped, and a later check of it delivers nothing.
void checkOrder(Player& player, const cs_pay_check& check) {
    OpenOrders& orders = player.data<OpenOrders>();
    const std::optional<PaidOrder> taken = orders.take(check.guid, player.now());
    require(taken.has_value(), cs_error::order_invalid);
    const PaidOrder& order = *taken;
    if ((order.fits && !order.fits(player)) || !hasRoomForOrder(player, order)) {
        orders.dropForGood(check.guid);
        refuse(cs_error::order_invalid);
    }
    player.state.real_recharge = cappedSum(player.state.real_recharge, order.price);
    player.push<Push::update_real_recharge>({player.state.real_recharge});
    countFirstPayment(player);
    const cs_rewards rewards = order.deliver(player);
    for (const AfterPayment::Listener* listener : listeners()) (*listener)(player, order);
    player.push<Push::pay_finished>({order.type, order.id, rewards, ""});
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

Payable::Payable(cs_pay_type type, Pricing pricing) : type_(type) {
    pricings()[type] = std::move(pricing);
}

Payable::~Payable() {
    pricings().erase(type_);
}

AfterPayment::AfterPayment(Listener listener, Brings brings)
    : listener_(std::move(listener)), brings_(std::move(brings)) {
    listeners().push_back(&listener_);
    if (brings_) listenersGoods().push_back(&brings_);
}

AfterPayment::~AfterPayment() {
    std::erase(listeners(), &listener_);
    std::erase(listenersGoods(), &brings_);
}

uint64_t openOrder(Player& player, PaidOrder order) {
    require(hasRoomForOrder(player, order));
    const uint64_t orderId = player.newGuid();
    player.data<OpenOrders>().open(orderId, std::move(order), player.now());
    return orderId;
}

cs_pay_result buyWith(Player& player, PaidOrder order, bool withVouchers) {
    if (!withVouchers) return {.order_id = openOrder(player, std::move(order))};
    require(order.vouchers > 0 && hasRoomFor(player, goodsOf(player, order)));
    spendVouchers(player, order.vouchers);
    return {.reward = order.deliver(player)};
}

void spendVouchers(Player& player, uint32_t count) {
    cs_voucher& vouchers = player.state.voucher;
    // A period that has run out leaves its spending behind, as the client already counts it.
    const cs_timer& period = vouchers.voucher_last_reset;
    if (player.now() >= period.ts + period.dur) {
        vouchers.voucher_used_quota = 0;
        vouchers.voucher_last_reset = player.timer(kQuotaPeriod);
    }
    require(vouchers.value >= count && uint64_t{vouchers.voucher_used_quota} + count <= vouchers.voucher_max_quota);
    vouchers.value -= count;
    vouchers.voucher_used_quota += count;
    player.push<Push::update_voucher_state>(vouchers);
}

}  // namespace legions::localserver
