/*
 * Joins the table's tiers with the server's record of what was paid and claimed. `build` makes a
 * tier for each row of each set, and `rewardUpdate` then lays the server's records over them.
 * After an end push `present_` is false and the other handlers drop what they get, until a start
 * builds everything anew. Tiers ask the activity for the amount paid, which reads as zero when the
 * record's stamp lies outside the current run.
 */
#include "activities/pay_activities/accumulate_pay.h"

#include "activities/pay_activities/pay_activity_words.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<ActivityAccumulatePay> accumulatePay;

const FeaturePush<Push::activity_accumulate_pay_start> handle_start(&ActivityAccumulatePay::start);
const FeaturePush<Push::activity_accumulate_pay_update> handle_update(&ActivityAccumulatePay::update);
const FeaturePush<Push::activity_accumulate_pay_reward_update> handle_reward(&ActivityAccumulatePay::rewardUpdate);
const FeaturePush<Push::activity_accumulate_pay_end> handle_end(&ActivityAccumulatePay::end);

}  // namespace

// The tier keeps a reference to its activity, so a shared pointer to it must not be used after the
// activity is destroyed.
ActivityAccumulatePayReward::ActivityAccumulatePayReward(const g_activity_accumulate_pay_award& row,
                                                         const ActivityAccumulatePay& activity)
    : row_(&row), activity_(activity) {}

uint32_t ActivityAccumulatePayReward::Id() const {
    return row_->id;
}

uint32_t ActivityAccumulatePayReward::SetId() const {
    return row_->set_id;
}

const std::string& ActivityAccumulatePayReward::Desc() const {
    return row_->desc;
}

uint32_t ActivityAccumulatePayReward::NeedPayNumber() const {
    return row_->need_value;
}

cs_rewards ActivityAccumulatePayReward::Rewards() const {
    return RwdUtil::RwdId2CSRwds(row_->rewards_id);
}

bool ActivityAccumulatePayReward::IsGet() const {
    // A claim counts only while the activity's record belongs to the run, so once that run is over
    // the tier no longer reads as claimed.
    return reward_ && activity_.IsValid() && reward_->is_get;
}

bool ActivityAccumulatePayReward::CanGet() const {
    // With 600 paid, an unclaimed tier that needs 500 can be claimed. Once the record falls
    // outside the run PayNumber gives 0, and the same tier cannot.
    return activity_.PayNumber() >= NeedPayNumber() && !IsGet();
}

void ActivityAccumulatePayReward::GetReward(VerdictWith<cs_rewards> answered) const {
    // Only the repeated claim is refused here. A tier whose total is not reached is still sent,
    // and the server decides.
    if (IsGet()) return answered(Verdict::of(cs_error::activity_already_get, payActivityWords), {});
    request<cs_request_type::activity_accumulate_pay_get_rewards>({0, Id()}, std::move(answered), payActivityWords);
}

ActivityAccumulatePay::ActivityAccumulatePay(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::total_pay) {
    build(snapshot.activity_accumulate_pay, snapshot.activity_accumulate_pay_reward);
}

void ActivityAccumulatePay::build(const cs_activity_accumulate_pay& record,
                                  const std::vector<cs_accumulate_pay_activity_reward>& list) {
    state_ = record;
    // Must be set, and the tiers made, before the records are applied: rewardUpdate ignores all
    // records while this is false, and ids that have no tier.
    present_ = true;
    rewards_.clear();
    for (const g_activity_accumulate_pay_award& row : g_activity_accumulate_pay_award_k)
        rewards_.emplace(row.id, std::make_shared<ActivityAccumulatePayReward>(row, *this));
    // Each known record raises eventRewardUpdate, so a start with three of them raises it three
    // times before eventStart.
    for (const auto& reward : list) rewardUpdate(reward);
}

std::vector<std::shared_ptr<ActivityAccumulatePayReward>> ActivityAccumulatePay::CurrentRewards() const {
    std::vector<std::shared_ptr<ActivityAccumulatePayReward>> current;
    // The run's set is read on each call, so a new set takes effect without rebuilding the tiers.
    for (const auto& [id, reward] : rewards_)
        if (reward->SetId() == run_.setId()) current.push_back(reward);
    return current;
}

bool ActivityAccumulatePay::AnyCanGet() const {
    if (!IsOpen()) return false;
    for (const auto& reward : CurrentRewards())
        if (reward->CanGet()) return true;
    return false;
}

// A start while the activity is held refreshes it, keeping the tiers' records that the push leaves out.
void ActivityAccumulatePay::start(const cs_activity_accumulate_pay_state& record) {
    if (present_) {
        state_ = record.activity;
        for (const auto& reward : record.reward_list) rewardUpdate(reward);
    } else {
        build(record.activity, record.reward_list);
    }
    eventStart.raise();
}

void ActivityAccumulatePay::update(const cs_activity_accumulate_pay& record) {
    if (!present_) return;
    state_ = record;
    eventUpdate.raise();
}

void ActivityAccumulatePay::rewardUpdate(const cs_accumulate_pay_activity_reward& record) {
    if (!present_) return;
    const auto found = rewards_.find(record.id);
    // A record whose id has no table row is dropped without an event.
    if (found == rewards_.end()) return;
    found->second->Update(record);
    eventRewardUpdate.raise();
}

void ActivityAccumulatePay::end(const cs_uint32&) {
    if (!present_) return;
    // Lowered before the event, so listeners already read the activity as absent. The record and
    // tiers stay until the next start replaces them.
    present_ = false;
    eventEnd.raise();
}

}  // namespace legions
