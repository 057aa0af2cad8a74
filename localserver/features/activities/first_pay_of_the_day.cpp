// The first top-up of the day, in its older kind and its newer: a reward for today's first payment, and tiers for so
// many days of them, which start over the day after the last is claimed.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/tier_activities/runs.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;
using tiers::inRun;
using tiers::midnightOf;
using tiers::stampIn;

// The shape both kinds copy their own table rows into, so that the templates below can work on
// either. The id ties a row to the player's tier record, while needDay is what a claim names and
// what the count of paid days is measured against.
struct FirstPayTierRow {
    uint32_t id;
    uint16_t needDay;
    uint32_t rewardsId;
};

/// The older kind: every row of its table, today's reward by a global value.
struct OldFirstPay {
    static constexpr Type type = Type::today_first_pay;
    static constexpr Push update = Push::activity_today_first_pay_update;
    static constexpr Push tierUpdate = Push::activity_today_first_pay_rewards_update;
    static constexpr Push newList = Push::activity_today_first_pay_new_rewards_list;
    // A pointer to a member, because the two records name this time differently; claimFirstPay
    // writes it as record.*Kind::updateTs.
    static constexpr auto updateTs = &cs_activity_today_first_pay::rewards_update_ts;
    static auto& of(Player& player) { return player.state.activity_today_first_pay_state; }
    static std::vector<FirstPayTierRow> rows(const cs_activity&) {
        std::vector<FirstPayTierRow> rows;
        for (const auto& row : g_activity_today_first_pay_reward_k)
            rows.push_back({row.id, row.need_day, row.rewards_id});
        return rows;
    }
    static uint32_t todayRewards(const cs_activity&) { return globalCount(E_g_global_var::today_first_pay_rewards_id); }
};

/// The newer kind: the rows and today's reward of the run's set.
struct NewFirstPay {
    static constexpr Type type = Type::new_today_first_pay;
    static constexpr Push update = Push::activity_new_today_first_pay_update;
    static constexpr Push tierUpdate = Push::activity_new_today_first_pay_rewards_update;
    static constexpr Push newList = Push::activity_new_today_first_pay_new_rewards_list;
    static constexpr auto updateTs = &cs_activity_new_today_first_pay::next_rewards_update_ts;
    static auto& of(Player& player) { return player.state.activity_new_today_first_pay_state; }
    static std::vector<FirstPayTierRow> rows(const cs_activity& run) {
        std::vector<FirstPayTierRow> rows;
        // The table holds the rows of several sets, so a row of another set must stay out:
        // everyTierClaimed would otherwise wait for tiers that this run does not offer.
        for (const auto& row : g_activity_new_today_first_pay_reward_k)
            if (row.set_id == run.set_id) rows.push_back({row.id, row.need_day, row.rewards_id});
        return rows;
    }
    static uint32_t todayRewards(const cs_activity& run) {
        const g_activity_day_day_rebate* rebate = g_activity_day_day_rebate_k.find(run.set_id);
        // A set without a rebate row gives the reward id 0, which claimFirstPay hands on to
        // grantRewardSet.
        return rebate ? rebate->rewards_id : 0;
    }
};

/// The state of the run on, begun afresh when its record is of an earlier one.
template <class Kind>
auto& firstPayState(Player& player, const cs_activity& run) {
    auto& state = Kind::of(player);
    if (!inRun(run, state.activity.create_ts)) {
        // The wipe drops the count of days, both times and the claimed tiers together. The stamp
        // has to follow it, because the wipe clears create_ts as well, and inRun reads that field
        // on the next call to tell whose record this is.
        state = {};
        state.activity.create_ts = stampIn(player, run);
    }
    return state;
}

// Counts a day once, however many payments it brings. Without a run on, nothing is recorded.
template <class Kind>
void countFirstPay(Player& player) {
    const cs_activity* run = runOf(player.world(), Kind::type);
    if (!run) return;
    auto& record = firstPayState<Kind>(player, *run).activity;
    // With midnight at 172800, a record paid at 180000 is of today and ends the call, while one
    // paid at 170000 is of an earlier day and lets the payment count. Zero means never paid,
    // whatever midnight is.
    if (record.pay_ts >= midnightOf(player.world(), player.now()) && record.pay_ts != 0) return;
    // This stays the time of the day's first payment, since later ones return above. The claim
    // compares get_ts with it, so moving it on a second payment would open today's reward again.
    record.pay_ts = player.now();
    ++record.accumulate_number;
    player.push<Kind::update>(record);
}

// Reads the player's record as it stands, without checking its run, so callers make sure of that
// first: claimFirstPay through firstPayState, beginTheNextCycle through inRun. A tier with no
// record counts as unclaimed, and an empty list of rows counts as finished.
template <class Kind>
bool everyTierClaimed(Player& player, const cs_activity& run) {
    const auto& claimed = Kind::of(player).rewards.list;
    return std::ranges::all_of(Kind::rows(run), [&](const FirstPayTierRow& row) {
        return std::ranges::any_of(claimed, [&](const auto& tier) { return tier.id == row.id && tier.is_get; });
    });
}

/// Today's reward (first value 0), or the tier of so many days (1 and the days).
template <class Kind>
cs_rewards claimFirstPay(Player& player, const cs_uint16_double& claim) {
    const cs_activity* run = runOf(player.world(), Kind::type);
    require(run != nullptr, cs_error::activity_already_end);
    auto& state = firstPayState<Kind>(player, *run);
    auto& record = state.activity;
    if (claim.value1 == 0) {
        const bool paidToday = record.pay_ts != 0 && record.pay_ts >= midnightOf(player.world(), player.now());
        // Paid at 180000 and claimed at 180500, a second claim fails because 180500 is not below
        // 180000; the next day's payment, at 260000 say, opens the reward again. A claim in the
        // very second of the payment closes it too, as equal times do not pass.
        require(paidToday && record.get_ts < record.pay_ts, cs_error::activity_today_first_pay_enough);
        record.get_ts = player.now();
        player.push<Kind::update>(record);
        return grantRewardSet(player, Kind::todayRewards(*run));
    }
    // The row found below points into this local list, which therefore has to live until the
    // reward is granted at the end.
    const auto rows = Kind::rows(*run);
    const auto row = std::ranges::find(rows, claim.value2, &FirstPayTierRow::needDay);
    require(row != rows.end());
    // The count may exceed the tier's days, so a tier that was passed over can still be claimed
    // later: with 5 days counted, the tiers of 3 and 5 days are both open.
    require(record.accumulate_number >= row->needDay, cs_error::activity_today_first_pay_enough);
    auto& tiers = state.rewards.list;
    const auto known = std::ranges::find_if(tiers, [&](const auto& tier) { return tier.id == row->id; });
    require(known == tiers.end() || !known->is_get, cs_error::activity_today_first_pay_already_get);
    // A record left from an earlier cycle, its is_get cleared at the turn of the day, is used
    // again rather than doubled. Adding one may move the list's storage, so known must not be used
    // after this line.
    auto& tier = known == tiers.end() ? tiers.emplace_back() : *known;
    tier.id = row->id;
    tier.need_day = row->needDay;
    tier.is_get = true;
    player.push<Kind::tierUpdate>(tier);
    // A finished cycle shows as finished until the next day, which begins the next.
    if (everyTierClaimed<Kind>(player, *run)) {
        // The coming midnight, not a day from now: a claim at 200000 with midnight at 172800 gives
        // 259200.
        record.*Kind::updateTs = midnightOf(player.world(), player.now()) + 86400;
        player.push<Kind::update>(record);
    }
    return grantRewardSet(player, row->rewardsId);
}

/// At the turn of the day a finished cycle starts over.
template <class Kind>
void beginTheNextCycle(Player& player) {
    const cs_activity* run = runOf(player.world(), Kind::type);
    if (!run) return;
    // Taken directly and not through firstPayState, so a record of an earlier run is left alone
    // here and is reset only by the next payment or claim.
    auto& state = Kind::of(player);
    // An unfinished cycle keeps its count over midnight, so the paid days need not follow one
    // another.
    if (!inRun(*run, state.activity.create_ts) || !everyTierClaimed<Kind>(player, *run)) return;
    state.activity.accumulate_number = 0;
    // The records stay in the list with their flags cleared, which lets the client be sent the
    // whole list as open again. The times of payment and claim are untouched, so the once-a-day
    // checks go on working across the cycles.
    for (auto& tier : state.rewards.list) tier.is_get = false;
    player.push<Kind::newList>(state.rewards);
    player.push<Kind::update>(state.activity);
}

// Goes through the world's players without asking whether they are online. Each kind looks up its
// own run, so one may start over while the other is not on.
void turnTheDay(World& world) {
    for (Player* player : world.players()) {
        beginTheNextCycle<OldFirstPay>(*player);
        beginTheNextCycle<NewFirstPay>(*player);
    }
}

// The order itself is not looked at, so its price and kind make no difference to the count.
const AfterPayment counted([](Player& player, const PaidOrder&) {
    countFirstPay<OldFirstPay>(player);
    countFirstPay<NewFirstPay>(player);
});

const Feature firstPayOfTheDay("first pay of the day", [](Feature& feature) {
    feature.atStart(
        [](World& world) { Calendar::of(world).add(world, "pay activities day", {{"day", {0, 0}, turnTheDay}}); });
    feature.serve<Request::activity_today_first_pay_get_rewards>(claimFirstPay<OldFirstPay>);
    feature.serve<Request::activity_new_today_first_pay_get_rewards>(claimFirstPay<NewFirstPay>);
});

}  // namespace
}  // namespace legions::localserver
