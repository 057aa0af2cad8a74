// The seven days of a new role: from its creation to the midnight that ends its seventh day, a day's tasks and its
// half-price offer; the day turns at midnight.
#include "localserver/features/activities/seven_day.h"

#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/seven_day_measures.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/payments.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/rules/seven_day_rules.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_sevenDay_activity_type;

constexpr uint32_t kDays = 7;
// The day number, the day timer and the calendar entry all use this one recurrence, so they change
// at the same moment.
const Recurrence kMidnight{0, 0};

uint32_t midnightOf(const World& world, uint32_t stamp) {
    return *lastTime(world, kMidnight, stamp);
}

/// The day of the seven that `stamp` falls on, from 1; past the seventh it goes on counting.
uint8_t dayAt(const World& world, const cs_sevenDay_activities& days, uint32_t stamp) {
    // Days are counted between midnights, not in spans of 24 hours from the creation. A role made
    // at 23:00 is on day 2 at 01:00 that night: the midnights lie 86400 apart, and 86400 / 86400 +
    // 1 = 2.
    const uint32_t first = midnightOf(world, days.start_timer.ts);
    return cappedTo<uint8_t>((midnightOf(world, stamp) - first) / 86400 + 1);
}

/// The day and its timer as of now.
void bringUpToDate(Player& player) {
    // The stored day can be out of date, since the turn of the day passes over players who are
    // offline. Login and both claim handlers therefore call this before the day is relied on.
    cs_sevenDay_activities& days = player.state.sevenDay_activities;
    const World& world = player.world();
    days.cur_day = dayAt(world, days, world.now());
    // The timer runs from now to the next midnight: at 18:00 its dur is 21600.
    days.day_timer = {.ts = world.now(), .dur = *nextTime(world, kMidnight, world.now()) - world.now()};
}

bool isOn(const Player& player) {
    const cs_sevenDay_activities& days = player.state.sevenDay_activities;
    const uint32_t now = player.world().now();
    // An end timer with a dur of 0 marks days that were never begun. The end itself is already
    // outside: at ts + dur the activity is over.
    return days.end_timer.dur != 0 && now >= days.start_timer.ts && now < days.end_timer.ts + days.end_timer.dur;
}

void beginTheDays(Player& player) {
    cs_sevenDay_activities& days = player.state.sevenDay_activities;
    const uint32_t now = player.world().now();
    // Counted from the midnight before the creation, so the first day is a short one. A role made
    // at 18:00 gets 604800 - 64800 = 540000 seconds, not seven full days.
    const uint32_t end = midnightOf(player.world(), now) + kDays * 86400;
    days.start_timer = {.ts = now, .dur = 0};
    days.end_timer = {.ts = now, .dur = end - now};
    // The timers have to be set by now, as the day number is worked out from start_timer.
    bringUpToDate(player);
}

/// Whoever is online hears of the new day, with its timer.
void turnTheDay(World& world) {
    for (Player* player : world.players()) {
        if (!player->online() || player->state.sevenDay_activities.end_timer.dur == 0) continue;
        bringUpToDate(*player);
        player->push<Push::sevenDay_activity_creat_role>(player->state.sevenDay_activities);
    }
}

// Finds the record of the day's purchases, or adds one with none bought. The reference points into
// the list and holds only until the list grows.
cs_sevenDay& dayRecord(Player& player, uint8_t day) {
    auto& list = player.state.sevenDay_activities.sevenDays;
    const auto found = std::ranges::find_if(list, [&](const cs_sevenDay& record) { return record.day == day; });
    if (found != list.end()) return *found;
    return list.emplace_back(cs_sevenDay{day, 0});
}

bool isClaimed(const Player& player, const cs_sevenDay_activity& task) {
    const auto& claimed = player.state.sevenDay_activities.activities;
    return std::ranges::find(claimed, task) != claimed.end();
}

/// The server judges every kind of task: by its count of the acts, or by its measure of the player's state.
bool isReached(const Player& player, const g_sevenDay_activities& row) {
    const auto type = static_cast<Type>(row.type);
    // A measure of the player's state wins where there is one; the stored count serves only for
    // types without it.
    const uint32_t value = sevenDayMeasure(player, row).value_or(sevenDayCount(player, type));
    return sevenDayReaches(type, value, row.need_value_0);
}

void claimTask(Player& player, const cs_uint32_double& key) {
    require(isOn(player), cs_error::activity_already_end);
    const auto* row = g_sevenDay_activities_k.find(key.value1, key.value2);
    require(row != nullptr);
    bringUpToDate(player);
    const cs_sevenDay_activity task{static_cast<uint8_t>(key.value1), static_cast<uint8_t>(key.value2)};
    // Tasks of earlier days stay open while the activity is on: on day 5 a task of day 2 can be
    // claimed, one of day 6 cannot.
    require(row->day <= player.state.sevenDay_activities.cur_day && !isClaimed(player, task) &&
            isReached(player, *row));
    // A task whose function the player has not opened is not his yet, as his window tells.
    const std::optional<E_g_function> gate = sevenDayGate(Type{row->type});
    // Tasks without a gate pass. This is the last refusal written here, and the claim is recorded
    // only after it, so a task refused for its gate can be claimed later.
    require(!gate || functionOpen(player, *gate), cs_error::function_not_open);
    player.state.sevenDay_activities.activities.push_back(task);
    grantRewardSet(player, row->reward_id);
    player.push<Push::sevenDay_activity_update>(task);
}

void buyHalfPrice(Player& player, const cs_uint8& day) {
    require(isOn(player), cs_error::activity_already_end);
    const g_sevenDay* row = g_sevenDay_k.find(day.value);
    require(row != nullptr);
    bringUpToDate(player);
    require(row->day <= player.state.sevenDay_activities.cur_day);
    cs_sevenDay& record = dayRecord(player, row->day);
    // The limit is kept for each day's offer over the whole activity, not for each calendar day.
    // An offer missed on its own day can still be bought later.
    require(record.discount_buy_times < row->discount_buy_times);
    // The price is taken before the purchase is counted and the goods are given.
    spend(player, {Goods::resource(E_g_res_type{row->need_res_type}, row->discount_price)});
    ++record.discount_buy_times;
    grant(player, {Goods::of(row->reward_type, row->reward_id, row->reward_num)});
    player.push<Push::sevenDay_update>(record);
}

/// The pay tasks count the ingots that a package of the store brings; other offers are goods, not ingots.
const AfterPayment counted([](Player& player, const PaidOrder& order) {
    // The id of an order has meaning only together with its type, so an order of another type must
    // not be looked up among the packages.
    if (order.type != cs_pay_type::diamond) return;
    if (const g_pay_diamond_real* package = g_pay_diamond_real_k.find(order.id))
        addToSevenDayCount(player, Type::daily_pay, package->diamond_real);
});

const Feature sevenDay("seven days", [](Feature& feature) {
    feature.atStart(
        [](World& world) { Calendar::of(world).add(world, "seven days", {{"day", kMidnight, turnTheDay}}); });
    feature.seed(beginTheDays);
    feature.beforeLogin([](Player& player) {
        // Days that never began have no start to count from, so they are left alone.
        if (player.state.sevenDay_activities.end_timer.dur != 0) bringUpToDate(player);
    });
    feature.serve<Request::sevenDay_activity_reward>(claimTask);
    feature.serve<Request::sevenDay_buy_discount>(buyHalfPrice);
});

}  // namespace

// The numbers are values of the task type, and a type not listed gives false. The list is built
// once, on the first call.
bool isCountedByTheServer(Type type) {
    static const std::vector<int> counted = {4,  10, 16, 17, 18, 19, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                                             34, 35, 36, 37, 38, 39, 40, 44, 45, 46, 47, 48, 49, 50};
    return std::ranges::find(counted, static_cast<int>(type)) != counted.end();
}

uint32_t sevenDayCount(const Player& player, Type type) {
    // Only entries with index 0 are counts of this kind, here and in setSevenDayCount. A type with
    // no entry yet reads as 0.
    for (const cs_sevenDay_activity_value& value : player.state.sevenDay_activities.activities_value)
        if (value.type == static_cast<uint8_t>(type) && value.index == 0) return value.value;
    return 0;
}

// Replaces the count and does not add to it. Outside the seven days it does nothing, so the counts
// stay as they were when the activity ended.
void setSevenDayCount(Player& player, Type type, uint32_t count) {
    if (!isOn(player)) return;
    auto& values = player.state.sevenDay_activities.activities_value;
    const auto found = std::ranges::find_if(values, [&](const cs_sevenDay_activity_value& value) {
        return value.type == static_cast<uint8_t>(type) && value.index == 0;
    });
    // The client is told of a changed entry and of a new one by different pushes. Reusing the
    // entry found also keeps a single one for each type.
    if (found != values.end()) {
        found->value = count;
        return player.push<Push::sevenDay_activity_value_update>(*found);
    }
    values.push_back({0, static_cast<uint8_t>(type), count});
    player.push<Push::sevenDay_activity_value_add>(values.back());
}

void addToSevenDayCount(Player& player, Type type, uint32_t amount) {
    // The first addition starts from 0 and creates the entry: adding 60 stores 60, and 30 more
    // stores 90. Since the sum goes through setSevenDayCount, nothing is added once the days are
    // over.
    setSevenDayCount(player, type, cappedSum(sevenDayCount(player, type), amount));
}

}  // namespace legions::localserver
