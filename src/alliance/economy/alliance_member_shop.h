#pragma once

#include "base/events/event.h"
#include "goods/shops/store.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance.h"
#include "protocol/messages/values.h"

namespace legions {

class PlayerState;

/// One goods of the player's own alliance shop, bought at most once; updated in place by `alliance_shop_update`.
class AllianceMemberShop final {
public:
    AllianceMemberShop(PlayerState& player, const cs_alliance_member_shop& record) : ps_(player), state_(record) {}

    uint64_t guid() const { return state_.guid; }
    uint8_t reward_type() const { return state_.reward_type; }
    uint32_t reward_id() const { return state_.reward_id; }
    uint32_t reward_num() const { return state_.reward_num; }
    E_g_res_type need_res_type() const { return E_g_res_type(state_.need_res_type); }
    uint32_t need_res_num() const { return state_.need_res_num; }
    bool is_buy() const { return state_.is_buy; }
    cs_rewards csRewards() const;

    ShopItemCanBuy canBuyItem() const;
    /// `canBuyItem` as the player is told it: a lacking currency with the store's tip for it.
    Verdict mayBuy() const;
    /// A refused check answers at once and sends nothing.
    void BuyItem(Answer answered) const;

    void Update(const cs_alliance_member_shop& record);
    Event<const AllianceMemberShop&> eventUpdate;

private:
    PlayerState& ps_;
    cs_alliance_member_shop state_;
};

}  // namespace legions
