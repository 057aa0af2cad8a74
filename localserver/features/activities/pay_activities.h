#pragma once

// What the pay activities share: what an order counts for, the channel of the store's own orders, and the draw of a
// group of what an offer gives besides.
#include <cstdint>
#include <string_view>

#include "base/math/random.h"
#include "localserver/features/player/payments.h"
#include "protocol/messages/payment.h"
#include "tables/rows/rewards.h"

namespace legions::localserver {

/// The channel of an order of the store's own request, which names none: that of the sample content.
inline constexpr std::string_view kStoreChannel = "QOR_ANDROID";

/// Paid amounts count in whole units of the currency; the tables' prices are in hundredths.
uint32_t unitsPaid(const PaidOrder& order);

/// One group of the system, drawn by the groups' whole weights; none when they weigh nothing.
const g_rewards_groupedRandom* drawnGroup(Random& random, uint16_t systemId);
/// The most of each thing that any one group of the system gives: room for it is room for whichever is drawn.
std::vector<Goods> mostOfAnyGroup(uint16_t systemId);

}  // namespace legions::localserver
