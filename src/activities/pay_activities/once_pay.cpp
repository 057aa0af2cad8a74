/*
 * Keeps the rewards of the once pay in two lists, one for days and one for boxes, both made from
 * the tables at construction. The server's records then mark them: a record for a reward means
 * that it is earned, and its is_buy flag that it is claimed. A full update resets both lists
 * before applying its records, while a single reward push touches one entry. What can be claimed
 * also depends on the activity's IsValid, so old marks give nothing outside their run.
 */
#include "activities/pay_activities/once_pay.h"

#include <algorithm>

#include "activities/pay_activities/pay_activity_words.h"
#include "base/containers/sort.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<ActivityOncePay> oncePay;

const FeaturePush<cs_s_push_type::activity_once_pay_update> handle_update(&ActivityOncePay::UpdateActivity);
const FeaturePush<cs_s_push_type::activity_once_pay_reward_update> handle_reward(&ActivityOncePay::UpdateReward);

bool anyCanGet(const ActivityOncePay::Rewards& rewards) {
    return std::ranges::any_of(rewards, [](const auto& reward) { return reward->CanGet(); });
}

}  // namespace

ActivityOncePayReward::ActivityOncePayReward(const ActivityOncePay& activity, uint8_t type, uint8_t index,
                                             uint32_t needNumber, uint32_t rewardsId)
    : activity_(activity),
      type_(type),
      index_(index),
      needNumber_(needNumber),
      reward_(RwdUtil::RwdId2CSRwds(rewardsId)) {}

bool ActivityOncePayReward::IsGot() const {
    // Outside a valid run this is false even for a claimed reward, so callers must not read false
    // as claimable; CanGet checks the run itself.
    return activity_.IsValid() && isBuy_;
}

bool ActivityOncePayReward::CanGet() const {
    return activity_.IsValid() && !IsGot() && isCanBuy_;
}

void ActivityOncePayReward::requestGetReward(VerdictWith<cs_rewards> answered) const {
    const auto refuse = [&](cs_error error) { answered(Verdict::of(error, payActivityWords), {}); };
    if (!activity_.IsValid()) return refuse(cs_error::activity_already_end);
    // apply sets isCanBuy_ for claimed rewards too, so those pass this check and are refused by
    // the next one with their own error.
    if (!isCanBuy_) return refuse(cs_error::activity_once_pay_enough);
    if (IsGot()) return refuse(cs_error::login_activite_already_get);
    request<cs_request_type::activity_once_pay_get_rewards>({type_, index_}, std::move(answered), payActivityWords);
}

void ActivityOncePayReward::reset() {
    isBuy_ = false;
    isCanBuy_ = false;
    eventUpdateReward.raise();
}

void ActivityOncePayReward::apply(const cs_activity_once_pay_reward& record) {
    isBuy_ = record.is_buy;
    // The record's mere presence means earned; reset is what takes that back.
    isCanBuy_ = true;
    type_ = record.reward_type;
    eventUpdateReward.raise();
}

ActivityOncePay::ActivityOncePay(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), run_(player, E_g_activity_type::once_pay), state_(snapshot.activity_once_pay) {
    for (const auto& row : g_activity_once_pay_reward_k)
        commonRewardList_.push_back(std::make_shared<ActivityOncePayReward>(
            *this, ActivityOncePayReward::kDay, row.index, row.need_number, row.random_reward));
    // A box has its need number as its index too, and UpdateReward finds it by that. The index is
    // a uint8_t, so need numbers must stay within 255.
    for (const auto& row : g_activity_once_pay_box_k)
        accumulateRewardList_.push_back(std::make_shared<ActivityOncePayReward>(
            *this, ActivityOncePayReward::kBox, row.need_number, row.need_number, row.reward_id));
    stableSort(accumulateRewardList_, [](const auto& a, const auto& b) { return a->NeedNumber() < b->NeedNumber(); });
    // Both lists must be filled by now, because UpdateReward looks the records up in them.
    for (const auto& record : state_.rewards) UpdateReward(record);
}

int ActivityOncePay::Day() const {
    if (!IsValid()) return 1;
    // Counts midnights passed since the opening day. If today's midnight is 172800 seconds after
    // that of the opening day, the result is 172800 / 86400 + 1 = 3.
    return static_cast<int>((player_.zeroTS() - player_.TimestampZero(state_.activity_open_time)) / 86400) + 1;
}

bool ActivityOncePay::AnyDayCanGet() const {
    return IsValid() && anyCanGet(commonRewardList_);
}

bool ActivityOncePay::AnyBoxCanGet() const {
    return IsValid() && anyCanGet(accumulateRewardList_);
}

// Rewards that the new record leaves out are no longer earned.
void ActivityOncePay::UpdateActivity(const cs_activity_once_pay& record) {
    state_ = record;
    // Both lists are reset before a record is applied. A reward that stays earned therefore raises
    // its event twice, and its listeners see it unearned in between.
    for (const auto& reward : commonRewardList_) reward->reset();
    for (const auto& reward : accumulateRewardList_) reward->reset();
    for (const auto& reward : state_.rewards) UpdateReward(reward);
    eventUpdateActivity.raise();
}

void ActivityOncePay::UpdateReward(const cs_activity_once_pay_reward& record) {
    // A type other than kDay is looked up among the boxes. A record whose index matches no reward
    // is dropped.
    const Rewards& list = record.reward_type == ActivityOncePayReward::kDay ? commonRewardList_ : accumulateRewardList_;
    const auto found = std::ranges::find_if(list, [&](const auto& reward) { return reward->Index() == record.index; });
    if (found != list.end()) (*found)->apply(record);
}

}  // namespace legions
