#pragma once

#include <memory>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "modes/climb/climb_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/story.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The climb shop's refusals, its checks' and the server's.
inline constexpr RefusalWords climbShopWords{"ui_failTips_climbShop_"};

/// A good of the climb shop, which unlocks at a floor of the tower and may be bought a number of times a period.
class ClimbShopItem {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuy, int, Ok, AlreadyBought, NotEnoughTimes, NotEnoughDemand, NotEnoughResources);
    /// A purchase carries its count in a byte.
    static constexpr uint32_t kMaxCount = 255;

    ClimbShopItem(PlayerState& player, const cs_climb_shop& record);

    uint8_t id() const { return id_; }
    const g_climb_shop& shop() const;
    uint8_t sort_num() const;
    uint8_t maxTimes() const;
    /// The floor that must be passed first.
    uint8_t climbId() const;
    E_g_res_type need_res_type() const;
    uint32_t need_res_num() const;
    /// What one purchase gives.
    cs_rewards csRewards() const;
    /// Purchases left in this period; -1 without a limit.
    int surplusTimes() const;

    /// A count above the most that one purchase carries counts as that most.
    E_CanBuy canBuyItem(uint32_t count) const;
    /// The check in words: a currency that the player lacks is told as such.
    Verdict mayBuy(uint32_t count) const;
    /// True when the server sold them; false, without a request, when the check refuses.
    void BuyItem(uint32_t count, Answer answered) const;

    void update(const cs_climb_shop& record);
    Event<ClimbShopItem&> eventUpdate;

private:
    PlayerState& ps_;
    uint8_t id_;
    uint8_t buy_times_;
    ServerTimer timer_;
    mutable const g_climb_shop* shop_ = nullptr;
};

/// The climb shop: every good of the table, with the purchases that the server counts.
class ClimbShopState {
public:
    static constexpr StatePlace place = after<ClimbState>();
    ClimbShopState(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint8_t, std::shared_ptr<ClimbShopItem>>& shopItems() const { return shopItems_; }
    /// The goods of each type, in the order of `shopItems`.
    const OrderedMap<E_g_climb_shop_type, std::vector<std::shared_ptr<ClimbShopItem>>>& dic_Items() const {
        return dic_Items_;
    }

    void shopItemUpdate(const cs_climb_shop& record);

private:
    OrderedMap<uint8_t, std::shared_ptr<ClimbShopItem>> shopItems_;
    OrderedMap<E_g_climb_shop_type, std::vector<std::shared_ptr<ClimbShopItem>>> dic_Items_;
};

/// The tower's timed offer of equipment at a discount.
class ClimbRecommendEquip {
public:
    explicit ClimbRecommendEquip(const cs_climb_recommend_equip& record) : state(record), timer_(record.timer) {}

    const ServerTimer& Timer() const { return timer_; }
    uint8_t id() const { return state.id; }
    const cs_rewards& reward() const { return state.reward; }
    E_g_res_type resType() const { return E_g_res_type(state.res_type); }
    uint32_t price() const { return state.price; }
    uint32_t discountPrice() const { return state.discount_price; }
    bool isValid() const { return state.is_valid; }
    uint8_t number() const { return state.number; }
    /// It is there and its time has not run out.
    bool isRunning() const { return isValid() && !timer_.isTimeout(); }

    cs_climb_recommend_equip state;

private:
    ServerTimer timer_;
};

/// The offer that the player has now, if any.
class ClimbRecommendEquipState {
public:
    static constexpr StatePlace place = after<ClimbState>();
    ClimbRecommendEquipState(PlayerState& player, const cs_player_state& snapshot);

    /// Null while there is no offer; one whose time has run out stays until the server replaces it.
    const std::shared_ptr<ClimbRecommendEquip>& climbRecommendEquip() const { return climbRecommendEquip_; }
    /// That offer, while it runs.
    std::shared_ptr<ClimbRecommendEquip> running() const;

    void recommendEquipUpdate(const cs_climb_recommend_equip& record);
    Event<> eventRecommendEquipUpdate;

    /// The rewards, or the refusal: at once without a request when the offer has ended or the player cannot pay.
    /// Whether the running offer can be bought now.
    Verdict mayBuyEquip() const;
    void requestBuyEquip(VerdictWith<cs_rewards> answered) const;

private:
    PlayerState& ps_;
    std::shared_ptr<ClimbRecommendEquip> climbRecommendEquip_;
};

}  // namespace legions
