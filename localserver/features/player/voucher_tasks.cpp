// The voucher tasks: each counts its acts, or measures the player's state, through its period (a day, a week, or for
// good), and is claimed once a period for its vouchers.
#include "localserver/features/player/voucher_tasks.h"

#include <algorithm>

#include "localserver/features/modes/story.h"
#include "localserver/features/player/payments.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_voucher_task_type;
using Refresh = E_g_voucher_task_refresh_type;

constexpr uint32_t kDay = 24 * 60 * 60;

const Recurrence kMidnight{};
const Recurrence kMondayMidnight{0, 0, {1}};

uint32_t periodOf(Refresh refresh) {
    switch (refresh) {
        case Refresh::daily: return kDay;
        case Refresh::weekly: return 7 * kDay;
        default: return 0;
    }
}

const g_voucher_task& rowOf(const cs_voucher_task& task) {
    return g_voucher_task_k.at(task.task_id);
}

bool isOfType(const cs_voucher_task& task, Type type) {
    const g_voucher_task* row = g_voucher_task_k.find(task.task_id);
    return row && Type{row->type} == type;
}

/// Every voucher task, fresh; the minutes online count from the login.
void seedVoucherTasks(Player& player) {
    for (const g_voucher_task& row : g_voucher_task_k) {
        const uint32_t period = periodOf(Refresh{row.refresh_type});
        player.state.voucher_tasks.push_back(
            {.task_id = row.id, .online_timer = player.timer(kDay), .reset_timer = player.timer(period)});
    }
}

/// The tasks of routine points count the points that the veteran's routine shows today, up to what they ask.
void seedVeteranVoucherTasks(Player& player) {
    const uint32_t points = routinePointsToday(player);
    for (cs_voucher_task& task : player.state.voucher_tasks) {
        if (isOfType(task, Type::routine_integral)) task.task_value = std::min(points, rowOf(task).need_value);
    }
}

bool isOver(const Player& player, const cs_voucher_task& task) {
    const cs_timer& reset = task.reset_timer;
    return Refresh{rowOf(task).refresh_type} != Refresh::permanent && player.now() >= reset.ts + reset.dur;
}

/// How far the player has come in the task, counted as his client counts it; nothing once its period is over.
uint32_t progressOf(const Player& player, const cs_voucher_task& task) {
    if (isOver(player, task)) return 0;
    const cs_timer& online = task.online_timer;
    switch (Type{rowOf(task).type}) {
        case Type::online_time:
            return (task.task_value + std::min(player.now() - std::min(online.ts, player.now()), online.dur)) / 60;
        case Type::daily_power: return player.state.player_info.power;
        case Type::story_battle_normal: return lastChapterCleared(player, E_g_story_battle_type::normal);
        case Type::climb_battle_num: return player.state.climb_num;
        default: return task.task_value;
    }
}

bool completed(const Player& player, const cs_voucher_task& task) {
    const g_voucher_task& row = rowOf(task);
    const uint32_t progress = progressOf(player, task);
    // A rank is reached from above.
    if (Type{row.type} == Type::worldBoss_Rank) return progress != 0 && progress <= row.need_value;
    return progress >= row.need_value;
}

cs_rewards claimVoucherTask(Player& player, const cs_uint16& id) {
    const auto task = std::ranges::find(player.state.voucher_tasks, id.value, &cs_voucher_task::task_id);
    require(task != player.state.voucher_tasks.end() && !task->is_get && completed(player, *task));
    const uint32_t reward = g_voucher_task_k.at(id.value).reward_count;
    const uint32_t held = addedCount(player.state.voucher.value, reward);
    task->is_get = true;
    player.state.voucher.value = held;
    player.push<Push::update_voucher_task>(*task);
    player.push<Push::update_voucher_state>(player.state.voucher);
    cs_rewards shown;
    shown.resources.push_back({.type = static_cast<uint8_t>(E_g_res_type::voucher), .value = reward});
    return shown;
}

/// The midnight that began the last day on which the player's login was counted.
struct CountedLogins {
    uint32_t day = 0;
};

uint32_t todayOf(const Player& player) {
    return lastTime(player.world(), kMidnight, player.now()).value_or(0);
}

/// A day on which the player is in the game counts once toward the tasks of days logged in.
void countTheDay(Player& player) {
    const uint32_t today = todayOf(player);
    if (std::exchange(player.data<CountedLogins>().day, today) == today) return;
    countVoucherTasks(player, Type::accumulated_logins);
}

/// Each player's tasks of one refresh begin a new period, unclaimed and from nothing, until the next such turn, and
/// whoever is online is told; the minutes online count from then, and the day in the game counts as a day logged in.
void beginAnew(World& world, Refresh refresh, const Recurrence& turn) {
    for (Player* player : world.players()) {
        const uint32_t end = nextTime(world, turn, player->now()).value_or(player->now() + periodOf(refresh));
        const bool inTheGameToday = player->online() && player->data<CountedLogins>().day == todayOf(*player);
        for (cs_voucher_task& task : player->state.voucher_tasks) {
            if (Refresh{rowOf(task).refresh_type} != refresh) continue;
            task.task_value = isOfType(task, Type::accumulated_logins) && inTheGameToday ? 1 : 0;
            task.is_get = false;
            task.reset_timer = {.ts = player->now(), .dur = end - player->now()};
            if (!player->online()) continue;
            task.online_timer = player->timer(kDay);
            player->push<Push::update_voucher_task>(task);
        }
        if (player->online()) countTheDay(*player);
    }
}

void turnTheDay(World& world) {
    beginAnew(world, Refresh::daily, kMidnight);
}
void turnTheWeek(World& world) {
    beginAnew(world, Refresh::weekly, kMondayMidnight);
}

/// What a payment brings to the tasks of recharges: its price, in hundredths as the store's tables give prices and
/// the tasks' needs.
const AfterPayment recharged([](Player& player, const PaidOrder& order) {
    countVoucherTasks(player, Type::accumulated_recharge, order.price);
});

/// Ingots spent anywhere count toward the tasks of ingots spent.
const AfterSpending spent([](Player& player, const std::vector<Goods>& costs) {
    uint32_t ingots = 0;
    for (const Goods& cost : costs)
        if (cost.type == E_g_reward_type::resource && cost.id == idOf(E_g_res_type::diamond_real))
            ingots = cappedSum(ingots, cost.count);
    if (ingots > 0) countVoucherTasks(player, Type::accumulated_expenditure_of_diamond_real_count, ingots);
});

const Feature voucherTasks("voucher tasks", [](Feature& feature) {
    feature.atStart([](World& world) {
        Calendar::of(world).add(world, "voucher tasks day", {{"day", kMidnight, turnTheDay}});
        Calendar::of(world).add(world, "voucher tasks week", {{"week", kMondayMidnight, turnTheWeek}});
    });
    feature.seed(seedVoucherTasks);
    // After the routine's own, whose points they count.
    feature.seedVeteran(seedVeteranVoucherTasks, Feature::Last);
    feature.beforeLogin(countTheDay);
    feature.serve<Request::get_voucher_task_reward>(claimVoucherTask);
});

}  // namespace

bool isMeasuredVoucherTask(Type type) {
    return type == Type::online_time || type == Type::daily_power || type == Type::story_battle_normal ||
           type == Type::climb_battle_num;
}

void countVoucherTasks(Player& player, Type type, uint32_t amount) {
    if (amount == 0 || isMeasuredVoucherTask(type)) return;
    for (cs_voucher_task& task : player.state.voucher_tasks) {
        if (!isOfType(task, type) || isOver(player, task)) continue;
        // A count stops at its top; the act that it counts is never refused for it.
        task.task_value = cappedSum(task.task_value, amount);
        player.push<Push::update_voucher_task>(task);
    }
}

void reachVoucherRank(Player& player, Type type, uint32_t rank) {
    if (rank == 0) return;
    for (cs_voucher_task& task : player.state.voucher_tasks) {
        if (!isOfType(task, type) || isOver(player, task)) continue;
        if (task.task_value != 0 && task.task_value <= rank) continue;
        task.task_value = rank;
        player.push<Push::update_voucher_task>(task);
    }
}

}  // namespace legions::localserver
