#pragma once

#include <functional>

#include "localserver/feature.h"

namespace legions::localserver {

/// What an order of another kind than diamonds brings once it is paid.
struct PaidOrder {
    cs_pay_type type{};
    uint8_t id = 0;
    /// In hundredths, as the tables give prices.
    uint32_t price = 0;
    std::function<cs_rewards(Player&)> deliver;
};

/// Opens the order and gives its id; the check of its payment delivers it and reports it as finished.
uint64_t openOrder(Player& player, PaidOrder order);

/// Takes vouchers within the quota, or refuses the request.
void spendVouchers(Player& player, uint32_t count);

}  // namespace legions::localserver
