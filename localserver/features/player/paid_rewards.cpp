// What can be claimed for having paid: VIP boxes, the first purchases' rewards, privileges and voucher tasks.
#include <algorithm>

#include "base/math/rounding.h"
#include "localserver/feature.h"
#include "localserver/features/player/payments.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint8_t kDoubleReward = 3;
constexpr uint32_t kDay = 24 * 60 * 60;

uint32_t periodOf(E_g_voucher_task_refresh_type refresh) {
    switch (refresh) {
        case E_g_voucher_task_refresh_type::daily: return kDay;
        case E_g_voucher_task_refresh_type::weekly: return 7 * kDay;
        default: return 0;
    }
}

/// Every voucher task, fresh; the minutes online count from the login.
void seedVoucherTasks(Player& player) {
    for (const g_voucher_task& row : g_voucher_task_k) {
        const uint32_t period = periodOf(E_g_voucher_task_refresh_type{row.refresh_type});
        player.state.voucher_tasks.push_back(
            {.task_id = row.id, .online_timer = player.timer(kDay), .reset_timer = player.timer(period)});
    }
}

/// The tasks of routine points count the points that the veteran's routine shows today, up to what they ask.
void seedVeteranVoucherTasks(Player& player) {
    const uint32_t points = routinePointsToday(player);
    for (cs_voucher_task& task : player.state.voucher_tasks) {
        const g_voucher_task& row = g_voucher_task_k.at(task.task_id);
        if (E_g_voucher_task_type{row.type} == E_g_voucher_task_type::routine_integral)
            task.task_value = std::min(points, row.need_value);
    }
}

cs_rewards buyVipBox(Player& player, const cs_uint8& level) {
    require(level.value <= player.state.player_info.vip &&
            std::ranges::count(player.state.vip_boxes, level.value) == 0);
    const g_vip& row = g_vip_k.at(level.value);
    const auto price = toInteger<uint32_t>(static_cast<float>(row.need_diamond) * row.discount);
    spend(player, {Goods::resource(E_g_res_type::diamond_real, price)});
    player.state.vip_boxes.push_back(level.value);
    player.push<Push::update_vip_box>(level);
    return grantRewardSet(player, row.box_rewards_id);
}

void claimPayReward(Player& player, const cs_pay_rwd_request& claim) {
    auto& status =
        claim.type == cs_pay_rwd_type::first ? player.state.pay_rwd_status_first : player.state.pay_rwd_status_second;
    require(status == cs_pay_rwd_status::can_get);
    status = cs_pay_rwd_status::got;
    player.push<Push::pay_rwd_status_update>({claim.type, status});
    // The client shows the set from the same variable, so the answer carries none.
    const auto rewards = claim.type == cs_pay_rwd_type::first ? E_g_global_var::payRwd_first_rewards_id
                                                              : E_g_global_var::payRwd_second_rewards_id;
    grantRewardSet(player, static_cast<uint32_t>(TableUtil::GetGlobalVarInt(rewards)));
}

/// Today's flag of a privilege's daily reward.
uint8_t& claimedToday(Player& player, uint8_t type) {
    cs_daily_appointed& today = countersToday(player);
    return type == 1 ? today.is_already_super_gm : today.is_already_unlimited_privileges;
}

/// The offer of a kind of privilege: the rows are keyed by their own ids, which need not be their kinds.
const g_unlimited_privileges& offerOfType(uint8_t type) {
    return requireRow(
        g_unlimited_privileges_k.findIf([type](const g_unlimited_privileges& row) { return row.type == type; }));
}

cs_rewards claimPrivilege(Player& player, const cs_uint8& type) {
    cs_unlimited_privileges& held = player.state.unlimited_privileges;
    if (type.value != kDoubleReward) {
        require(type.value == 1 ? held.is_superGm : type.value == 2 && held.is_unlimited_privileges);
        const g_unlimited_privileges& offer = offerOfType(type.value);
        require(!std::exchange(claimedToday(player, type.value), 1));
        pushCounters(player);
        return grantRewardSet(player, offer.daily_reward_id);
    }
    require(held.is_superGm && held.is_unlimited_privileges);
    const g_unlimited_privileges& both = offerOfType(kDoubleReward);
    require(!std::exchange(held.is_already_double_rewards, true));
    player.push<Push::unlimited_privileges>(held);
    return grantRewardSet(player, both.reward_id);
}

/// A privilege is held for good once bought; the treasury only after the seal.
cs_rewards deliverPrivilege(Player& player, const g_unlimited_privileges& offer) {
    cs_unlimited_privileges& held = player.state.unlimited_privileges;
    (offer.type == 1 ? held.is_superGm : held.is_unlimited_privileges) = true;
    player.push<Push::unlimited_privileges>(held);
    return grantRewardSet(player, offer.reward_id);
}

/// A privilege is sold to whoever does not hold it yet; the treasury only to a holder of the seal.
bool privilegeFits(const Player& player, const g_unlimited_privileges& offer) {
    const cs_unlimited_privileges& held = player.state.unlimited_privileges;
    return offer.type == 1 ? !held.is_superGm : held.is_superGm && !held.is_unlimited_privileges;
}

PaidOrder priceOfPrivilege(Player& player, uint8_t id) {
    const g_unlimited_privileges* offer = g_unlimited_privileges_k.find(id);
    require(offer != nullptr && (offer->type == 1 || offer->type == 2));
    require(privilegeFits(player, *offer));
    return {.type = cs_pay_type::unlimited_privileges,
            .id = id,
            .price = offer->currency,
            .deliver = [offer](Player& buyer) { return deliverPrivilege(buyer, *offer); },
            .fits = [offer](const Player& buyer) { return privilegeFits(buyer, *offer); }};
}

const Payable privileges(cs_pay_type::unlimited_privileges, priceOfPrivilege);

/// The last chapter whose normal battles, and those of all before it, have been won.
uint32_t lastFinishedChapter(const Player& player) {
    uint32_t last = 0;
    uint32_t firstUnfinished = UINT32_MAX;
    for (const g_story_battle& row : g_story_battle_k) {
        if (E_g_story_battle_type{row.type} != E_g_story_battle_type::normal) continue;
        last = std::max<uint32_t>(last, row.stage_id);
        const cs_story_battle_index battle{.stage_id = row.stage_id, .index = row.index};
        const auto& won = player.state.story_battls;
        const auto found = std::ranges::find(won, battle, &cs_story_battle::battle_index);
        if (found == won.end() || found->star == 0) firstUnfinished = std::min<uint32_t>(firstUnfinished, row.stage_id);
    }
    return std::min(last, firstUnfinished - 1);
}

/// How far the player has come in the task, counted as his client counts it; nothing once its period is over.
uint32_t progressOf(const Player& player, const cs_voucher_task& task, const g_voucher_task& row) {
    using enum E_g_voucher_task_type;
    const cs_timer& reset = task.reset_timer;
    const bool lasting = E_g_voucher_task_refresh_type{row.refresh_type} == E_g_voucher_task_refresh_type::permanent;
    if (!lasting && player.now() >= reset.ts + reset.dur) return 0;
    const cs_timer& online = task.online_timer;
    switch (E_g_voucher_task_type{row.type}) {
        case online_time:
            return (task.task_value + std::min(player.now() - std::min(online.ts, player.now()), online.dur)) / 60;
        case daily_power: return player.state.player_info.power;
        case story_battle_normal: return lastFinishedChapter(player);
        case climb_battle_num: return player.state.climb_num;
        default: return task.task_value;
    }
}

bool completed(const Player& player, const cs_voucher_task& task) {
    const g_voucher_task& row = g_voucher_task_k.at(task.task_id);
    const uint32_t progress = progressOf(player, task, row);
    // A rank is reached from above.
    if (E_g_voucher_task_type{row.type} == E_g_voucher_task_type::worldBoss_Rank)
        return progress != 0 && progress <= row.need_value;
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

/// Each player's tasks of one refresh begin a new period, unclaimed and from nothing, until the next such turn, and
/// whoever is online is told; the minutes online count from then.
void beginAnew(World& world, E_g_voucher_task_refresh_type refresh, const Recurrence& turn) {
    for (Player* player : world.players()) {
        const uint32_t end = nextTime(world, turn, player->now()).value_or(player->now() + periodOf(refresh));
        for (cs_voucher_task& task : player->state.voucher_tasks) {
            if (E_g_voucher_task_refresh_type{g_voucher_task_k.at(task.task_id).refresh_type} != refresh) continue;
            task.task_value = 0;
            task.is_get = false;
            task.reset_timer = {.ts = player->now(), .dur = end - player->now()};
            if (!player->online()) continue;
            task.online_timer = player->timer(kDay);
            player->push<Push::update_voucher_task>(task);
        }
    }
}

const Recurrence kMidnight{};
const Recurrence kMondayMidnight{0, 0, {1}};

void turnTheDay(World& world) {
    beginAnew(world, E_g_voucher_task_refresh_type::daily, kMidnight);
}
void turnTheWeek(World& world) {
    beginAnew(world, E_g_voucher_task_refresh_type::weekly, kMondayMidnight);
}

const Feature paidRewards("paid rewards", [](Feature& feature) {
    feature.atStart([](World& world) {
        Calendar::of(world).add(world, "voucher tasks day", {{"day", kMidnight, turnTheDay}});
        Calendar::of(world).add(world, "voucher tasks week", {{"week", kMondayMidnight, turnTheWeek}});
    });
    feature.seed(seedVoucherTasks);
    // After the routine's own, whose points they count.
    feature.seedVeteran(seedVeteranVoucherTasks, Feature::Last);
    feature.serve<Request::buy_vip_box>(buyVipBox);
    feature.serve<Request::pay_first_rwd>(claimPayReward);
    feature.serve<Request::get_daily_privilege_Rewards>(claimPrivilege);
    feature.serve<Request::get_voucher_task_reward>(claimVoucherTask);
});

}  // namespace
}  // namespace legions::localserver
