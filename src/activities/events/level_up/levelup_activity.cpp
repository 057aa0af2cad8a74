/*
 * Keeps the player's level-up tiers and decides whether each can be claimed. The state builds a
 * tier for every table row and gives it the claim found in the snapshot; later claims come in by
 * push to `UpdateGotRewards`, which stamps the tier and then tells the listeners. A tier stores
 * only the stamp of its claim and asks its owner for the run and the level, so a new run makes it
 * claimable again with no reset. Sending a claim does not mark the tier here: only a record does.
 */
#include "activities/events/level_up/levelup_activity.h"

#include <algorithm>

#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords levelupWords{"ui_failTips_levelup_"};

const PlayerFeature<ActivityLevelupState> levelup;

const FeaturePush<cs_s_push_type::activity_levelup_reward_update> handle_got(&ActivityLevelupState::UpdateGotRewards);

}  // namespace

ActivityLevelupReward::ActivityLevelupReward(const g_activity_levelup_reward& row, const ActivityLevelupState& owner)
    : stat_(&row), owner_(owner) {}

uint8_t ActivityLevelupReward::id() const {
    return stat_->id;
}

const std::string& ActivityLevelupReward::desc() const {
    return stat_->desc;
}

uint8_t ActivityLevelupReward::needLevel() const {
    return stat_->need_value;
}

uint32_t ActivityLevelupReward::rewardsId() const {
    return stat_->rewards_id;
}

cs_rewards ActivityLevelupReward::Rewards() const {
    return RwdUtil::RwdId2CSRwds(rewardsId());
}

bool ActivityLevelupReward::IsGot() const {
    return owner_.Run().inRun(gotTS_);
}

// The level comes first: a tier not yet reached reads so even when it was claimed in the run.
ActivityLevelupReward::E_CanGetRewards ActivityLevelupReward::CanGetRewards() const {
    if (owner_.Player().level() < needLevel()) return E_CanGetRewards::NotEnoughLevel;
    if (IsGot()) return E_CanGetRewards::AlreadyGot;
    return owner_.isOpen() ? E_CanGetRewards::OK : E_CanGetRewards::NotOpen;
}

void ActivityLevelupReward::GetRewards(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::activity_levelup_get_rewards>(
        Verdict::of(CanGetRewards(), E_CanGetRewards::OK, levelupWords), {id()}, std::move(answered));
}

ActivityLevelupState::ActivityLevelupState(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), run_(player, E_g_activity_type::levelup) {
    const auto& got = snapshot.activity_levelup.got_rewards;
    for (const g_activity_levelup_reward& row : g_activity_levelup_reward_k) {
        // The tier keeps a reference to this state and a pointer to the row, so both must stay in
        // place while the tier is in use. A tier without a claim keeps the stamp 0.
        auto& tier = rewards_.emplace_back(std::make_shared<ActivityLevelupReward>(row, *this));
        const auto claim = std::ranges::find(got, row.id, &cs_activity_levelup_reward::reward_id);
        if (claim != got.end()) tier->UpdateGotRewards(*claim);
    }
}

bool ActivityLevelupState::AnyCanGet() const {
    return std::ranges::any_of(rewards_, [](const Reward& tier) { return tier->CanGet(); });
}

void ActivityLevelupState::UpdateGotRewards(const cs_activity_levelup_reward& record) {
    const auto tier =
        std::ranges::find_if(rewards_, [&](const Reward& tier) { return tier->id() == record.reward_id; });
    // A record whose id matches no table row is dropped, and no event is raised.
    if (tier == rewards_.end()) return;
    (*tier)->UpdateGotRewards(record);
    eventRewardUpdate.raise(*tier);
}

}  // namespace legions
