// What can be claimed for having paid: VIP boxes, the first purchases' rewards and privileges.
#include <algorithm>

#include "base/math/rounding.h"
#include "localserver/feature.h"
#include "localserver/features/player/payments.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint8_t kDoubleReward = 3;

cs_rewards buyVipBox(Player& player, const cs_uint8& level) {
    require(level.value <= player.state.player_info.vip &&
            std::ranges::count(player.state.vip_boxes, level.value) == 0);
    const g_vip& row = g_vip_k.at(level.value);
    const auto price = toInteger<uint32_t>(static_cast<float>(row.need_diamond) * row.discount);
    spend(player, {Goods::resource(E_g_res_type::diamond_real, price)});
    player.state.vip_boxes.push_back(level.value);
    player.push<Push::update_vip_box>(level);
    return grantRewardSet(player, row.box_rewards_id);
}

void claimPayReward(Player& player, const cs_pay_rwd_request& claim) {
    auto& status =
        claim.type == cs_pay_rwd_type::first ? player.state.pay_rwd_status_first : player.state.pay_rwd_status_second;
    require(status == cs_pay_rwd_status::can_get);
    status = cs_pay_rwd_status::got;
    player.push<Push::pay_rwd_status_update>({claim.type, status});
    // The client shows the set from the same variable, so the answer carries none.
    const auto rewards = claim.type == cs_pay_rwd_type::first ? E_g_global_var::payRwd_first_rewards_id
                                                              : E_g_global_var::payRwd_second_rewards_id;
    grantRewardSet(player, static_cast<uint32_t>(TableUtil::GetGlobalVarInt(rewards)));
}

/// Today's flag of a privilege's daily reward.
uint8_t& claimedToday(Player& player, uint8_t type) {
    cs_daily_appointed& today = countersToday(player);
    return type == 1 ? today.is_already_super_gm : today.is_already_unlimited_privileges;
}

/// The offer of a kind of privilege: the rows are keyed by their own ids, which need not be their kinds.
const g_unlimited_privileges& offerOfType(uint8_t type) {
    return requireRow(
        g_unlimited_privileges_k.findIf([type](const g_unlimited_privileges& row) { return row.type == type; }));
}

cs_rewards claimPrivilege(Player& player, const cs_uint8& type) {
    cs_unlimited_privileges& held = player.state.unlimited_privileges;
    if (type.value != kDoubleReward) {
        require(type.value == 1 ? held.is_superGm : type.value == 2 && held.is_unlimited_privileges);
        const g_unlimited_privileges& offer = offerOfType(type.value);
        require(!std::exchange(claimedToday(player, type.value), 1));
        pushCounters(player);
        return grantRewardSet(player, offer.daily_reward_id);
    }
    require(held.is_superGm && held.is_unlimited_privileges);
    const g_unlimited_privileges& both = offerOfType(kDoubleReward);
    require(!std::exchange(held.is_already_double_rewards, true));
    player.push<Push::unlimited_privileges>(held);
    return grantRewardSet(player, both.reward_id);
}

/// A privilege is held for good once bought; the treasury only after the seal.
cs_rewards deliverPrivilege(Player& player, const g_unlimited_privileges& offer) {
    cs_unlimited_privileges& held = player.state.unlimited_privileges;
    (offer.type == 1 ? held.is_superGm : held.is_unlimited_privileges) = true;
    player.push<Push::unlimited_privileges>(held);
    return grantRewardSet(player, offer.reward_id);
}

/// A privilege is sold to whoever does not hold it yet; the treasury only to a holder of the seal.
bool privilegeFits(const Player& player, const g_unlimited_privileges& offer) {
    const cs_unlimited_privileges& held = player.state.unlimited_privileges;
    return offer.type == 1 ? !held.is_superGm : held.is_superGm && !held.is_unlimited_privileges;
}

PaidOrder priceOfPrivilege(Player& player, uint8_t id) {
    const g_unlimited_privileges* offer = g_unlimited_privileges_k.find(id);
    require(offer != nullptr && (offer->type == 1 || offer->type == 2));
    require(privilegeFits(player, *offer));
    return {.type = cs_pay_type::unlimited_privileges,
            .id = id,
            .price = offer->currency,
            .deliver = [offer](Player& buyer) { return deliverPrivilege(buyer, *offer); },
            .fits = [offer](const Player& buyer) { return privilegeFits(buyer, *offer); },
            .brings = [offer](Player&) { return rewardSet(offer->reward_id); }};
}

const Payable privileges(cs_pay_type::unlimited_privileges, priceOfPrivilege);

const Feature paidRewards("paid rewards", [](Feature& feature) {
    feature.serve<Request::buy_vip_box>(buyVipBox);
    feature.serve<Request::pay_first_rwd>(claimPayReward);
    feature.serve<Request::get_daily_privilege_Rewards>(claimPrivilege);
});

}  // namespace
}  // namespace legions::localserver
