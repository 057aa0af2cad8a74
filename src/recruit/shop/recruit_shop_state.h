#pragma once

#include <memory>
#include <vector>

#include "goods/shops/store.h"
#include "player/identity/player_info.h"
#include "player/state/daily_counters.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/shop.h"

namespace legions {

/// One good of the recruit shop, which the server stocks.
class RecruitShopItem final : public ShopGoods {
public:
    RecruitShopItem(PlayerState& player, const cs_recruit_shop_item& record) : ps_(player), item_(record) {}

    void update(const cs_recruit_shop_item& record);

    uint64_t guid() const { return item_.guid; }
    uint8_t type() const { return item_.type; }
    uint32_t id() const { return item_.id; }
    uint32_t num() const { return item_.num; }
    E_g_res_type needResType() const { return E_g_res_type{item_.need_res_type}; }
    uint32_t needResValue() const { return item_.need_res_value; }
    bool isBought() const { return item_.state == 1; }

    ShopItemCanBuy canBuy() const;
    void buy(Answer answered) const;

    Offer offer() const override;
    Verdict mayBuy(uint32_t count) const override;
    void purchase(uint32_t, Answer answered) const override { buy(std::move(answered)); }
    /// A whole hero is recruited; his tokens and the other goods are bought, as in any shop.
    const char* buyButtonKey() const override { return isWholeHero() ? "ui_recruit_btn" : ShopGoods::buyButtonKey(); }
    /// Any item, a hero's tokens most of all, is counted against what the player holds.
    bool countsPieces() const override { return true; }
    bool isSold() const override { return isBought(); }
    /// The goods that the table of rare goods names by reward and type.
    bool isRare() const override;
    bool isWholeHero() const override { return type() == idOf(E_g_reward_type::hero); }
    /// Its cell opens the dialog also for coins that the player lacks, whose tip the dialog tells.
    Verdict mayOpen() const override { return evenIfLacking(mayBuy(1)); }

private:
    PlayerState& ps_;
    cs_recruit_shop_item item_;
};

/// The recruit shop: goods that the server lays out anew when its timer runs out, or sooner for a price.
class RecruitShopState final : public Store, public RefreshableShop {
public:
    static constexpr StatePlace place = after<DailyCounters, MineInfo>();
    RecruitShopState(PlayerState& player, const cs_player_state& snapshot);

    const std::vector<std::shared_ptr<RecruitShopItem>>& goods() const { return goods_; }
    bool isTimeout() const { return timer_.isTimeout(); }

    void newRecruitShopItems(const cs_recruit_shop_items& record);
    void update(const cs_recruit_shop_item& record);
    /// After every change of the goods, new stock or one good.
    Event<> eventUpdate;
    /// After one good changed, for the seven-day tasks that count the shop's purchases.
    Event<> eventSevenDayRecruitShopUpdate;

    /// Only once the timer has run out.
    void getGoods(Answer answered) const;
    void refreshGoods(Answer answered) const;

    std::vector<Group> groups() const override { return {{"", {goods_.begin(), goods_.end()}}}; }
    const RefreshableShop* refreshable() const override { return this; }
    std::string firstCellGuideTarget() const override;
    /// Recruit coins are earned by draws and recycling, where their counter leads.
    std::optional<E_g_res_type> sourcedCurrency() const override { return E_g_res_type::recruit_coin; }
    std::optional<HelpText> help() const override {
        return HelpText{.title = "ui_recruit_help_title", .content = "ui_recruit_help_content"};
    }

    const ServerTimer& timer() const override { return timer_; }
    uint8_t RefreshTimesCurrent() const override;
    uint8_t RefreshTimesMax() const override;
    E_g_res_type refreshNeedResType() const override;
    uint32_t refreshNeedRes() const override;
    ShopRefreshError canRefresh() const override;
    void refresh(Answer answered) const override { refreshGoods(std::move(answered)); }
    void renew(Answer answered) const override { getGoods(std::move(answered)); }

private:
    PlayerState& ps_;
    ServerTimer timer_;
    std::vector<std::shared_ptr<RecruitShopItem>> goods_;
};

}  // namespace legions
