#include "goods/auction/auction_hint.h"

#include "goods/auction/auction_state.h"

namespace legions {

AuctionHint::AuctionHint() : HintSystem(CheckMode::WhenReceiveNetworkMsg) {
    SetFunction(E_g_function::auction, true);
}

std::optional<bool> AuctionHint::Check() {
    for (const auto& [guid, sale] : AuctionState::current().MineSellStates()) {
        if (!sale->IsGotReward() && sale->Status() != cs_auction_sell_goods_status::sell) return true;
    }
    return false;
}

}  // namespace legions
