// Experience, levels, energy and the daily counters.
#include "localserver/features/player/progress.h"

#include <algorithm>

#include "localserver/features/player/identity.h"
#include "localserver/features/player/voucher_tasks.h"
#include "localserver/features/tasks/achievements.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/town/room.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Pool = E_g_energy_type;
using Push = cs_s_push_type;
using Today = cs_daily_appointed;

constexpr uint32_t kDay = 86400;
constexpr uint8_t kVeteranVip = 5;

// Ties a pool to its fields by pointers to members, so that the same buying, regrowing and pushing
// code serves each entry of `kPools`.
struct PoolKind {
    cs_time_value cs_player_state::* value;
    uint8_t Today::* bought;
    /// The purchases of a day that the VIP level allows.
    uint8_t g_vip::* allowed;
    /// Whether the pool's item fills it.
    bool takesItems;
    void (Player::*push)(const cs_time_value&);
};

// A pool missing here makes `kPools.at` throw, so the request handlers ask `contains` before they
// use a type that came from the client.
const std::map<Pool, PoolKind> kPools = {
    {Pool::pve,
     {&cs_player_state::pve_energy, &Today::pve_energy_buy_times, &g_vip::buy_pve_energy_times, true,
      &Player::push<Push::update_pve_energy>}},
    {Pool::pvp,
     {&cs_player_state::pvp_energy, &Today::pvp_energy_buy_times, &g_vip::buy_pvp_energy_times, true,
      &Player::push<Push::update_pvp_energy>}},
    {Pool::jueZhan,
     {&cs_player_state::juezhan_energy, &Today::jueZhan_buy_times, &g_vip::buy_jueZhan_times, false,
      &Player::push<Push::update_juezhan_energy>}},
    {Pool::hegemony,
     {&cs_player_state::hegemony_energy, &Today::hegemony_energy_buy_times, &g_vip::buy_hegemony_energy_times, false,
      &Player::push<Push::update_hegemony_energy>}},
    {Pool::competition,
     {&cs_player_state::competition_energy, &Today::competition_energy_buy_times, &g_vip::competition_energy_buy_times,
      true, &Player::push<Push::competition_energy_update>}},
};

// The day that holds the present moment, from local midnight. With now at 100000 and a timezone of
// 2, (100000 + 7200) % 86400 is 20800, so the day began at 79200, which is midnight two hours east
// of UTC.
cs_timer today(const Player& player) {
    const auto sinceMidnight = static_cast<uint32_t>((int64_t{player.now()} + player.world().timezone * 3600) % kDay);
    return {.ts = player.now() - sinceMidnight, .dur = kDay};
}

template <class Counters>
Counters& renewed(const Player& player, Counters& counters) {
    // Counters of another day are wiped whole, their timer included, so the timer has to be set
    // again afterwards. Within the same day the counts are left as they are.
    if (counters.timer.ts != today(player).ts) counters = {};
    counters.timer = today(player);
    return counters;
}

/// A row of an energy that the game has no pool for fills nothing: no request names it.
void fillPools(Player& player) {
    for (const g_energy_type& row : g_energy_type_k) {
        const auto pool = kPools.find(Pool{row.id});
        if (pool == kPools.end()) continue;
        player.state.*pool->second.value = {player.now(), static_cast<float>(row.max_num), row.max_num, row.speed};
    }
}

/// A pool takes no more than its table's most, purchases and items alike: what would pass it is refused whole.
/// Gives the pool's row.
const g_energy_type& requireRoomInPool(const Player& player, Pool pool, uint32_t count) {
    const g_energy_type& row = requireRow(g_energy_type_k.find(pool));
    // The fraction is dropped: with 99.7 held and a most of 119, two units of 10 still fit, as 99
    // + 20 = 119. A `max_real_num` of 0 means no limit.
    const auto held = static_cast<int64_t>(energyOf(player, pool));
    require(row.max_real_num == 0 || held + timesCount(row.value, count) <= row.max_real_num);
    return row;
}

/// One purchase or more of a pool that is bought, each at the price of its place in the day's purchases.
cs_rewards buyEnergy(Player& player, const cs_buy_energy& order) {
    require(kPools.contains(Pool{order.type}) && order.count > 0);
    const PoolKind& kind = kPools.at(Pool{order.type});
    // A reference into the player's state, renewed first, so yesterday's purchases neither use up
    // the allowance nor raise the price.
    uint8_t& bought = countersToday(player).*kind.bought;
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    // The sum is made in 64 bits so that a huge count cannot wrap around and pass. It also keeps
    // `bought` within its eight bits when the order is added below.
    require(vip != nullptr && bought + uint64_t{order.count} <= vip->*kind.allowed);
    const g_energy_type& row = requireRoomInPool(player, Pool{order.type}, order.count);
    Goods price = Goods::resource(E_g_res_type::diamond, 0);
    for (uint32_t i = 1; i <= order.count; ++i) {
        // Prices go by place in the day: with 3 already bought, an order of 2 adds up rows 4 and
        // 5. A place without a row refuses the whole order, before anything is spent.
        const g_energy_cost_number* cost = g_energy_cost_number_k.find(order.type, bought + i);
        require(cost != nullptr);
        price = Goods::resource(E_g_res_type{cost->res_type}, addedCount(price.count, cost->sum));
    }
    const uint32_t gain = timesCount(row.value, order.count);
    // The fallback is all or nothing: with 30 diamonds against a price of 50, all 50 are asked in
    // `diamond_real` and the 30 stay untouched.
    const bool fallsBack = price.id == idOf(E_g_res_type::diamond) && player.state.diamond < price.count;
    spend(player, {fallsBack ? Goods::resource(E_g_res_type::diamond_real, price.count) : price});
    bought += order.count;
    pushCounters(player);
    if (Pool{order.type} == Pool::pve) countRoutine(player, E_g_routine_type::buy_energy_pve_time, order.count);
    if (Pool{order.type} == Pool::pve)
        countVoucherTasks(player, E_g_voucher_task_type::buy_playerEnergyPVE_times, order.count);
    changeEnergy(player, Pool{order.type}, gain);
    return {.energy = {{.type = order.type, .value = gain}}};
}

// Items share the pool's limit with purchases but leave the day's purchase count alone, so neither
// the VIP allowance nor the next price moves. Room is checked before the items are spent.
void useEnergyItem(Player& player, const cs_buy_energy& order) {
    require(kPools.contains(Pool{order.type}) && kPools.at(Pool{order.type}).takesItems && order.count > 0);
    const g_energy_type& row = requireRoomInPool(player, Pool{order.type}, order.count);
    const uint32_t gain = timesCount(row.value, order.count);
    spend(player, {Goods::item(row.item_id, order.count)});
    changeEnergy(player, Pool{order.type}, gain);
}

void giveExp(Player& player, const Goods& goods, cs_rewards& shown) {
    gainExp(player, goods.count);
    shown.player_exp = cappedSum(shown.player_exp, goods.count);
}

/// At the turn of the day whoever is online learns that the day's counters start over.
void turnTheDay(World& world) {
    // Players who are offline are passed over here; their counters are renewed before their next
    // login, or whenever `countersToday` is asked for them.
    for (Player* player : world.players()) {
        if (!player->online()) continue;
        pushCounters(*player);
        player->push<Push::daily_calendar_update>(renewed(*player, player->state.daily_calendar));
    }
}

const Feature progress("progress", [](Feature& feature) {
    feature.atStart(
        [](World& world) { Calendar::of(world).add(world, "daily reset", {{"reset", {0, 0}, turnTheDay}}); });
    feature.seed(fillPools);
    feature.goods(E_g_reward_type::player_exp, {.give = giveExp});
    feature.seedVeteran([](Player& player) {
        // The level and its experience are set together, since `gainVipExp` measures further
        // levels against the running total.
        player.state.player_info.vip = kVeteranVip;
        player.state.vip_exp = g_vip_k.at(kVeteranVip).exp;
    });
    feature.beforeLogin([](Player& player) {
        countersToday(player);
        renewed(player, player.state.daily_calendar);
    });
    feature.serve<cs_request_type::buy_energy>(buyEnergy);
    feature.serve<cs_request_type::item_use_energy>(useEnergyItem);
});

}  // namespace

void gainExp(Player& player, uint32_t exp) {
    uint8_t& level = player.state.player_info.level;
    const uint8_t before = level;
    uint32_t& held = player.state.player_exp;
    // `need_exp` is what it takes to leave the current level, and it is taken off on the way up.
    // If levels 1 and 2 need 100 and 150, a gain of 270 from nothing at level 1 leads to level 3
    // with 20 held. At the last level nothing is taken off, and experience gathers up to the cap
    // of the sum.
    for (held = cappedSum(held, exp);
         g_player_level_k.contains(level + 1) && held >= g_player_level_k.at(level).need_exp; ++level) {
        held -= g_player_level_k.at(level).need_exp;
        // This energy comes on top of what is held and may lift the pool above its `max_val`. The
        // row read is that of the level being left, as `level` rises only after the body.
        changeEnergy(player, Pool::pve, static_cast<int>(g_player_level_k.at(level).rwd_energy));
    }
    if (level != before) {
        tellNewCard(player);
        showLooks(player);
        checkAchievements(player);
    }
    player.push<Push::update_player_exp>({held});
}

void gainVipExp(Player& player, uint32_t exp) {
    // Unlike the player's experience, this total is never reduced by a level: if VIP 1 asks 100
    // and VIP 2 asks 300, a total of 350 gives VIP 2 and stays 350.
    player.state.vip_exp = cappedSum(player.state.vip_exp, exp);
    uint8_t& vip = player.state.player_info.vip;
    const uint8_t before = vip;
    while (g_vip_k.contains(vip + 1) && player.state.vip_exp >= g_vip_k.at(vip + 1).exp) ++vip;
    if (vip != before) {
        tellNewCard(player);
        showLooks(player);
    } else {
        player.push<Push::player_info_update>(player.state.player_info);
    }
    player.push<Push::player_vip_update>({vip, player.state.vip_exp});
}

// Regrowth is worked out on reading and nothing is stored. From 50, at 0.01 a second with a
// `max_val` of 100, 1000 seconds give 60. A pool already above its `max_val`, say at 130, stays at
// 130: it does not regrow, but is not cut down either. A stamp later than now counts as no time
// passed.
float energyOf(const Player& player, Pool type) {
    const cs_time_value& pool = player.state.*kPools.at(type).value;
    const float regrown =
        pool.audit_val + static_cast<float>(player.now() - std::min(pool.audit_ts, player.now())) * pool.inc_speed;
    return std::max(pool.audit_val, std::min(regrown, static_cast<float>(pool.max_val)));
}

void changeEnergy(Player& player, Pool type, int64_t amount) {
    const PoolKind& kind = kPools.at(type);
    cs_time_value& pool = player.state.*kind.value;
    // Starts from the regrown value, fraction included. There is no upper limit here, so callers
    // that must respect one ask `requireRoomInPool` first; a refusal below leaves the pool
    // unchanged.
    const float changed = energyOf(player, type) + static_cast<float>(amount);
    require(changed >= 0);
    // Stamp and value move together: with the old stamp, the regrowth already inside `changed`
    // would be counted a second time.
    pool.audit_ts = player.now();
    pool.audit_val = changed;
    (player.*kind.push)(pool);
}

// Gives a reference into the player's state, so a change made through it is kept, but the client
// hears of it only through `pushCounters`.
cs_daily_appointed& countersToday(Player& player) {
    return renewed(player, player.state.daily_appointed);
}

void pushCounters(Player& player) {
    player.push<Push::daily_appointed_update>(countersToday(player));
}

}  // namespace legions::localserver
