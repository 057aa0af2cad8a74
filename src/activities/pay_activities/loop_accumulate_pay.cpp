#include "activities/pay_activities/loop_accumulate_pay.h"

#include "activities/pay_activities/pay_activity_words.h"
#include "activities/tiers/looped_words.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Pay = ActivityLoopAccumulatePay;

const PlayerFeature<Pay> loopPay;

const FeaturePush<Push::activity_loop_accumulate_pay_start> handle_start(&Pay::start);
const FeaturePush<Push::activity_loop_accumulate_pay_end> handle_end(&Pay::end);
const FeaturePush<Push::activity_loop_accumulate_pay_update> handle_update(&Pay::update);
const FeaturePush<Push::activity_loop_accumulate_pay_new_group> handle_new_group(&Pay::nextGroup);
const FeaturePush<Push::activity_loop_accumulate_pay_reward_update> handle_reward(&Pay::updateReward);

}  // namespace

ActivityLoopAccumulatePayReward::ActivityLoopAccumulatePayReward(const g_activity_loop_accumulate_pay_award& row,
                                                                 const ActivityLoopAccumulatePay& activity)
    : row_(&row), activity_(activity) {}

uint32_t ActivityLoopAccumulatePayReward::Id() const {
    return row_->id;
}

uint32_t ActivityLoopAccumulatePayReward::SetId() const {
    return row_->set_id;
}

const std::string& ActivityLoopAccumulatePayReward::Desc() const {
    return row_->desc;
}

uint32_t ActivityLoopAccumulatePayReward::NeedPayNumber() const {
    return row_->need_value;
}

cs_rewards ActivityLoopAccumulatePayReward::Reward() const {
    return RwdUtil::RwdId2CSRwds(row_->rewards_id);
}

bool ActivityLoopAccumulatePayReward::IsGet() const {
    return activity_.IsVaild() && isGet_;
}

bool ActivityLoopAccumulatePayReward::CanGet() const {
    return !activity_.IsEnd() && activity_.ActivityResidueNumber() >= NeedPayNumber() && !IsGet();
}

cs_error ActivityLoopAccumulatePayReward::error() const {
    if (activity_.IsEnd()) return cs_error::activity_already_end;
    if (IsGet()) return cs_error::activity_already_get;
    return cs_error::ok;
}

// The group travels in 8 bits: a larger one sends its low byte.
void ActivityLoopAccumulatePayReward::GetReward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::activity_loop_accumulate_pay_get_rewards>(
        Verdict::of(error(), payActivityWords), {0, static_cast<uint8_t>(row_->group_id), row_->index},
        std::move(answered), payActivityWords);
}

ActivityLoopAccumulatePay::ActivityLoopAccumulatePay(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::cycle_pay), state_(snapshot.activity_loop_accumulate_pay) {
    initRewards(snapshot.activity_loop_accumulate_pay_reward);
}

void ActivityLoopAccumulatePay::initRewards(const std::vector<cs_loop_accumulate_activity_reward>& list) {
    tiers_.clear();
    const uint32_t group = GroupId();
    for (const g_activity_loop_accumulate_pay_award& row : g_activity_loop_accumulate_pay_award_k)
        if (row.group_id == group)
            tiers_.emplace(row.id, std::make_shared<ActivityLoopAccumulatePayReward>(row, *this));
    for (const auto& record : list)
        if (const auto tier = tiers_.find(record.id); tier != tiers_.end()) tier->second->Update(record.is_get);
}

std::vector<std::shared_ptr<ActivityLoopAccumulatePayReward>> ActivityLoopAccumulatePay::Rewards() const {
    std::vector<std::shared_ptr<ActivityLoopAccumulatePayReward>> current;
    for (const auto& [id, tier] : tiers_)
        if (tier->SetId() == run_.setId()) current.push_back(tier);
    return current;
}

bool ActivityLoopAccumulatePay::IsCanGetAllRewards() const {
    for (const auto& tier : Rewards())
        if (tier->CanGet()) return true;
    return false;
}

void ActivityLoopAccumulatePay::RequestGetAllRewards(VerdictWith<cs_rewards> answered) const {
    const Verdict check = !IsOpen()               ? Verdict::of(cs_error::activity_already_end, payActivityWords)
                          : !IsCanGetAllRewards() ? nothingToClaim()
                                                  : Verdict();
    requestIf<cs_request_type::activity_loop_accumulate_pay_get_all_rewards>(check, {}, std::move(answered),
                                                                             payActivityWords);
}

void ActivityLoopAccumulatePay::start(const cs_start_activity_loop_accumulate_pay& record) {
    state_ = record.activity;
    present_ = true;
    initRewards(record.reward_list);
    eventStart.raise();
}

void ActivityLoopAccumulatePay::end(const cs_activity_loop_accumulate_pay&) {
    if (!present_) return;
    present_ = false;
    eventEnd.raise();
}

void ActivityLoopAccumulatePay::update(const cs_activity_loop_accumulate_pay& record) {
    if (!present_) return;
    state_ = record;
    eventUpdate.raise();
}

void ActivityLoopAccumulatePay::nextGroup(const cs_loop_accumulate_activity_reward_list& list) {
    if (!present_) return;
    initRewards(list.reward_list);
    eventNextGroupReward.raise();
}

void ActivityLoopAccumulatePay::updateReward(const cs_loop_accumulate_activity_reward& record) {
    if (!present_) return;
    const auto tier = tiers_.find(record.id);
    if (tier == tiers_.end()) return;
    tier->second->Update(record.is_get);
    eventUpdateReward.raise();
}

}  // namespace legions
