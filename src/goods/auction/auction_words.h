#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The auction house's refusals of a new sale, its checks' and the server's alike.
inline constexpr RefusalWords auctionWords{"ui_failTips_auction_"};
/// Those of what is done with a sale that stands: buying it, taking it back, collecting what it made.
inline constexpr RefusalWords auctionSaleWords{"ui_failTips_auctionSale_"};
/// The auction's own texts of a refusal, named whole.
inline constexpr RefusalWords auctionTexts{""};

}  // namespace legions
