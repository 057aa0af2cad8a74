#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/alliance_boss.h"

namespace legions {

/// One lot of the boss-loot auction: a reward with a price to buy it outright and the highest bid so far, in real
/// diamonds. The server decides who wins; the client sees a change only by fetching the page again.
class AllianceBossAuctionGoods final {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuy, int, OK, NotEnoughRes, AlreadyTimeout, NeedMore, NotOpenWorld, NotEnoughFunds,
                        BidMax);

    AllianceBossAuctionGoods(PlayerState& player, const cs_alliance_boss_auction_goods& record,
                             cs_alliance_boss_auction_type type);

    uint64_t id() const { return s_.id; }
    E_g_reward_type rewardType() const { return static_cast<E_g_reward_type>(s_.reward_type); }
    uint32_t rewardId() const { return s_.reward_id; }
    uint32_t rewardNum() const { return s_.reward_num; }
    uint32_t fixPrice() const { return s_.fix_price; }
    uint32_t bidPrice() const { return s_.bid_price; }
    /// The player holds the highest bid.
    bool isMineBidMax() const { return s_.is_mine; }
    bool canBid() const { return s_.can_bid; }
    /// The auction it was fetched from.
    cs_alliance_boss_auction_type type() const { return type_; }
    /// Until the lot closes.
    const ServerTimer& timer() const { return timer_; }

    /// A bid must be above the highest; the price plays no part in buying outright.
    E_CanBuy canBuy(cs_alliance_boss_auction_buy_type buyType, uint32_t price) const;
    /// A refused check answers at once without sending; the reply comes only with an answer that is done.
    void buy(cs_alliance_boss_auction_buy_type buyType, uint32_t price,
             VerdictWith<cs_alliance_boss_auction_buy_resp> answered) const;

private:
    PlayerState& ps_;
    cs_alliance_boss_auction_goods s_;
    cs_alliance_boss_auction_type type_;
    ServerTimer timer_;
};

/// The page of the boss-loot auction last fetched, of the player's alliance or of the world. Nothing of it is pushed.
/// Reached by `player.feature<AllianceBossAuctionState>()`.
class AllianceBossAuctionState final : public std::enable_shared_from_this<AllianceBossAuctionState> {
public:
    static constexpr StatePlace place = readsNoState;

    LEGIONS_MEMBER_ENUM(E_CanGet, int, OK, NotOpenWorld, NotEnoughFunds);

    using Goods = std::shared_ptr<AllianceBossAuctionGoods>;

    AllianceBossAuctionState(PlayerState& player, const cs_player_state& snapshot);

    const std::vector<Goods>& goodsL() const { return goodsL_; }
    uint32_t CurPageNum() const { return curPageNum_; }
    uint32_t PageCnt() const { return pageCnt_; }

    /// The world's auction is open in the hours of the table's rows, each from its begin up to its end.
    static bool isOpenWorld(uint8_t hour);
    bool isOpenWorld() const;
    /// The hour at which the world's auction opens next: the first begin not before this hour, else tomorrow's first.
    static uint8_t nextWorldHour(uint8_t hour);

    E_CanGet canGet(cs_alliance_boss_auction_type type) const;
    /// Fetches a page, counted from 1, of the lots of that kind. A refused check (the world's, with the hour it opens)
    /// or a refusal of the server keeps the page on hand.
    void get(cs_alliance_boss_auction_type type, uint32_t page, Answer answered,
             cs_alliance_auction_goods_type kind = cs_alliance_auction_goods_type::all);

private:
    Verdict mayGet(cs_alliance_boss_auction_type type) const;
    void take(cs_alliance_boss_auction_type type, const cs_alliance_boss_auction_goods_list& list);

    PlayerState& ps_;
    std::vector<Goods> goodsL_;
    uint32_t curPageNum_ = 0;
    uint32_t pageCnt_ = 0;
};

}  // namespace legions
