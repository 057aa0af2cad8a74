/*
 * Declares the travelling merchant's shop, which is at once a Store for the store window and a
 * RefreshableShop with a timer and counted refreshes. A change to one item overwrites that item's
 * record and raises its eventUpdate. A new set replaces the item objects altogether and raises
 * eventGoodsChanged, so a view that follows the shop needs both events.
 */
#pragma once

#include "goods/shops/store.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/shop.h"

namespace legions {

class MysticShopItem final : public ShopGoods {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuy, int, OK, AlreadyBuy, NotEnoughRes);

    MysticShopItem(PlayerState& player, const cs_mystic_shop_item& record) : ps_(player), item_(record) {}

    uint64_t guid() const { return item_.guid; }
    void update_state(const cs_mystic_shop_item& record);
    E_CanBuy canBuy() const;
    void buy(Answer answered) const;

    Offer offer() const override;
    Verdict mayBuy(uint32_t count) const override;
    // The count is dropped: these goods are sold one at a time, so maxCount keeps its default of
    // none.
    void purchase(uint32_t, Answer answered) const override { buy(std::move(answered)); }
    const char* buyButtonKey() const override { return "ui_mystic_btn"; }
    bool isSold() const override { return item_.status == cs_mystic_shop_item_status::sold; }
    // Opening the dialog needs all that buying needs, so a player short of the currency is refused
    // at the cell already.
    Verdict mayOpen() const override { return mayBuy(1); }

private:
    PlayerState& ps_;
    // A copy of the server's record, replaced as a whole by update_state.
    cs_mystic_shop_item item_;
};

/// The shop of a merchant who comes to town for a short while. `eventGoodsChanged` also tells of his arrival.
class MysticShopState final : public Store, public RefreshableShop {
public:
    static constexpr StatePlace place = after<MineInfo>();
    MysticShopState(PlayerState& player, const cs_player_state& snapshot);

    const std::vector<std::shared_ptr<MysticShopItem>>& items() const { return items_; }

    /// He has come and the player has not been told yet.
    bool CheckCanOpenGuid() const { return isNewShop_ && !timer_.isTimeout(); }
    // Ends the announcement: CheckCanOpenGuid stays false until goods arrive after the present
    // stay has run out.
    void ResetMysticShop() { isNewShop_ = false; }

    void new_mystic_shop_items(const cs_mystic_shop_items& record);
    void update_mystic_shop_item(const cs_mystic_shop_item& record);
    void UpdateTimes(uint8_t times);
    Event<> EvtMysticShopTimesUpdate;

    // One group without a title. It shares ownership of the items, so a caller's list outlives
    // their replacement in items_.
    std::vector<Group> groups() const override { return {{"", {items_.begin(), items_.end()}}}; }
    const RefreshableShop* refreshable() const override { return this; }

    const ServerTimer& timer() const override { return timer_; }
    const char* countdownKey() const override { return "ui_store_mystic_remain"; }
    uint8_t RefreshTimesCurrent() const override { return times_; }
    uint8_t RefreshTimesMax() const override;
    E_g_res_type refreshNeedResType() const override;
    ShopRefreshError canRefresh() const override;
    void refresh(Answer answered) const override;
    bool leavesWhenOver() const override { return true; }

private:
    PlayerState& ps_;
    ServerTimer timer_;
    std::vector<std::shared_ptr<MysticShopItem>> items_;
    // Set with each new set of goods. It does not lapse with the timer, which is why
    // CheckCanOpenGuid tests both.
    bool isNewShop_ = false;
    // Refreshes used so far, which also set the price of the next one through refreshNeedRes.
    uint8_t times_ = 0;
};

/// Opens "UI_NPCNotice", which tells of the merchant and leads to him.
struct NPCNoticeData : OpenData {
    uint16_t npcId = 0;
};

}  // namespace legions
