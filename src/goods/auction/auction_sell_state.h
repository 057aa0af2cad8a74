#pragma once

#include <memory>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "heroes/heroes_fwd.h"
#include "player/state/outcome.h"
#include "protocol/records.h"

namespace legions {

class PlayerState;

/// One sale of the auction house, the player's own or another's. Prices are in real diamonds.
class AuctionSellState {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuy, int, none, isMineItem, notSellGoods, notEnoughDiamond, alreadyMaxItemCell, serverOK,
                        serverError, UnlockAuction);
    /// It is `none` that allows, not the first.
    LEGIONS_MEMBER_ENUM(E_CanCancel, int, notSellGoods, notMineGoods, alreadyMaxItemCell, none, serverOK, serverError,
                        UnlockAuction);
    LEGIONS_MEMBER_ENUM(E_CanGetTimeOutGoods, int, OK, NotTimeOut, AlreadyItemCellCntMax);
    LEGIONS_MEMBER_ENUM(E_CanGetDiamond, int, OK, NotBoughtStatus, AlreadyMaxDiamond);

    AuctionSellState(PlayerState& player, const cs_auction_sell& record);

    void updateGoods(const cs_auction_sell& record, bool raise);
    Event<> OnStatusUpdate;

    uint64_t SellGuid() const { return state_.guid; }
    cs_auction_sell_type SellType() const { return state_.sell_type; }
    uint16_t SellItemId() const { return state_.sell_item_id; }
    uint32_t SellCount() const { return state_.sell_cnt; }
    uint32_t SinglePrice() const { return state_.single_price; }
    uint32_t TotalPrice() const { return totalPrice_; }
    bool NeedExtra() const { return state_.need_extra == 1; }
    /// Made on first use, and left alone by later updates.
    const HeroPtr& SellHero() const;

    /// What the house keeps for a locked hero, and of the rest; and what that leaves the seller.
    uint32_t surcharge() const;
    uint32_t fee() const;
    uint32_t proceeds() const;

    const ServerTimer& timer() const { return timer_; }
    const ServerTimer& CDTimer() const { return cdTimer_; }
    uint32_t RemainTime() const;
    bool IsGotReward() const { return state_.cd_ts != 0; }
    bool IsMineSell() const { return isMineSell_; }
    /// A sale times out by the clock, before the server says so.
    cs_auction_sell_goods_status Status() const;
    /// Only the unlimited privilege makes a slot cool down.
    bool InCD() const;

    E_CanBuy CanBuy() const;
    /// The check in words: real diamonds that the player lacks are told as such.
    Verdict mayBuy() const;
    void Buy(VerdictWith<cs_rewards> answered) const;
    E_CanCancel CanCancel() const;
    void Revoke(VerdictWith<cs_rewards> answered) const;
    E_CanGetTimeOutGoods CanGetTimeOutGoods() const;
    void ReveiveTimeOutGoods(VerdictWith<cs_rewards> answered) const;
    E_CanGetDiamond CanGetDiamond() const;
    void GetReward(VerdictWith<cs_rewards> answered) const;
    void ReSubmit(Answer answered) const;

private:
    PlayerState& ps_;
    cs_auction_sell state_;
    ServerTimer timer_;
    ServerTimer cdTimer_;
    mutable HeroPtr sellHeroState_;
    uint32_t totalPrice_ = 0;
    bool isMineSell_;
};

using SalePtr = std::shared_ptr<AuctionSellState>;

}  // namespace legions
