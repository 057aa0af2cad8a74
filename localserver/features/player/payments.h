#pragma once

#include <functional>
#include <map>

#include "localserver/feature.h"

namespace legions::localserver {

/// What an order brings once it is paid.
struct PaidOrder {
    cs_pay_type type{};
    uint8_t id = 0;
    /// In hundredths, as the tables give prices.
    uint32_t price = 0;
    /// What it costs in vouchers instead; 0 where vouchers do not buy it.
    uint32_t vouchers = 0;
    /// Gives the goods and pushes the offer's own records.
    std::function<cs_rewards(Player&)> deliver;
    /// Whether the offer still has room for it: what its limit allows, asked again when the order is paid, since other
    /// orders of the same offer may have been delivered since it was placed. Empty for an offer without a limit.
    std::function<bool(Player&)> fits;
    /// The most goods it can bring, as they stand when asked: the player must have room for them when it is ordered,
    /// and still when it is paid, or the goods would be refused with the payment taken. Empty where it brings none.
    std::function<std::vector<Goods>(Player&)> brings;
};

/// Opens the order and gives its id, refused where the player has no room for what it brings; the check of its payment
/// delivers it and reports it as finished, unless the offer or the player no longer has room for it: then the order is
/// refused as invalid, and nothing is paid or given. The latest few orders of an offer stay open, for a day; an older
/// one is checked as invalid.
uint64_t openOrder(Player& player, PaidOrder order);

/// Vouchers pay at once, in the answer; money opens an order for the platform. Either is refused before anything moves
/// where the player has no room for what the order brings.
cs_pay_result buyWith(Player& player, PaidOrder order, bool withVouchers);

/// How `pay_request` sells one kind of offer: the order for an id, refused by `require` where it cannot be bought.
using Pricing = std::function<PaidOrder(Player&, uint8_t id)>;

/// A static object in the offer's own file: `const Payable card(cs_pay_type::card, priceOfCard);`. A request of a
/// kind that nothing registers is refused.
class Payable {
public:
    Payable(cs_pay_type type, Pricing pricing);
    ~Payable();
    Payable(const Payable&) = delete;

private:
    cs_pay_type type_;
};

/// Hears every order paid in money, once it is delivered: the activities that count payments listen, as a static
/// object `const AfterPayment counted([](Player& player, const PaidOrder& order) { ... });`.
class AfterPayment {
public:
    using Listener = std::function<void(Player&, const PaidOrder&)>;
    /// The goods that the listener will give for the order, which the player must have room for with the order's own.
    using Brings = std::function<std::vector<Goods>(Player&, const PaidOrder&)>;

    explicit AfterPayment(Listener listener, Brings brings = {});
    ~AfterPayment();
    AfterPayment(const AfterPayment&) = delete;

private:
    Listener listener_;
    Brings brings_;
};

/// Takes vouchers within the quota, or refuses the request.
void spendVouchers(Player& player, uint32_t count);

}  // namespace legions::localserver
