#pragma once

#include <functional>

#include "goods/auction/auction_sell_state.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_BuyDetails".
struct BuyDetailsData : OpenData {
    SalePtr State;
    /// Runs after a purchase, so that the list can be asked for again.
    std::function<void()> bought;
};

/// Opens "UI_VagueSearch".
struct VagueSearchData : OpenData {
    std::function<void(uint32_t skillId)> SearchSkillCallback;
    std::function<void(uint16_t heroId)> SearchHeroCallback;
};

/// Opens "UI_SaleDetails". The price in it is the recommended one.
struct SaleDetailsData : OpenData {
    cs_auction_submit SubmitData;
};

}  // namespace legions
