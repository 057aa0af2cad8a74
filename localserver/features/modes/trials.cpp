// The trials: each difficulty is fought once for a score, and swept afterwards, on the days that its type opens.

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "base/math/random.h"
#include "base/text/date_time.h"
#include "localserver/features/activities/task_counts.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/player/voucher_tasks.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/goods.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Collect = E_g_battle_data_collect_type;

// Links the two halves of a fight. startBattle fills `fighting` and finishBattle empties it, so a
// player awaits at most one result, and starting another trial replaces the one awaited.
struct TrialData {
    /// The difficulty whose result is awaited.
    std::optional<cs_trial> fighting;
    Random random{3};
};

// The type and index come from the player's request, so a pair with no row in the table is refused
// here, before anything reads the row.
const g_trial& rowOf(const cs_trial& trial) {
    const g_trial* row = g_trial_k.find(trial.type, trial.index);
    require(row != nullptr);
    return *row;
}

// Hands back a reference into today's counters, so the same function serves the limit check in
// requirePlayable and the increment in countAttempt. Every type other than hero and money falls
// through to the exp counter.
uint8_t& attemptsToday(Player& player, E_g_trial_type type) {
    cs_daily_appointed& today = countersToday(player);
    switch (type) {
        case E_g_trial_type::hero: return today.trial_hero_times;
        case E_g_trial_type::money: return today.trial_money_times;
        case E_g_trial_type::exp: break;
    }
    return today.trial_exp_times;
}

bool isPassed(const Player& player, const cs_trial& trial) {
    return std::ranges::any_of(player.state.trials, [&](const cs_trial& passed) {
        return passed.type == trial.type && passed.index == trial.index;
    });
}

/// The server's own weekday decides, whatever day the player's device shows.
bool isOpenToday(const Player& player, const g_trial_type& type) {
    // The hours of the timezone are added before the weekday is taken, in 64 bits so that the sum
    // cannot wrap. With a timezone of 8, Saturday 20:00 UTC already reads as Sunday 04:00.
    const int sunday = DateTime::fromUnix(int64_t{player.now()} + player.world().timezone * 3600).dayOfWeek();
    // The order must match the numbering of dayOfWeek, which is used directly as the index: Sunday
    // sits at 0 and Saturday at 6.
    const std::array<int8_t, 7> week{type.sunday,   type.monday, type.tuesday, type.wednesday,
                                     type.thursday, type.friday, type.saturday};
    return week[sunday] == 1;
}

E_g_function functionOf(E_g_trial_type type) {
    switch (type) {
        case E_g_trial_type::hero: return E_g_function::trial_hero;
        case E_g_trial_type::money: return E_g_function::trial_money;
        case E_g_trial_type::exp: break;
    }
    return E_g_function::trial_exp;
}

/// Refuses a difficulty that cannot be played now: its type's door, its level, the one below, today's attempts and the
/// day, which the client tells apart, with the days that the trial opens.
void requirePlayable(Player& player, const g_trial& row) {
    const g_trial_type& type = g_trial_type_k.at(row.type);
    requireFunction(player, functionOf(E_g_trial_type(row.type)));
    require(player.state.player_info.level >= row.need_player_level);
    // The difficulty below is looked up by using diff - 1 as its index: a row of diff 3 asks for
    // index 2 of the same type.
    const cs_trial below{.type = static_cast<uint8_t>(row.type), .index = static_cast<uint8_t>(row.diff - 1)};
    // The lowest difficulty has no row beneath it, so the lookup finds nothing and the condition
    // holds without any earlier pass.
    require(!g_trial_k.contains(below.type, below.index) || isPassed(player, below));
    // The comparison is strict because the attempt has not been counted yet: with daily_times of
    // 2, counts of 0 and 1 may play and 2 may not.
    require(attemptsToday(player, E_g_trial_type(row.type)) < type.daily_times);
    // Checked last, so the error for a closed day is given only when every other condition is met.
    require(isOpenToday(player, type), cs_error::function_not_open);
}

// Uses up no attempt: the counter moves in finishBattle, once a result arrives.
cs_battle_start_re_trial startBattle(Player& player, const cs_battle_start_trial& start) {
    const g_trial& row = rowOf(start.trial);
    requirePlayable(player, row);
    cs_battle_player_info army = armyOf(player, start.battleArray);
    keepLineUp(player, start.battleArray);
    TrialData& data = player.data<TrialData>();
    data.fighting = start.trial;
    const auto trialType = E_g_trial_type(row.type);
    const auto type = trialType == E_g_trial_type::money ? E_g_battle_type::trial_money
                      : trialType == E_g_trial_type::exp ? E_g_battle_type::trial_exp
                                                         : E_g_battle_type::trial_hero;
    return {.bf_info = makeBattleRecord(type, row.battle_id, std::move(army), data.random)};
}

/// The score as the battle's interface counts it: kills at so many points each, or the share of the defenders'
/// health taken.
float scoreOf(const g_battle& battle, const cs_battle_result& result) {
    // The worth of one kill or of one percent of health, depending on the collect type.
    const auto unit = static_cast<float>(battle.data_collect_value0);
    switch (Collect(battle.data_collect_type)) {
        case Collect::kill_legion_score: return unit * static_cast<float>(result.data1.kill_legion_num);
        case Collect::kill_hero_hp_percent: {
            const auto& left = result.data2.heros_hp_percent;
            // Without any reported defenders there is no average to take, and the division below
            // would be by zero.
            if (left.empty()) return 0;
            const float remaining = std::accumulate(left.begin(), left.end(), 0.0f) / static_cast<float>(left.size());
            // Clamping keeps the score between 0 and 100 units whatever shares are reported.
            // Shares left of 0.5 and 0 average 0.25, so 0.75 was taken, and a unit of 2 gives 150.
            return std::clamp(1 - remaining, 0.0f, 1.0f) * unit * 100;
        }
        default: return 0;
    }
}

/// The base rewards and every step of the score box that the score reached.
std::vector<uint32_t> earnedSets(const g_trial& row, float score) {
    // The base set is paid whatever the score, even at 0 or after a lost battle.
    std::vector<uint32_t> sets{row.base_rewards_id};
    const g_battle& battle = g_battle_k.at(row.battle_id);
    const g_battle_score_box* box = g_battle_score_box_k.find(battle.score_box_id);
    if (!box) return sets;
    const std::pair<uint32_t, uint32_t> steps[] = {{box->rewards1_id, box->rwd_item1_need_score},
                                                   {box->rewards2_id, box->rwd_item2_need_score},
                                                   {box->rewards3_id, box->rwd_item3_need_score},
                                                   {box->rewards4_id, box->rwd_item4_need_score},
                                                   {box->rewards5_id, box->rwd_item5_need_score}};
    // Each step is tested by itself and the sets add up: a score of 250 against needs of 100, 200
    // and 300 earns the first two. A rewards id of 0 marks a step that pays nothing.
    for (const auto& [rewards, need] : steps) {
        if (rewards != 0 && score >= static_cast<float>(need)) sets.push_back(rewards);
    }
    return sets;
}

// Gathers all the sets into one list first, so that a single grant yields the one cs_rewards for
// the reply.
cs_rewards grantSets(Player& player, const std::vector<uint32_t>& sets) {
    std::vector<Goods> goods;
    for (uint32_t set : sets) std::ranges::copy(rewardSet(set), std::back_inserter(goods));
    return grant(player, goods);
}

/// What the regain of missed rewards reads: a record of each type and day, with the attempts used and the highest
/// difficulty played.
void recordToday(Player& player, const g_trial& row) {
    // The start of the daily counters' timer divides the records: one of this type stamped at or
    // after it belongs to today and is updated, while older ones stay as they are.
    const uint32_t dayBegan = countersToday(player).timer.ts;
    auto& records = player.state.trial_get_record;
    auto record = std::ranges::find_if(records, [&](const cs_find_resource_trial& kept) {
        return kept.type == static_cast<uint8_t>(row.type) && kept.ts >= dayBegan;
    });
    if (record == records.end()) {
        // New records go to the back with the last id plus one, so ids keep rising along the list,
        // from 1 when it is empty.
        const uint32_t id = records.empty() ? 1 : records.back().id + 1;
        record = records.insert(records.end(), {.id = id, .type = static_cast<uint8_t>(row.type)});
    }
    record->diff = std::max(record->diff, row.diff);
    // Copies the counter rather than adding to it, so countAttempt must raise the counter before
    // it calls recordToday.
    record->value = attemptsToday(player, E_g_trial_type(row.type));
    record->ts = player.now();
    player.push<Push::find_resource_trial_update>(*record);
}

/// The task kinds that count a trial of one type: its attempts, its wins, and the day's battles.
struct TrialTasks {
    E_g_sevenDay_activity_type attempts;
    E_g_sevenDay_activity_type wins;
    E_g_daily_task_activity_type battles;
};

TrialTasks tasksOf(E_g_trial_type type) {
    using Seven = E_g_sevenDay_activity_type;
    using Daily = E_g_daily_task_activity_type;
    switch (type) {
        case E_g_trial_type::hero:
            return {Seven::trial_hero_battle_times, Seven::trial_hero_battle_finish, Daily::battle_trial_hero};
        case E_g_trial_type::money:
            return {Seven::trial_money_battle_times, Seven::trial_money_battle_finish, Daily::battle_trial_money};
        case E_g_trial_type::exp: break;
    }
    return {Seven::trial_exp_battle_times, Seven::trial_exp_battle_finish, Daily::battle_trial_exp};
}

/// A won trial of gold counts toward the tasks of its difficulty too; there are three.
void countWin(Player& player, const g_trial& row) {
    using Seven = E_g_sevenDay_activity_type;
    addToSevenDayCount(player, tasksOf(E_g_trial_type(row.type)).wins, 1);
    if (E_g_trial_type(row.type) != E_g_trial_type::money) return;
    const Seven byDifficulty[] = {Seven::trial_money_easy_finish, Seven::trial_money_normal_finish,
                                  Seven::trial_money_hard_finish};
    // The bounds check guards the array index: diff 1 maps to entry 0, and a diff outside 1 to 3
    // counts only toward the general wins above.
    if (row.diff >= 1 && row.diff <= std::size(byDifficulty)) addToSevenDayCount(player, byDifficulty[row.diff - 1], 1);
}

// Shared by fought battles and sweeps, so both draw on the same daily attempts and advance the
// same tasks.
void countAttempt(Player& player, const g_trial& row) {
    attemptsToday(player, E_g_trial_type(row.type)) += 1;
    pushCounters(player);
    recordToday(player, row);
    const TrialTasks tasks = tasksOf(E_g_trial_type(row.type));
    countBattleForTasks(player, tasks.attempts, tasks.battles);
    countAmassAims(player, E_g_amass_aim_type::trial);
    if (E_g_trial_type(row.type) == E_g_trial_type::money) {
        countVoucherTasks(player, E_g_voucher_task_type::trial_money_battle_times);
        countRoutine(player, E_g_routine_type::battle_trial_money);
    }
}

cs_rewards finishBattle(Player& player, const cs_battle_result& result) {
    // Takes the awaited trial and clears it in one step, so a second result for the same battle
    // fails the check below and is not paid again.
    const auto fought = std::exchange(player.data<TrialData>().fighting, std::nullopt);
    require(fought.has_value());
    const g_trial& row = rowOf(*fought);
    countAttempt(player, row);
    if (result.type == cs_battle_result_type::off_win) countWin(player, row);
    // Stands apart from the win check: any finished battle marks the difficulty as passed, which
    // opens its sweep and the next difficulty. The test keeps a replayed trial from being listed
    // twice.
    if (!isPassed(player, *fought)) {
        player.state.trials.push_back(*fought);
        player.push<Push::new_passed_trial>(*fought);
    }
    return grantSets(player, earnedSets(row, scoreOf(g_battle_k.at(row.battle_id), result)));
}

/// A sweep pays as a pass with the full score.
cs_rewards sweep(Player& player, const cs_trial& trial) {
    const g_trial& row = rowOf(trial);
    require(isPassed(player, trial));
    // Having passed is not enough: a sweep also needs an open day and an attempt left, as a battle
    // does.
    requirePlayable(player, row);
    countAttempt(player, row);
    countWin(player, row);
    // The largest float exceeds any 32-bit need, so every step of the box that has a rewards id is
    // paid without a battle result.
    return grantSets(player, earnedSets(row, std::numeric_limits<float>::max()));
}

// All three requests stand behind the general trial function. The separate door of each type is
// checked in requirePlayable, so it applies to starts and sweeps but not to a result already
// awaited.
const Feature trials("trials", [](Feature& feature) {
    feature.serve<Request::battle_start_trial>(startBattle, E_g_function::trial);
    feature.serve<Request::battle_result_trial>(finishBattle, E_g_function::trial);
    feature.serve<Request::battle_sweep_trial>(sweep, E_g_function::trial);
});

}  // namespace
}  // namespace legions::localserver
