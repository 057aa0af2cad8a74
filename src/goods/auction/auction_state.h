#pragma once

#include "base/containers/ordered_map.h"
#include "goods/auction/auction_sell_state.h"
#include "heroes/collections/hero_roster.h"
#include "player/identity/player_info.h"
#include "player/items/items.h"
#include "player/state/outcome.h"
#include "player/state/state_place.h"

namespace legions {

/// The player's two views of the auction house: the page that was last searched for, and their own sales.
class AuctionState {
public:
    static constexpr StatePlace place = after<HeroRoster, Items, MineInfo>();
    LEGIONS_MEMBER_ENUM(E_CanSubmit, int, OK, CanNotSell, InvalidCount, NotEnoughItem, NotEnoughMoney, AlreadyMaxCnt,
                        InvalidHeroGuid, HeroInBattleArray, NoNormal, UnlockAuction, HeroIsLock, NotHaveHero,
                        PriceError, NotEnoughRes, HeroFreeze);
    using Sales = OrderedMap<uint64_t, SalePtr>;

    AuctionState(PlayerState& player, const cs_player_state& snapshot);
    static AuctionState& current();

    /// The page was replaced, or a purchase was answered.
    Event<> OnSellListUpdate;
    Event<const SalePtr&> OnMineSellAdd;
    Event<const SalePtr&> OnMineSellDel;

    const Sales& CurPageSells() const { return curPageSells_; }
    const Sales& MineSellStates() const { return mineSellStates_; }
    /// 0 before the first answer.
    uint16_t CurPageNum() const { return auctionList_.page_num; }
    uint16_t CurPageCount() const { return auctionList_.page_count; }

    /// Heroes and items share one count of slots.
    static uint8_t MaxHeroSellCount();
    static uint8_t MaxItemSellCount() { return MaxHeroSellCount(); }
    uint8_t UnlockHeroCount() const;
    uint8_t UnlockItemCount() const { return UnlockHeroCount(); }

    /// The money that listing costs.
    static uint32_t SaleMoney();
    /// The house's share of a price, as a fraction; and that share of an amount, which is at least 1.
    static float SaleFee();
    static uint32_t feeOn(uint32_t amount);
    /// Whether the player has paid enough, or holds the privilege, to buy and sell.
    bool mayTrade() const;

    /// These ignore a sale that they have already, or do not have.
    void AddMineSell(const cs_auction_sell& record, bool raise);
    void DelMineSell(const cs_auction_sell& record);
    void UpdateMineSellStatus(const cs_auction_sell& record);
    void UpdateAuctionList(const cs_auction_list& list);

    /// `answered` runs before the page is replaced, and with the refusal when the server refuses.
    void SearchPage(Answer answered, const cs_auction_search& query);
    /// Page 0 is the present one.
    void SearchPage(Answer answered, cs_auction_sell_type type, cs_auction_sort sort, bool isSortReverse,
                    cs_auction_hero_color heroColor, uint8_t itemType, cs_auction_hero_filter filter,
                    uint8_t soldierType, uint16_t pageNum);
    static void RecommendPirce(uint64_t heroGuid, VerdictWith<cs_ulong> answered);

    /// Does not count the free slots.
    E_CanSubmit CanSumbit(const cs_auction_submit& offer) const;
    /// The check in words: coins that the player lacks for the fee are told as such.
    Verdict maySubmit(const cs_auction_submit& offer) const;
    void SubmitGoods(Answer answered, const cs_auction_submit& offer) const;
    void SubmitGoods(Answer answered, uint64_t heroGuid, uint32_t singlePrice) const;
    void SubmitGoods(Answer answered, uint16_t itemId, uint32_t itemCount, uint32_t singlePrice) const;

private:
    E_CanSubmit canSubmitHero(const cs_auction_submit& offer) const;

    PlayerState& ps_;
    cs_auction_list auctionList_;
    Sales curPageSells_;
    Sales mineSellStates_;
};

}  // namespace legions
