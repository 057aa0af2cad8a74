#pragma once

#include <functional>

#include "alliance/activities/auction/alliance_boss_auction_state.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_AllianceAuction" on one of its two auctions, whose first page has been fetched.
struct UI_AllianceAuctionData : OpenData {
    cs_alliance_boss_auction_type t = cs_alliance_boss_auction_type::alliance;
};

/// Opens "UI_AllianceAuction_Bid" on one lot; `refreshAction` fetches the auction's page again.
struct UI_AllianceAuction_BidData : OpenData {
    AllianceBossAuctionState::Goods g;
    cs_alliance_boss_auction_buy_type type = cs_alliance_boss_auction_buy_type::bid;
    std::function<void()> refreshAction;
};

/// Fetches the first page of that auction and opens its window, or tells why it cannot.
void openAuction(cs_alliance_boss_auction_type type);

}  // namespace legions
