/*
 * Keeps the total spent in the consume activity and the reward tiers it opens. The state builds
 * its tiers from the rows of the run's set, and each tier refers back to the state for the run and
 * the total. The total and the claims arrive by separate pushes, each raising its own event once
 * the data is stored. Claims are matched to tiers by id, so the tiers must be built first.
 */
#include "activities/events/consume/consume_activity.h"

#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using State = ActivityConsumeState;

const PlayerFeature<State> consume;

const FeaturePush<Push::consume_activity_update> handle_update(&State::Update);
const FeaturePush<Push::consume_activity_reward_update> handle_reward(&State::UpdateReward);

}  // namespace

ConsumeActivityReward::ConsumeActivityReward(const g_activity_consume_reward& row, const ActivityConsumeState& activity)
    : rewardStat_(&row), activity_(activity) {}

uint32_t ConsumeActivityReward::Id() const {
    return rewardStat_->id;
}

// A set that lost the row since the tiers were built keeps showing the row they were built from.
const g_activity_consume_reward& ConsumeActivityReward::RewardStat() const {
    const g_activity_consume_reward* current = g_activity_consume_reward_k.find(Id(), activity_.Get_set_id());
    return current ? *current : *rewardStat_;
}

const std::string& ConsumeActivityReward::Desc() const {
    return RewardStat().desc;
}

uint32_t ConsumeActivityReward::NeedConsume() const {
    return RewardStat().need_consume;
}

cs_rewards ConsumeActivityReward::Rewards() const {
    return RwdUtil::RwdId2CSRwds(RewardStat().reward_id);
}

// The stamp decides, not the mere presence of a record, so a claim from an earlier run does not
// block the tier.
bool ConsumeActivityReward::IsGet() const {
    return activity_.Run().inRun(TS());
}

// Reaching the amount exactly is enough: a tier that needs 500 opens at 500.
bool ConsumeActivityReward::CanGet() const {
    return activity_.IsStart() && activity_.ConsumeNumber() >= NeedConsume() && !IsGet();
}

void ConsumeActivityReward::GetReward(VerdictWith<cs_rewards> answered) const {
    // The run is checked before the claim, so a claimed tier asked for after the end answers that
    // the activity is over.
    if (activity_.IsEnd() || !activity_.IsStart()) return answered(Verdict::of(cs_error::activity_already_end), {});
    if (IsGet()) return answered(Verdict::of(cs_error::login_activite_already_get), {});
    request<cs_request_type::consume_activity_get_reward>({Id()}, std::move(answered));
}

ActivityConsumeState::ActivityConsumeState(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::consume), state_(snapshot.activity_consume) {
    player.feature<Activities>().eventStateActivityNew.subscribe(this, &State::activityUpdate);
    buildTiers();
    for (const auto& record : snapshot.activity_consume.rewards) UpdateReward(record);
}

// The new tiers hold no claim records, and whoever still holds an old tier's pointer no longer
// receives its updates.
void ActivityConsumeState::buildTiers() {
    rewards_.clear();
    const uint32_t set = run_.setId();
    for (const g_activity_consume_reward& row : g_activity_consume_reward_k)
        if (row.set_id == set) rewards_.emplace(row.id, std::make_shared<ConsumeActivityReward>(row, *this));
}

// A new run starts every tier unclaimed, with the tiers of its own set.
void ActivityConsumeState::activityUpdate(E_g_activity_type type) {
    if (type == E_g_activity_type::consume) buildTiers();
}

bool ActivityConsumeState::AnyCanGet() const {
    for (const auto& [id, reward] : rewards_)
        if (reward->CanGet()) return true;
    return false;
}

// The record's own list of claims is not applied: each claim comes by its own push.
void ActivityConsumeState::Update(const cs_activity_consume& record) {
    state_ = record;
    eventUpdateConsumeActivity.raise();
}

// A claim for a tier outside the present set is dropped without an event. Otherwise the tier is
// updated first, so listeners already read the new claim.
void ActivityConsumeState::UpdateReward(const cs_activity_consume_reward& record) {
    const auto found = rewards_.find(record.id);
    if (found == rewards_.end()) return;
    found->second->Update(record);
    eventRewardUpdate.raise(found->second);
}

}  // namespace legions
