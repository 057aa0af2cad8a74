/*
 * Tracks what the player has spent today and which reward tiers are claimed, starting from the
 * player snapshot and then kept current by two pushes. The state owns the run, the amount and the
 * tiers; each tier refers back to it to judge whether it can be claimed. Nothing is reset when the
 * day ends: the amount and the claims each carry a countdown, and a reading counts only while that
 * countdown runs and began within the present run.
 */
#include "activities/events/consume/consume_daily.h"

#include <algorithm>

#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords consumeDailyWords{"ui_failTips_consumeDaily_"};

using Push = cs_s_push_type;
using State = ActivityConsumeDailyState;

const PlayerFeature<State> consumeDaily;

const FeaturePush<Push::activity_consumeDaily_acc_update> handle_acc(&State::updateAcc);
const FeaturePush<Push::activity_consumeDaily_got_update> handle_got(&State::updateGot);

}  // namespace

ActivityConsumeDailyReward::ActivityConsumeDailyReward(const g_activity_consumeDaily_reward& row,
                                                       const ActivityConsumeDailyState& owner)
    : stat_(&row), owner_(owner) {}

uint16_t ActivityConsumeDailyReward::id() const {
    return stat_->id;
}

const std::string& ActivityConsumeDailyReward::desc() const {
    return stat_->desc;
}

uint32_t ActivityConsumeDailyReward::needValue() const {
    return stat_->need_value;
}

uint32_t ActivityConsumeDailyReward::rewardsId() const {
    return stat_->rewards_id;
}

cs_rewards ActivityConsumeDailyReward::Rewards() const {
    return RwdUtil::RwdId2CSRwds(rewardsId());
}

bool ActivityConsumeDailyReward::isGot() const {
    // The timer is empty until a claim record arrives, so it is tested before it is read. The run
    // test drops a claim stamped in an earlier run whose countdown has not ended yet.
    return timer_ && !timer_->isTimeout() && owner_.Run().inRun(timer_->startTS());
}

ActivityConsumeDailyReward::E_CanGetRewards ActivityConsumeDailyReward::CanGetRewards() const {
    if (!owner_.isOpen()) return E_CanGetRewards::NotOpen;
    // The amount is tested before the claim, so a claimed tier whose amount has lapsed answers
    // NotEnoughValue, not AlreadyGot. Reaching the need exactly is enough: with a need of 100, 99
    // is refused and 100 passes.
    if (owner_.accConsume() < needValue()) return E_CanGetRewards::NotEnoughValue;
    if (isGot()) return E_CanGetRewards::AlreadyGot;
    return E_CanGetRewards::OK;
}

void ActivityConsumeDailyReward::GetRewards(VerdictWith<cs_rewards> answered) const {
    // Sending marks nothing as claimed here; the tier's timer is set only through updateGot.
    requestIf<cs_request_type::activity_consumeDaily_get_rewards>(
        Verdict::of(CanGetRewards(), E_CanGetRewards::OK, consumeDailyWords), {id()}, std::move(answered));
}

ActivityConsumeDailyState::ActivityConsumeDailyState(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::consumeDaily) {
    const cs_activity_consumeDaily& record = snapshot.activity_consumeDaily;
    // Takes the same path as a push, so the refresh flag is set for the first amount too.
    updateAcc(record.acc_info);
    // Every set's tiers, so that a later run of another set finds its own.
    for (const g_activity_consumeDaily_reward& row : g_activity_consumeDaily_reward_k) {
        // The tier keeps a reference to this state, so it must not be used after the state is
        // gone.
        auto& tier = rewards_.emplace_back(std::make_shared<ActivityConsumeDailyReward>(row, *this));
        const auto got = std::ranges::find(record.got_rewards, row.id, &cs_activity_consumeDaily_reward::id);
        if (got != record.got_rewards.end()) tier->updateGot(*got);
    }
}

uint32_t ActivityConsumeDailyState::accConsume() const {
    if (accTimer_.isTimeout()) return 0;
    // The stored number stays as it was: 500 counted before the run began reads as 0 here.
    return run_.inRun(accTimer_.startTS()) ? accConsume_ : 0;
}

std::vector<ActivityConsumeDailyState::Reward> ActivityConsumeDailyState::rewards() const {
    std::vector<Reward> current;
    // Filtered anew on each call, so the result follows the run when its set changes.
    for (const auto& tier : rewards_)
        if (tier->stat().set_id == run_.setId()) current.push_back(tier);
    return current;
}

bool ActivityConsumeDailyState::AnyCanGet() const {
    return std::ranges::any_of(rewards(), [](const Reward& tier) { return tier->CanGet(); });
}

void ActivityConsumeDailyState::updateAcc(const cs_activity_consumeDaily_acc& record) {
    accConsume_ = record.acc_consume;
    accTimer_ = ServerTimer(record.timer);
    isHaveTimeoutUIRefresh = !accTimer_.isTimeout();
    eventAccUpdate.raise();
}

void ActivityConsumeDailyState::updateGot(const cs_activity_consumeDaily_reward& record) {
    const auto tier = std::ranges::find_if(rewards_, [&](const Reward& tier) { return tier->id() == record.id; });
    // An id without a tier is dropped and raises no event.
    if (tier == rewards_.end()) return;
    (*tier)->updateGot(record);
    eventRewardUpdate.raise(*tier);
}

}  // namespace legions
