/*
 * Keeps the player's standing in the seven days: the purchases of each day, the claims of the
 * tasks, the server's counts and the three timers. The constructor fills the collections from the
 * login snapshot and completes them from the tables; after that, the registered pushes change
 * them, and an entry's `Update` stores the record before it raises its event. Buying and claiming
 * are first judged here, against the timers, the rows and the player's state, and a request leaves
 * the stored records untouched until a push answers it.
 */
#include "activities/events/seven_day/seven_day_activities_state.h"

#include <algorithm>

#include "base/log.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords sevenDayWords{"ui_failTips_sevenDay_"};
/// The seven days' own texts of a refusal, named whole.
constexpr RefusalWords sevenDayTexts{""};

using State = SevenDayActivitiesState;
using Type = E_g_sevenDay_activity_type;

const PlayerFeature<State> sevenDay;

const FeaturePush<cs_s_push_type::sevenDay_update> handle_day(&State::dayUpdate);
const FeaturePush<cs_s_push_type::sevenDay_activity_update> handle_task(&State::activityUpdate);
// Both count pushes end in the same handler, which replaces the stored value: what an add push
// carries is taken as the new total, not as an amount to add.
const FeaturePush<cs_s_push_type::sevenDay_activity_value_add> handle_value_add(&State::ActivityValueUpdate);
const FeaturePush<cs_s_push_type::sevenDay_activity_value_update> handle_value_update(&State::ActivityValueUpdate);
const FeaturePush<cs_s_push_type::sevenDay_activity_creat_role> handle_new_role(&State::update_senenDay);

// Storing and finding a task must both go through this key, type first and index second, or a
// stored task is not found again.
uint64_t keyOf(uint8_t type, uint8_t index) {
    return combineIndex(type, index);
}

}  // namespace

// The row is looked up on first use and then kept. This holds because the day of a state never
// changes: `dayUpdate` picks the state by the record's own day.
const g_sevenDay& SevenDayState::sta() const {
    if (!sta_) sta_ = &g_sevenDay_k.at(sevenDay_.day);
    return *sta_;
}

void SevenDayState::Update(const cs_sevenDay& record) {
    sevenDay_ = record;
    eventUpdate.raise(*this);
}

// With a limit of 2, a count of 0 or 1 leaves a purchase and a count of 2 does not.
bool SevenDayState::CanBuyDiscount() const {
    return sevenDay_.discount_buy_times < sta().discount_buy_times;
}

// The offer is paid in what its row names, which may stand in for nothing else.
Verdict SevenDayState::mayBuy() const {
    // The first failing check decides which refusal is told: the activity's time, then the day,
    // then the limit, and the price last.
    if (!mgr_.IsOpen()) return Refusal(sevenDayTexts, std::string("ui_sevenDay_isEnd"));
    if (mgr_.curDay() < day()) return Refusal(sevenDayTexts, std::string("ui_sevenDayActivities_nopay"));
    if (!CanBuyDiscount()) return Refusal(sevenDayWords, std::string("soldOut"));
    const E_g_res_type currency{sta().need_res_type};
    // What is charged is the row's own currency: the offer is told short of that, not of real diamonds.
    if (!mgr_.player().isEnoughResource(currency, sta().discount_price)) return Refusal::lacking(currency);
    return {};
}

void SevenDayState::BuyDiscount(Answer answered) const {
    requestIf<cs_request_type::sevenDay_buy_discount>(mayBuy(), {day()}, std::move(answered), sevenDayWords);
}

uint32_t SevenDayActivityState::needValue() const {
    return sta().need_value_0;
}

const g_sevenDay_activities& SevenDayActivityState::sta() const {
    if (!sta_) sta_ = &g_sevenDay_activities_k.at(activity_.type, activity_.index);
    return *sta_;
}

// The push itself is the claim: the flag turns true whatever the record holds, and nothing turns
// it back. It is set before the event, so listeners already see the task as claimed.
void SevenDayActivityState::Update(const cs_sevenDay_activity& record) {
    activity_ = record;
    isGet_ = true;
    eventUpdate.raise(*this);
}

Verdict SevenDayActivityState::mayClaim() const {
    if (!mgr_.IsOpen()) return Refusal(sevenDayTexts, std::string("ui_sevenDay_isEnd"));
    if (isGet_) return Refusal(sevenDayWords, std::string("claimed"));
    // `CanReward` looks at neither the claim nor the day, so both are checked before it. Without
    // this line a task of day 5 whose target is already met could be claimed on day 2.
    if (mgr_.curDay() < sta().day) return Refusal(sevenDayTexts, std::string("ui_sevenDayActivities_noget"));
    if (!mgr_.CanReward(type(), index())) return Refusal(sevenDayWords, std::string("notReached"));
    return {};
}

void SevenDayActivityState::GetReward(Answer answered) const {
    requestIf<cs_request_type::sevenDay_activity_reward>(mayClaim(), {activity_.type, activity_.index},
                                                         std::move(answered), sevenDayWords);
}

void SevenDayActivityValue::Update(const cs_sevenDay_activity_value& record) {
    value_ = record.value;
    eventUpdate.raise(*this);
}

// The collections are built whether or not the days have begun: a role whose days begin after its login learns of
// them only by the push of a new role, which carries no tasks.
SevenDayActivitiesState::SevenDayActivitiesState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    const cs_sevenDay_activities& record = snapshot.sevenDay_activities;
    startTimer_ = ServerTimer(record.start_timer);
    endTimer_ = ServerTimer(record.end_timer);
    dayTimer_ = ServerTimer(record.day_timer);
    cur_day_ = record.cur_day;
    addDays(record);
    addTasks(record);
    addValues(record);
}

void SevenDayActivitiesState::addDays(const cs_sevenDay_activities& record) {
    // A record whose day has no row is dropped, since `sta()` relies on finding one.
    for (const cs_sevenDay& day : record.sevenDays) {
        if (g_sevenDay_k.find(day.day))
            sevenDayState_.try_emplace(day.day, std::make_shared<SevenDayState>(*this, day));
    }
    // `try_emplace` leaves existing entries alone, so this must follow the server's records: a day
    // recorded with 1 purchase keeps it, and a day not mentioned starts at 0. In the other order
    // the zeros would win.
    for (const g_sevenDay& row : g_sevenDay_k) {
        sevenDayState_.try_emplace(row.day, std::make_shared<SevenDayState>(*this, cs_sevenDay{row.day, 0}));
    }
}

void SevenDayActivitiesState::addTasks(const cs_sevenDay_activities& record) {
    // Being listed in the snapshot means claimed, hence the `true`; the rows left over are added
    // below as unclaimed. The order matters here as well, or claims would be lost at login.
    for (const cs_sevenDay_activity& task : record.activities) {
        if (!g_sevenDay_activities_k.find(task.type, task.index)) continue;
        sevenDayActivityState_.try_emplace(keyOf(task.type, task.index),
                                           std::make_shared<SevenDayActivityState>(*this, task, true));
    }
    for (const g_sevenDay_activities& row : g_sevenDay_activities_k) {
        const auto type = static_cast<uint8_t>(row.type);
        sevenDayActivityState_.try_emplace(
            keyOf(type, row.index),
            std::make_shared<SevenDayActivityState>(*this, cs_sevenDay_activity{type, row.index}, false));
    }
}

void SevenDayActivitiesState::addValues(const cs_sevenDay_activities& record) {
    for (const cs_sevenDay_activity_value& value : record.activities_value)
        sevenDayActivityValues_.push_back(std::make_shared<SevenDayActivityValue>(value));
    // A counted type without any count gets one of value 0 at index 0. `addGetValueListen` reaches
    // only counts that exist, so without it a listener would miss the type's first push.
    for (const Type type : GetValuesType()) {
        const bool present =
            std::ranges::any_of(sevenDayActivityValues_, [&](const auto& v) { return v->type() == type; });
        if (!present)
            sevenDayActivityValues_.push_back(
                std::make_shared<SevenDayActivityValue>(cs_sevenDay_activity_value{0, static_cast<uint8_t>(type), 0}));
    }
}

bool SevenDayActivitiesState::IsStart() const {
    return startTimer_.isTimeout() && !IsEnd();
}

bool SevenDayActivitiesState::IsEnd() const {
    return endTimer_.isTimeout();
}

uint8_t SevenDayActivitiesState::curDay() const {
    // The step is a single day, however long ago the timer ran out, and has no upper bound: a told
    // day of 3 reads as 4, and 7 as 8.
    return dayTimer_.isTimeout() ? static_cast<uint8_t>(cur_day_ + 1) : cur_day_;
}

std::shared_ptr<SevenDayState> SevenDayActivitiesState::findDay(uint8_t day) const {
    const auto found = sevenDayState_.find(day);
    return found == sevenDayState_.end() ? nullptr : found->second;
}

std::shared_ptr<SevenDayActivityState> SevenDayActivitiesState::findTask(Type type, uint8_t index) const {
    const auto found = sevenDayActivityState_.find(keyOf(static_cast<uint8_t>(type), index));
    return found == sevenDayActivityState_.end() ? nullptr : found->second;
}

const std::map<int32_t, bool>& SevenDayActivitiesState::dic_halfPriceIsLook() const {
    const int32_t today = curDay();
    // Days are entered from 1 without gaps, so the map's size is also the last day entered. With 2
    // entries on day 4, days 3 and 4 are added as not looked at; existing entries keep their flag.
    for (auto day = static_cast<int32_t>(dic_halfPriceIsLook_.size()) + 1; day <= today; ++day)
        dic_halfPriceIsLook_.try_emplace(day, false);
    return dic_halfPriceIsLook_;
}

// The push of a new day renews the day's timer too, when it carries one: the day counted on from the old timer
// would otherwise run one ahead of the server's.
void SevenDayActivitiesState::update_senenDay(const cs_sevenDay_activities& record) {
    startTimer_ = ServerTimer(record.start_timer);
    endTimer_ = ServerTimer(record.end_timer);
    cur_day_ = record.cur_day;
    if (record.day_timer.dur != 0) dayTimer_ = ServerTimer(record.day_timer);
}

void SevenDayActivitiesState::ActivityValueUpdate(const cs_sevenDay_activity_value& record) {
    const auto found = std::ranges::find_if(sevenDayActivityValues_, [&](const auto& value) {
        return value->type() == Type{record.type} && value->activityIndex() == 0;
    });
    if (found != sevenDayActivityValues_.end()) return (*found)->Update(record);
    // A count appended here has no listeners yet, as earlier subscriptions went to the counts of
    // their time.
    sevenDayActivityValues_.push_back(std::make_shared<SevenDayActivityValue>(record));
}

void SevenDayActivitiesState::dayUpdate(const cs_sevenDay& record) {
    // Every row got its state in `addDays`, so a miss can only mean a day without a row.
    if (const auto day = findDay(record.day)) return day->Update(record);
    logWarning("passing over the seven days' push for day {}, which has no row", record.day);
}

void SevenDayActivitiesState::activityUpdate(const cs_sevenDay_activity& record) {
    if (const auto task = findTask(Type{record.type}, record.index)) return task->Update(record);
    logWarning("passing over the seven days' push for task {}/{}, which has no row", record.type, record.index);
}

void SevenDayActivitiesState::addGetValueListen(Type type, const Owner* owner, ValueListener listener) {
    for (const auto& value : sevenDayActivityValues_)
        if (value->type() == type) value->eventUpdate.subscribe(owner, listener);
}

void SevenDayActivitiesState::deleteValueListen(Type type, const Owner* owner) {
    for (const auto& value : sevenDayActivityValues_)
        if (value->type() == type) value->eventUpdate.unsubscribe(owner);
}

// The list is built once, on the first call. A type added to it also gets its zero count in
// `addValues` and passes `isCounted`.
const std::vector<Type>& SevenDayActivitiesState::GetValuesType() {
    static const std::vector<Type> types = [] {
        std::vector<Type> list;
        for (const int id : {4,  17, 19, 18, 24, 30, 28, 27, 29, 40, 10, 31, 32, 16, 26,
                             33, 34, 35, 36, 37, 38, 44, 48, 49, 50, 39, 45, 46, 47})
            list.push_back(Type{static_cast<uint8_t>(id)});
        return list;
    }();
    return types;
}

bool SevenDayActivitiesState::isCounted(Type type) {
    return std::ranges::find(GetValuesType(), type) != GetValuesType().end();
}

}  // namespace legions
