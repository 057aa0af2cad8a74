#include "activities/events/loop_consume/loop_consume.h"

#include "activities/tiers/looped_words.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Loop = ActivityLoopAccumulateConsume;

const PlayerFeature<Loop> loopConsume;

const FeaturePush<Push::activity_loop_accumulate_consume_start> handle_start(&Loop::start);
const FeaturePush<Push::activity_loop_accumulate_consume_update> handle_update(&Loop::Update);
const FeaturePush<Push::activity_loop_accumulate_consume_new_group> handle_new_group(&Loop::NextGroup);
const FeaturePush<Push::activity_loop_accumulate_consume_reward_update> handle_reward(&Loop::UpdateReward);

}  // namespace

ActivityLoopAccumulateConsumeReward::ActivityLoopAccumulateConsumeReward(
    const g_activity_loop_accumulate_consume_award& row, const ActivityLoopAccumulateConsume& activity)
    : gReward_(&row), activity_(activity) {}

uint32_t ActivityLoopAccumulateConsumeReward::Id() const {
    return gReward_->id;
}

uint32_t ActivityLoopAccumulateConsumeReward::SetId() const {
    return gReward_->set_id;
}

const std::string& ActivityLoopAccumulateConsumeReward::Desc() const {
    return gReward_->desc;
}

uint32_t ActivityLoopAccumulateConsumeReward::NeedConsumeNumber() const {
    return gReward_->need_value;
}

cs_rewards ActivityLoopAccumulateConsumeReward::Reward() const {
    return RwdUtil::RwdId2CSRwds(gReward_->rewards_id);
}

bool ActivityLoopAccumulateConsumeReward::IsGet() const {
    return activity_.IsVaild() && is_get_;
}

bool ActivityLoopAccumulateConsumeReward::CanGet() const {
    return activity_.IsOpen() && activity_.ActivityResidueNumber() >= NeedConsumeNumber() && !IsGet();
}

cs_error ActivityLoopAccumulateConsumeReward::error() const {
    if (!activity_.IsOpen()) return cs_error::activity_already_end;
    if (IsGet()) return cs_error::activity_already_get;
    return cs_error::ok;
}

// The group and the index travel in 8 bits: larger ones send their low byte. The server judges the amount.
void ActivityLoopAccumulateConsumeReward::GetReward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::activity_loop_accumulate_consume_get_rewards>(
        Verdict::of(error()), {0, static_cast<uint8_t>(gReward_->group_id), static_cast<uint8_t>(gReward_->index)},
        std::move(answered));
}

ActivityLoopAccumulateConsume::ActivityLoopAccumulateConsume(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::cycle_consume), state_(snapshot.activity_loop_accumulate_consume) {
    initRewards(snapshot.activity_loop_accumulate_consume_reward);
}

void ActivityLoopAccumulateConsume::initRewards(const std::vector<cs_loop_accumulate_activity_reward>& list) {
    reward_.clear();
    const uint32_t group = GroupId();
    for (const g_activity_loop_accumulate_consume_award& row : g_activity_loop_accumulate_consume_award_k)
        if (row.group_id == group)
            reward_.emplace(row.id, std::make_shared<ActivityLoopAccumulateConsumeReward>(row, *this));
    for (const auto& record : list) applyReward(record);
}

void ActivityLoopAccumulateConsume::applyReward(const cs_loop_accumulate_activity_reward& record) {
    if (const auto tier = reward_.find(record.id); tier != reward_.end()) tier->second->Update(record.is_get);
}

std::vector<ActivityLoopAccumulateConsume::Reward> ActivityLoopAccumulateConsume::Rewards() const {
    std::vector<Reward> current;
    for (const auto& [id, tier] : reward_)
        if (tier->SetId() == run_.setId()) current.push_back(tier);
    return current;
}

bool ActivityLoopAccumulateConsume::IsCanGetAllRewards() const {
    for (const auto& tier : Rewards())
        if (tier->CanGet()) return true;
    return false;
}

void ActivityLoopAccumulateConsume::RequestGetAllRewards(VerdictWith<cs_rewards> answered) const {
    const Verdict check = !IsOpen()               ? Verdict::of(cs_error::activity_already_end)
                          : !IsCanGetAllRewards() ? nothingToClaim()
                                                  : Verdict();
    requestIf<cs_request_type::activity_loop_accumulate_consume_get_all_rewards>(check, {}, std::move(answered));
}

// The state lives from login to logout, so a start refreshes it: its tiers stay until a new group replaces them.
void ActivityLoopAccumulateConsume::start(const cs_start_activity_loop_accumulate_consume& record) {
    state_ = record.activity;
    for (const auto& reward : record.reward_list) applyReward(reward);
    eventStart.raise();
}

void ActivityLoopAccumulateConsume::Update(const cs_activity_loop_accumulate_consume& record) {
    state_ = record;
    eventUpdate.raise();
}

// The group is the one of the record held: the update that names it comes first.
void ActivityLoopAccumulateConsume::NextGroup(const cs_loop_accumulate_activity_reward_list& list) {
    initRewards(list.reward_list);
    eventNextGroupReward.raise();
}

void ActivityLoopAccumulateConsume::UpdateReward(const cs_loop_accumulate_activity_reward& record) {
    const auto tier = reward_.find(record.id);
    if (tier == reward_.end()) return;
    tier->second->Update(record.is_get);
    eventUpdateReward.raise();
}

}  // namespace legions
