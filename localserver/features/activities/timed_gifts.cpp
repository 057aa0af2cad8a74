// The timed gifts of the purchase limitation: each gift of the run's set bought so many times while the run is on.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;
using tiers::inRun;
using tiers::stampIn;

// Finds or creates the gift's record for this run. The reference leads into the rewards vector, so
// it must not be kept past a later insertion or clearing.
cs_activity_purchase_limitation_reward& giftRecord(Player& player, const cs_activity& run, uint32_t giftId) {
    // A stamp from outside this run means the records belong to an earlier one. They are dropped
    // at the first delivery of the new run, and the stamp is renewed before the push so that the
    // client gets the new one.
    if (!inRun(run, player.state.purchase_limitation.create_ts)) {
        player.state.purchase_limitation.create_ts = stampIn(player, run);
        player.state.purchase_limitation_rewards.clear();
        player.push<Push::activity_purchase_limitation_update>(player.state.purchase_limitation);
    }
    auto& records = player.state.purchase_limitation_rewards;
    const auto found = std::ranges::find(records, giftId, &cs_activity_purchase_limitation_reward::gift_id);
    return found != records.end() ? *found : records.emplace_back(cs_activity_purchase_limitation_reward{giftId, 0});
}

/// What the run that is on has sold of the gift; a record of an earlier run counts for nothing.
uint32_t boughtInRun(const Player& player, const cs_activity& run, uint32_t giftId) {
    // The same test as in giftRecord, but without resetting anything, so it can run on a const
    // player before the first purchase of a run.
    if (!inRun(run, player.state.purchase_limitation.create_ts)) return 0;
    const auto& records = player.state.purchase_limitation_rewards;
    const auto found = std::ranges::find(records, giftId, &cs_activity_purchase_limitation_reward::gift_id);
    return found == records.end() ? 0 : found->buy_number;
}

/// The gift is on sale in the run that is on, which has not sold it up to its limit.
bool giftFits(const Player& player, const g_activity_purchase_limitation& row) {
    const cs_activity* run = runOf(player.world(), Type::purchase_limitation);
    // With a limit of 2, a gift bought 0 or 1 times still fits; at 2 it does not.
    return run != nullptr && row.set_id == run->set_id && boughtInRun(player, *run, row.id) < row.limit_number;
}

cs_rewards deliverGift(Player& player, const g_activity_purchase_limitation& row) {
    // The run is looked up anew, since delivery is a callback that runs after the order was made.
    const cs_activity* run = runOf(player.world(), Type::purchase_limitation);
    require(run != nullptr, cs_error::activity_purchase_limitation_end);
    cs_activity_purchase_limitation_reward& record = giftRecord(player, *run, row.id);
    // Raised before the push, so that the client receives the new count. The limit is not tested
    // here; that is left to giftFits.
    ++record.buy_number;
    player.push<Push::activity_purchase_limitation_reward_update>(record);
    gainVipExp(player, row.vip_exp);
    const cs_rewards rewards = grantRewardSet(player, row.reward_id);
    player.push<Push::activity_purchase_limitation_buy_finish>(rewards);
    return rewards;
}

PaidOrder orderOfGift(Player& player, uint32_t giftId) {
    const cs_activity* run = runOf(player.world(), Type::purchase_limitation);
    require(run != nullptr, cs_error::activity_purchase_limitation_end);
    const g_activity_purchase_limitation* row = g_activity_purchase_limitation_k.find(giftId);
    // An unknown gift, one of another run's set, a hidden one or one of another pay channel is
    // refused before any order exists.
    require(row && row->set_id == run->set_id && row->is_show == 1 && row->pay_channel == kStoreChannel);
    // The run and the set are already settled above, so only the limit can fail here, which is why
    // this refusal has its own error.
    require(giftFits(player, *row), cs_error::activity_purchase_limitation_max);
    // The callbacks copy the row pointer and take the player as an argument, because they outlive
    // this call and must not refer to its locals.
    return {.type = cs_pay_type::purchase_limitation_activity,
            .id = static_cast<uint8_t>(giftId),
            .price = row->currency,
            .vouchers = row->use_voucher,
            .deliver = [row](Player& buyer) { return deliverGift(buyer, *row); },
            .fits = [row](const Player& buyer) { return giftFits(buyer, *row); },
            .brings = [row](Player&) { return rewardSet(row->reward_id); }};
}

cs_pay_result buyGift(Player& player, const cs_pay_activity_purchase_limitation& gift) {
    return buyWith(player, orderOfGift(player, gift.giftId), gift.use_voucher);
}

// Uses the same order builder as buyGift, so both ways to a purchase pass the same checks.
const Payable gifts(cs_pay_type::purchase_limitation_activity, orderOfGift);

const Feature timedGifts("timed gifts",
                         [](Feature& feature) { feature.serve<Request::activity_purchase_limitation_buy>(buyGift); });

}  // namespace
}  // namespace legions::localserver
