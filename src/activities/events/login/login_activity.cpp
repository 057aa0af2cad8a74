/*
 * Holds the player's login activities by type, counts their login days and claims their tiers. The
 * snapshot and later pushes arrive at `LoginActivites`, which finds the activity by the record's
 * type and passes on either a whole record or a single tier. A tier asks its owner for the day
 * count and for whether the record belongs to the present run, so both hang on the owner's run and
 * on the stamp of its last record. Days are counted between midnights, not by hours passed.
 */
#include "activities/events/login/login_activity.h"

#include <algorithm>

#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Type = E_g_activity_type;
constexpr int32_t kDay = 86400;

const PlayerFeature<LoginActivites> loginActivities;

const FeaturePush<Push::login_activite_update> handle_update(&LoginActivites::LoginActivityUpdate);
const FeaturePush<Push::login_activite_reward_update> handle_reward(&LoginActivites::LoginActivityRewardUpdate);

}  // namespace

// The claimed flag stays in the record after its run ends, so it counts only while the owner's
// record is valid.
bool LoginActiviteReward::IsGet() const {
    return activiteState_.IsValid() && info_.is_get;
}

bool LoginActiviteReward::CanGet() const {
    return !IsGet() && activiteState_.Times() >= NeedTimes();
}

// A claimed tier is answered first, then one short of days. Past both checks, the continuous type
// has its own request and any other type goes out as accumulated.
void LoginActiviteReward::GetReward(VerdictWith<cs_rewards> answered) const {
    if (IsGet()) return answered(Verdict::of(cs_error::login_activite_already_get), {});
    if (activiteState_.Times() < NeedTimes()) return answered(Verdict::of(cs_error::login_activite_not_enough), {});
    if (activiteState_.Type() == E_g_activity_type::continuous_login)
        return request<cs_request_type::continuous_login_activity_get_rewards>({Id()}, std::move(answered));
    request<cs_request_type::accumulate_login_activity_get_rewards>({Id()}, std::move(answered));
}

ActivityLogin::ActivityLogin(const cs_activity_login& record, const PlayerState& player)
    : run_(player, E_g_activity_type{record.type}), state_(record) {
    for (const auto& reward : record.rewards)
        rewards_.emplace(reward.id, std::make_shared<LoginActiviteReward>(reward, *this));
}

int32_t ActivityLogin::todayZeroTimestamp() {
    return static_cast<int32_t>(PlayerState::current().zeroTS());
}

int32_t ActivityLogin::timeZeroTimeStamp(uint32_t stamp) {
    return static_cast<int32_t>(PlayerState::current().TimestampZero(stamp));
}

// The record counts up to the day of its stamp; each midnight since adds a day. Without a stamp the run's first day
// is the first.
int32_t ActivityLogin::calctimes() const {
    // A record of 3 days stamped two midnights ago gives 172800 / 86400 + 3 = 5; on the day of its
    // stamp it gives 3.
    if (state_.ts != 0) return (todayZeroTimestamp() - timeZeroTimeStamp(state_.ts)) / kDay + state_.times;
    const auto& start = run_.startTimer();
    const uint32_t began = start ? start->endTS() : 0;
    // The start timer ends when the run begins. A run that began two midnights ago gives 2 + 1 =
    // 3, and its first day gives 1.
    return (todayZeroTimestamp() - timeZeroTimeStamp(began)) / kDay + 1;
}

std::vector<ActivityLogin::Reward> ActivityLogin::Rewards() const {
    std::vector<Reward> current;
    for (const auto& [id, reward] : rewards_)
        if (reward->SetId() == run_.setId()) current.push_back(reward);
    return current;
}

bool ActivityLogin::AnyCanGet() const {
    // `CanGet` does not look at whether the run is on, and outside a run the count is 1, so
    // without this check a tier needing one day could light up.
    if (!IsStart()) return false;
    return std::ranges::any_of(Rewards(), [](const Reward& reward) { return reward->CanGet(); });
}

// The tiers stay those the state was made with: a record of a tier unknown to it is passed over.
void ActivityLogin::UpdateActivite(const cs_activity_login& record) {
    // The new state goes in before the tiers are updated, since their events let listeners read
    // the day count at once.
    state_ = record;
    for (const auto& reward : record.rewards) UpdateReward(reward);
    ActiviteUpdateEvent.raise();
}

void ActivityLogin::UpdateReward(const cs_activity_login_reward& record) {
    const auto found = rewards_.find(record.id);
    if (found == rewards_.end()) return;
    found->second->Update(record);
    RewardUpdateEvent.raise(found->second);
}

// A record of type 0 stands for an activity that the player does not have.
LoginActivites::LoginActivites(PlayerState& player, const cs_player_state& snapshot) : player_(player) {
    for (const cs_activity_login* record : {&snapshot.accumulate_login, &snapshot.continuous_login})
        if (record->type != 0) add(*record);
}

void LoginActivites::add(const cs_activity_login& record) {
    activities_.insert_or_assign(Type{record.type}, std::make_shared<ActivityLogin>(record, player_));
}

std::shared_ptr<ActivityLogin> LoginActivites::find(E_g_activity_type type) const {
    const auto found = activities_.find(type);
    return found == activities_.end() ? nullptr : found->second;
}

void LoginActivites::LoginActivityUpdate(const cs_activity_login& record) {
    // An activity already held is updated in place, which keeps its subscribers and the pointers
    // others hold; only a new type is added.
    if (const auto held = find(Type{record.type})) return held->UpdateActivite(record);
    if (record.type != 0) add(record);
}

void LoginActivites::LoginActivityRewardUpdate(const cs_activity_login_reward& record) {
    if (const auto held = find(Type{record.type})) held->UpdateReward(record);
}

}  // namespace legions
