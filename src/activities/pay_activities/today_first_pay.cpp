/*
 * Runs two kinds of a daily first-payment activity: a reward for today's payment, and tiers
 * reached by the number of days counted. The shared base holds the day record and the tiers, and
 * judges both claims from them; the derived kinds supply the rows, today's reward id and the
 * request. Snapshot and pushes go through applyDays and applyTier, which store and then raise
 * events. Tiers must exist before their claimed flags arrive, so each constructor builds first and
 * applies the records after.
 */
#include "activities/pay_activities/today_first_pay.h"

#include <algorithm>

#include "activities/pay_activities/pay_activity_words.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Old = ActivityTodayFirstPay;
using New = ActivityNewTodayFirstPay;

const PlayerFeature<Old> todayFirstPay;
const PlayerFeature<New> newTodayFirstPay;

const FeaturePush<Push::activity_today_first_pay_update> handle_update(&Old::ActivityUpdate);
const FeaturePush<Push::activity_today_first_pay_rewards_update> handle_reward(&Old::RewardUpdate);
const FeaturePush<Push::activity_today_first_pay_new_rewards_list> handle_list(&Old::NewRewardList);
const FeaturePush<Push::activity_new_today_first_pay_update> handle_new_update(&New::ActivityUpdate);
const FeaturePush<Push::activity_new_today_first_pay_rewards_update> handle_new_reward(&New::RewardUpdate);
const FeaturePush<Push::activity_new_today_first_pay_new_rewards_list> handle_new_list(&New::NewRewardList);

/// The claims' first value: today's reward, or a tier named by its days.
constexpr uint16_t kToday = 0;
constexpr uint16_t kTier = 1;

// The values are given by position and must follow the field order of FirstPayDays; most are
// stamps of one type, so a swap would still compile.
FirstPayDays daysOf(const cs_activity_today_first_pay& r) {
    return {r.create_ts, r.accumulate_number, r.get_ts, r.pay_ts, r.rewards_update_ts};
}

// This record names its last stamp differently, but it fills the same field, so the base treats
// both kinds alike.
FirstPayDays daysOf(const cs_activity_new_today_first_pay& r) {
    return {r.create_ts, r.accumulate_number, r.get_ts, r.pay_ts, r.next_rewards_update_ts};
}

}  // namespace

cs_rewards TodayFirstPayReward::Rwds() const {
    return RwdUtil::RwdId2CSRwds(rewardsId_);
}

bool TodayFirstPayReward::AlreadyGet() const {
    if (!activity_.IsValid()) return false;
    // Until the update stamp each tier counts as claimed, whatever its own flag says.
    return activity_.now() < activity_.RewardsUpdateTS() || isGet_;
}

bool TodayFirstPayReward::CanGet() const {
    // Without the validity check a tier of 0 days would pass with no valid record, as AlreadyGet
    // is then false and the count is 0.
    return activity_.IsValid() && !AlreadyGet() && activity_.AccumulateNumber() >= needDay_;
}

void TodayFirstPayReward::RequestGetReward(VerdictWith<cs_rewards> answered) const {
    const auto refuse = [&](cs_error error) { answered(Verdict::of(error, payActivityWords), {}); };
    // Days come before the claimed check. In a finished cycle the count equals the highest tier,
    // so the refusal is the already-claimed one; with no valid record the count is 0, and a tier
    // of 1 day or more is refused for its days.
    if (activity_.AccumulateNumber() < needDay_) return refuse(cs_error::activity_today_first_pay_enough);
    if (AlreadyGet()) return refuse(cs_error::activity_today_first_pay_already_get);
    // Sending does not mark the tier; isGet_ changes when a record reaches Update.
    activity_.sendClaim(kTier, needDay_, std::move(answered));
}

void TodayFirstPayReward::Update(bool isGet) {
    isGet_ = isGet;
    EventUpdate.raise();
}

TodayFirstPay::TodayFirstPay(PlayerState& player, E_g_activity_type type) : player_(player), run_(player, type) {}

bool TodayFirstPay::IsCanGetTodayReward() const {
    // With the day starting at 1000000, a payment at 1003600 and a last claim at 990000 allow the
    // claim; once claimed at 1003700 they do not. A payment at 995000 belongs to the day before
    // and fails the second test.
    return IsValid() && GetTS() < PayTS() && PayTS() >= zeroTS();
}

TodayFirstPay::E_CanGetToday TodayFirstPay::CanGetToday() const {
    if (IsCanGetTodayReward()) return E_CanGetToday::ok;
    // With no valid record IsGot is false, so the answer is notPaidToday.
    return IsGot() ? E_CanGetToday::claimedToday : E_CanGetToday::notPaidToday;
}

bool TodayFirstPay::IsGot() const {
    return IsValid() && GetTS() >= zeroTS();
}

uint16_t TodayFirstPay::AccumulateNumber() const {
    if (!IsValid()) return 0;
    // A finished cycle shows as full until the update stamp: tiers of 3, 5 and 7 days give 7,
    // whatever number is stored. Afterwards the stored count is capped, so 9 also gives 7.
    if (now() < RewardsUpdateTS()) return MaxNeedDay();
    return std::min(days_.accumulate_number, MaxNeedDay());
}

uint16_t TodayFirstPay::MaxNeedDay() const {
    // Stays 0 with no tiers, which also holds AccumulateNumber at 0.
    uint16_t most = 0;
    for (const auto& [id, reward] : rewards_) most = std::max(most, reward->NeedDay());
    return most;
}

bool TodayFirstPay::AnyCanGet() const {
    if (!IsValid()) return false;
    if (IsCanGetTodayReward()) return true;
    return std::ranges::any_of(rewards_, [](const auto& entry) { return entry.second->CanGet(); });
}

cs_rewards TodayFirstPay::Rwds() const {
    return RwdUtil::RwdId2CSRwds(RewardsId());
}

void TodayFirstPay::RequestGetTodayReweard(VerdictWith<cs_rewards> answered) const {
    if (const E_CanGetToday check = CanGetToday(); check != E_CanGetToday::ok)
        return answered(Refusal(payActivityWords, check), {});
    // Today's reward has no tier, so the days are sent as 0.
    sendClaim(kToday, 0, std::move(answered));
}

void TodayFirstPay::applyDays(const FirstPayDays& days) {
    days_ = days;
    EventUpdate.raise();
    // Tiers work out their state from these days, so each must refresh though its own flag is
    // unchanged. A listener must not rebuild the tiers here, as that would clear the map during
    // the loop.
    for (const auto& [id, reward] : rewards_) reward->EventUpdate.raise();
}

void TodayFirstPay::applyTier(uint32_t id, bool isGet) {
    // An id with no tier, such as one of another set, is ignored.
    if (const auto found = rewards_.find(id); found != rewards_.end()) found->second->Update(isGet);
}

void TodayFirstPay::rebuild(const std::vector<Row>& rows) {
    // New tiers start unclaimed, and a page still holding an old one no longer gets its updates.
    // The event comes after the last tier is in, so listeners see the full list.
    rewards_.clear();
    for (const Row& row : rows)
        rewards_.emplace(row.id, std::make_shared<TodayFirstPayReward>(*this, row.id, row.needDay, row.rewardsId));
    EventUpdateReward.raise();
}

ActivityTodayFirstPay::ActivityTodayFirstPay(PlayerState& player, const cs_player_state& snapshot)
    : TodayFirstPay(player, E_g_activity_type::today_first_pay) {
    std::vector<Row> rows;
    for (const auto& row : g_activity_today_first_pay_reward_k) rows.push_back({row.id, row.need_day, row.rewards_id});
    rebuild(rows);
    const auto& state = snapshot.activity_today_first_pay_state;
    applyDays(daysOf(state.activity));
    // Comes after rebuild, since flags for tiers not yet made would be dropped.
    NewRewardList(state.rewards);
}

uint32_t ActivityTodayFirstPay::RewardsId() const {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::today_first_pay_rewards_id));
}

void ActivityTodayFirstPay::sendClaim(uint16_t kind, uint16_t needDay, VerdictWith<cs_rewards> answered) const {
    request<cs_request_type::activity_today_first_pay_get_rewards>({kind, needDay}, std::move(answered),
                                                                   payActivityWords);
}

void ActivityTodayFirstPay::ActivityUpdate(const cs_activity_today_first_pay& record) {
    applyDays(daysOf(record));
}

void ActivityTodayFirstPay::RewardUpdate(const cs_activity_today_first_pay_rewrds& record) {
    applyTier(record.id, record.is_get);
}

void ActivityTodayFirstPay::NewRewardList(const cs_activity_today_first_pay_rewrds_list& list) {
    // Sets only the tiers that the list names; the others keep their flags.
    for (const auto& record : list.list) RewardUpdate(record);
}

ActivityNewTodayFirstPay::ActivityNewTodayFirstPay(PlayerState& player, const cs_player_state& snapshot)
    : TodayFirstPay(player, E_g_activity_type::new_today_first_pay) {
    Activities& activities = player.feature<Activities>();
    // Subscribed before the check below, so a run that begins after the login still builds its
    // tiers.
    activities.eventStateActivityNew.subscribe(this, &ActivityNewTodayFirstPay::resetActivity);
    activities.eventActivityNew.subscribe(this, &ActivityNewTodayFirstPay::runBegan);
    // With no run on, the snapshot's record is not applied and the tier list stays empty until a
    // run begins.
    if (!Run().isStart()) return;
    // Called directly to make the tiers that NewRewardList then marks.
    runBegan(Type());
    const auto& state = snapshot.activity_new_today_first_pay_state;
    applyDays(daysOf(state.activity));
    NewRewardList(state.rewards);
}

std::vector<TodayFirstPay::Row> ActivityNewTodayFirstPay::rowsOfTheSet() const {
    std::vector<Row> rows;
    for (const auto& row : g_activity_new_today_first_pay_reward_k)
        if (row.set_id == Run().setId()) rows.push_back({row.id, row.need_day, row.rewards_id});
    return rows;
}

uint32_t ActivityNewTodayFirstPay::RewardsId() const {
    // Gives 0 when no run is on or the set has no row.
    if (!Run().isStart()) return 0;
    const g_activity_day_day_rebate* rebate = g_activity_day_day_rebate_k.find(Run().setId());
    return rebate ? rebate->rewards_id : 0;
}

void ActivityNewTodayFirstPay::sendClaim(uint16_t kind, uint16_t needDay, VerdictWith<cs_rewards> answered) const {
    request<cs_request_type::activity_new_today_first_pay_get_rewards>({kind, needDay}, std::move(answered),
                                                                       payActivityWords);
}

void ActivityNewTodayFirstPay::resetActivity(E_g_activity_type type) {
    if (type != Type()) return;
    applyDays({});
    // Forces new tiers even when the next run has the same set: after set 4 follows set 4, the set
    // comparison alone would keep the old tiers with their claimed flags.
    built_ = false;
    runBegan(type);
}

void ActivityNewTodayFirstPay::runBegan(E_g_activity_type type) {
    // Repeated events for a set already built return here, which keeps the flags received so far.
    // The separate flag is needed because builtSet_ starts at 0 and cannot itself tell that
    // nothing was built.
    if (type != Type() || (built_ && builtSet_ == Run().setId())) return;
    built_ = true;
    builtSet_ = Run().setId();
    rebuild(rowsOfTheSet());
}

void ActivityNewTodayFirstPay::ActivityUpdate(const cs_activity_new_today_first_pay& record) {
    applyDays(daysOf(record));
}

void ActivityNewTodayFirstPay::RewardUpdate(const cs_activity_new_today_first_pay_rewrds& record) {
    // The run's tiers must be built by now, or the flag finds no tier and is lost.
    applyTier(record.id, record.is_get);
}

void ActivityNewTodayFirstPay::NewRewardList(const cs_activity_new_today_first_pay_rewrds_list& list) {
    for (const auto& record : list.list) RewardUpdate(record);
}

}  // namespace legions
