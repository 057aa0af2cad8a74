// Alliance tasks: a member takes one at a time, a few a day; every finished task counts for the alliance's round, and
// a passed round opens a box for every member. The bots of an alliance work through its rounds too.
#include <algorithm>
#include <limits>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using TaskType = E_g_alliance_task_type;

constexpr double kBotTaskSeconds = 600;
/// A round's box is opened once: an alliance's rounds only move on and never start over, so the period that the
/// opened box belongs to never ends. The client reads an opened box whose period has ended as unopened.
constexpr cs_timer kLastingPeriod{0, std::numeric_limits<uint32_t>::max()};

uint32_t setting(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

uint8_t lastRound() {
    return cappedTo<uint8_t>(std::ranges::distance(g_alliance_task_round_k));
}

/// Every round before the alliance's own is passed, and the last one too once each kind has done its share.
bool roundPassed(ServerAlliance& alliance, uint8_t round) {
    const uint8_t current = alliance.info.task_round;
    if (round < current) return true;
    const g_alliance_task_round* row = g_alliance_task_round_k.find(current);
    return round == current && current == lastRound() && row &&
           std::ranges::all_of(economyOf(alliance).tasks,
                               [row](const cs_alliance_task& task) { return task.times >= row->need_times; });
}

/// Counts a finished task of that kind; a round whose every kind has done its share gives way to the next.
void countTask(World& world, ServerAlliance& alliance, uint8_t kind) {
    if (alliance.info.task_round == 0) alliance.info.task_round = 1;
    std::vector<cs_alliance_task>& tasks = economyOf(alliance).tasks;
    const auto task = std::ranges::find(tasks, kind, &cs_alliance_task::task_id);
    if (task == tasks.end()) return;
    ++task->times;
    pushToMembers<Push::alliance_task_update>(world, alliance, *task);
    const g_alliance_task_round* row = g_alliance_task_round_k.find(alliance.info.task_round);
    const bool done = row && std::ranges::all_of(
                                 tasks, [row](const cs_alliance_task& each) { return each.times >= row->need_times; });
    if (done && alliance.info.task_round < lastRound()) {
        ++alliance.info.task_round;
        pushAllianceInfo(world, alliance);
    }
}

/// What a task of that kind asks to be handed in: an item of the round's list; nothing for a person to find.
uint32_t taskValue(Player& player, uint8_t round, TaskType kind) {
    std::vector<uint16_t> items;
    if (kind == TaskType::item) {
        for (const g_alliance_task_item* row : g_alliance_task_item_k.rowsOf(round)) items.push_back(row->item_id);
    } else if (kind == TaskType::equipment) {
        for (const g_alliance_task_hero* row : g_alliance_task_hero_k.rowsOf(round)) items.push_back(row->item_id);
    }
    if (items.empty()) return 0;
    return items[player.newGuid() % items.size()];
}

void receive(Player& player, const cs_uint8& kind) {
    ServerAlliance& alliance = requireAlliance(player);
    AllianceMembership& own = *alliance.membership(player.id());
    require(own.taskType == 0);
    require(g_alliance_task_type_k.contains(TaskType(kind.value)));
    cs_daily_appointed& counters = countersToday(player);
    require(counters.alliance_task_times < setting(E_g_global_var::alliance_task_daily_times));
    require(player.state.player_info.level >= setting(E_g_global_var::alliance_task_need_player_level));
    requireFunds(alliance);
    if (alliance.info.task_round == 0) alliance.info.task_round = 1;
    own.taskType = kind.value;
    own.taskValue = taskValue(player, alliance.info.task_round, TaskType(kind.value));
    ++counters.alliance_task_times;
    pushCounters(player);
    pushMemberUpdate(player.world(), alliance, player.id());
}

void clearTask(World& world, ServerAlliance& alliance, AllianceMembership& own) {
    own.taskType = 0;
    own.taskValue = 0;
    pushMemberUpdate(world, alliance, own.playerId);
}

cs_rewards finish(Player& player) {
    World& world = player.world();
    ServerAlliance& alliance = requireAlliance(player);
    AllianceMembership& own = *alliance.membership(player.id());
    require(own.taskType != 0);
    requireFunds(alliance);
    const auto kind = TaskType(own.taskType);
    const g_alliance_task_type* row = g_alliance_task_type_k.find(kind);
    const uint32_t multiple = row ? std::max<uint32_t>(row->multiple, 1) : 1;
    // A reward past what can be held refuses the task; the request's transaction then puts the hand-in back, as it
    // puts back all that a refused request has changed.
    const uint32_t funds = timesCount(setting(E_g_global_var::alliance_task_reward_funds_base), multiple);
    const uint32_t coins = timesCount(setting(E_g_global_var::alliance_task_reward_coin_base), multiple);
    // A member's contribution stops at its top, as his donations' does, rather than refuse his tasks for good.
    const uint32_t contribution = cappedSum(own.contribution, funds);
    if ((kind == TaskType::item || kind == TaskType::equipment) && own.taskValue != 0)
        spend(player, {Goods::item(own.taskValue, 1)});
    own.contribution = contribution;
    clearTask(world, alliance, own);
    const cs_rewards rewards = grant(player, {Goods::resource(E_g_res_type::alliance_coin, coins),
                                              Goods::resource(E_g_res_type::alliance_funds, funds)});
    addAllianceLog(world, alliance, E_g_alliance_log_type::task, {player.state.player_info.name, alliance.info.name});
    countTask(world, alliance, static_cast<uint8_t>(kind));
    raiseActivity(player, E_g_alliance_active::task);
    raiseSalary(player, E_g_alliance_salary_type::task);
    return rewards;
}

void giveUp(Player& player) {
    ServerAlliance& alliance = requireAlliance(player);
    AllianceMembership& own = *alliance.membership(player.id());
    require(own.taskType != 0);
    requireFunds(alliance);
    clearTask(player.world(), alliance, own);
}

cs_rewards openRoundBox(Player& player, const cs_uint8& round) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    const g_alliance_task_round* row = g_alliance_task_round_k.find(round.value);
    require(row && roundPassed(alliance, round.value));
    require(player.state.player_info.level >= setting(E_g_global_var::alliance_task_need_player_level));
    std::vector<cs_alliance_member_task_box>& boxes = player.state.alliance_data.task_boxes;
    auto box = std::ranges::find(boxes, round.value, &cs_alliance_member_task_box::round);
    if (box == boxes.end()) box = boxes.insert(boxes.end(), {.round = round.value});
    require(!box->is_reward);
    box->is_reward = true;
    box->timer = kLastingPeriod;
    player.push<Push::alliance_task_box_update>(*box);
    return grantRewardSet(player, row->reward_id);
}

/// Each bot of an alliance finishes a task now and then, of the kind least done, until the last round is passed.
void workOnTasks(World& world) {
    for (const auto& alliance : alliancesOf(world).list) {
        std::vector<cs_alliance_task>& tasks = economyOf(*alliance).tasks;
        for (size_t each = botsOf(world, *alliance).size(); each > 0; --each) {
            if (tasks.empty() || roundPassed(*alliance, lastRound())) break;
            const auto fewest = std::ranges::min_element(tasks, {}, &cs_alliance_task::times);
            countTask(world, *alliance, fewest->task_id);
        }
    }
}

const Feature tasks("alliance tasks", [](Feature& feature) {
    feature.atStart([](World& world) { atIntervals(world, kBotTaskSeconds, workOnTasks); });
    feature.serve<Request::alliance_task_receive>(receive, E_g_function::alliance);
    feature.serve<Request::alliance_task_finish>(finish, E_g_function::alliance);
    feature.serve<Request::alliance_task_giveUp>(giveUp, E_g_function::alliance);
    feature.serve<Request::alliance_task_get_box>(openRoundBox, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
