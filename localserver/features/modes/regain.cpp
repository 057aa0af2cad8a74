// The regain of missed rewards: what the climb tower, the energy giveaways and the trials would have given in the
// previous game day, bought back once a game day in one of two ways. The game day turns at the hour of
// `system_update_time_1`.

#include "localserver/features/modes/regain.h"

#include <algorithm>
#include <cmath>

#include "base/math/rounding.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Kind = E_g_find_resource;
using Way = cs_find_resource_type;
// In seconds, as the stamps compared with it are.
constexpr uint32_t kDay = 86400;

// The clamp keeps a table value outside the day usable: 24 becomes 23, and a negative one becomes
// 0.
Recurrence dailyReset() {
    return {.hour = std::clamp(TableUtil::GetGlobalVarInt(E_g_global_var::system_update_time_1), 0, 23)};
}

/// When the current game day began.
uint32_t dayBegan(const Player& player) {
    // Before the reset hour the game day is still the one begun on the previous date: with a reset
    // at 5, at 03:00 it began at 05:00 the day before.
    return lastTime(player.world(), dailyReset(), player.now()).value_or(0);
}

// The start of the day counts and its end does not. If today began at 1,000,000, stamps from
// 913,600 to 999,999 are yesterday's, and 1,000,000 is already today's.
bool isYesterday(const Player& player, uint32_t stamp) {
    const uint32_t today = dayBegan(player);
    return stamp >= today - kDay && stamp < today;
}

// Guards the tower and the energy giveaways, whose regains go through `recordRegain`. The trials
// are guarded by `is_get` in their own records instead.
bool regainedToday(const Player& player, Kind kind) {
    const uint32_t today = dayBegan(player);
    return std::ranges::any_of(player.state.find_resource.find_record, [&](const cs_find_resource_record& record) {
        return record.type == static_cast<uint8_t>(kind) && record.ts >= today;
    });
}

/// Takes the price of the way, `times` over; the perfect way may be paid in real diamonds where diamonds are short.
void charge(Player& player, Kind kind, Way way, uint32_t times) {
    const g_find_resource& row = g_find_resource_k.at(kind);
    // Any way other than the perfect one is priced as the common one, and `share` divides them
    // alike.
    const bool isPerfect = way == Way::perfect;
    const auto type = E_g_res_type(isPerfect ? row.perfect_consume_type : row.common_consume_type);
    const uint32_t price = timesCount(isPerfect ? row.perfect_consume_number : row.common_consume_number, times);
    // The whole price moves to real diamonds, never a part of it: at a price of 30, a player with
    // 30 diamonds pays in diamonds, and one with 29 pays all 30 in real ones.
    const bool fallsBack = isPerfect && type == E_g_res_type::diamond && player.state.diamond < price;
    spend(player, {Goods::resource(fallsBack ? E_g_res_type::diamond_real : type, price)});
}

/// The share of the missed amount that the way gives back, never less than one of each.
std::vector<Goods> share(std::vector<Goods> goods, Kind kind, Way way) {
    const g_find_resource& row = g_find_resource_k.at(kind);
    const float part = way == Way::perfect ? row.perfect_find_number : row.common_find_number;
    for (Goods& each : goods) {
        // Each entry is rounded by itself: at a share of 0.5, a count of 5 gives 2.5 and so 3, and
        // at 0.25 a count of 1 rounds to 0 and is raised to 1. The product is taken in double
        // because a float cannot hold every count above 16,777,216 exactly.
        each.count = std::max<uint32_t>(1, toInteger<uint32_t>(roundHalfAway(double{part} * each.count)));
    }
    return goods;
}

// Takes the new id from the last record before the old ones are dropped, so numbering goes on even
// when all the others are forgotten. The new record bears the present time and survives that
// clearing.
void recordRegain(Player& player, Kind kind, Push push, const cs_rewards& rewards) {
    auto& records = player.state.find_resource.find_record;
    cs_find_resource_record record{
        .id = records.empty() ? 1 : records.back().id + 1, .type = static_cast<uint8_t>(kind), .ts = player.now()};
    // A record has room for one resource, so only the first of the rewards is noted; with none, as
    // for energy, both fields stay as they were.
    if (!rewards.resources.empty()) {
        record.find_t = rewards.resources.front().type;
        record.find_n = rewards.resources.front().value;
    }
    records.push_back(record);
    forgetOlderDays(player);
    // The kind of push is a template argument and must be known at compile time, hence a branch
    // for each instead of passing `push` on.
    if (push == Push::energy_find_resouce) {
        player.push<Push::energy_find_resouce>(record);
    } else {
        player.push<Push::find_resource_record_update>(record);
    }
}

// Open only if the player has climbed at least one floor, has not regained the tower today and
// took nothing from it yesterday, as told by the stamps that `recordClimbTake` leaves.
cs_rewards regainClimb(Player& player, const cs_uint8& way) {
    const auto& takes = player.state.find_resource.pata_get_record;
    require(player.state.climb_num > 0 && !regainedToday(player, Kind::pata));
    require(player.now() >= player.state.find_resource.time.pata);
    require(
        std::ranges::none_of(takes, [&](const cs_find_resource_pata& take) { return isYesterday(player, take.ts); }),
        cs_error::not_times);
    // One price for the whole tower, however many floors are paid out.
    charge(player, Kind::pata, Way(way.value), 1);
    std::vector<Goods> missed;
    // Counts the floors passed as of now, including those climbed since yesterday.
    for (uint8_t floor = 1; floor <= player.state.climb_num; ++floor) {
        for (const Goods& goods : rewardSet(g_climb_k.at(floor).rewards_id)) {
            // Only resources come back; rewards of other types in a floor's set are left out.
            if (goods.type == E_g_reward_type::resource) missed.push_back(goods);
        }
    }
    const cs_rewards rewards = grant(player, share(std::move(missed), Kind::pata, Way(way.value)));
    recordRegain(player, Kind::pata, Push::find_resource_record_update, rewards);
    return rewards;
}

/// Whether the player claimed the giveaway in the previous game day.
bool claimedYesterday(const Player& player, uint8_t giveaway) {
    return std::ranges::any_of(player.state.find_resource.energy_get_record, [&](const cs_find_resource_energy& claim) {
        return claim.energy_id == giveaway && isYesterday(player, claim.ts);
    });
}

cs_rewards regainEnergy(Player& player, const cs_find_energy& order) {
    // The limit covers the kind, not each giveaway: one order a day, which has to name every
    // giveaway the player wants back.
    require(!order.energyList.empty() && !regainedToday(player, Kind::energy));
    // Each giveaway of the day once, and only one that the player missed.
    requireList(order.energyList, ListRule<uint8_t>{.most = g_energy_activite_k.size(), .admits = [&](uint8_t id) {
                                                        return g_energy_activite_k.contains(id) &&
                                                               !claimedYesterday(player, id);
                                                    }});
    uint32_t energy = 0;
    for (const uint8_t id : order.energyList) energy = addedCount(energy, g_energy_activite_k.at(id).energy);
    charge(player, Kind::energy, Way(order.type), static_cast<uint32_t>(order.energyList.size()));
    // The share is taken of the sum, so rounding happens once: three giveaways of 5 at a share of
    // 0.5 give 15 * 0.5 = 7.5, so 8, where rounding each would give 9.
    const uint32_t given =
        share({{.type = E_g_reward_type::energy, .count = energy}}, Kind::energy, Way(order.type)).front().count;
    changeEnergy(player, E_g_energy_type::pve, given);
    // The energy is added by `changeEnergy`, not `grant`, so there are no rewards to pass here.
    // The record still carries its kind and time, which is all `regainedToday` reads.
    recordRegain(player, Kind::energy, Push::energy_find_resouce, {});
    return {.energy = {{.type = static_cast<uint8_t>(E_g_energy_type::pve), .value = given}}};
}

// Every trial type besides experience and money takes the price and share of the hero row.
Kind kindOf(E_g_trial_type type) {
    switch (type) {
        case E_g_trial_type::exp: return Kind::exp;
        case E_g_trial_type::money: return Kind::money;
        default: return Kind::hero;
    }
}

/// The previous game day's record of a trial type, made when the player did not try it at all.
cs_find_resource_trial& yesterdaysRecord(Player& player, E_g_trial_type type) {
    // The reference returned points into `trial_get_record`, so the caller must not add to or trim
    // that list while using it. For the same reason the old records are dropped here before the
    // new one is added.
    auto& records = player.state.trial_get_record;
    const auto found = std::ranges::find_if(records, [&](const cs_find_resource_trial& record) {
        return record.type == static_cast<uint8_t>(type) && isYesterday(player, record.ts);
    });
    if (found != records.end()) return *found;
    forgetOlderDays(player);
    const uint32_t id = records.empty() ? 1 : records.back().id + 1;
    // The stamp is one second into the previous game day, so `isYesterday` finds this record again
    // on a second request and its `is_get` mark can refuse it.
    return records.emplace_back(
        cs_find_resource_trial{.id = id, .type = static_cast<uint8_t>(type), .ts = dayBegan(player) - kDay + 1});
}

/// The attempts of the previous game day not used, each worth what the highest difficulty passed gives.
cs_rewards regainTrial(Player& player, const cs_uint32_double& order) {
    const auto type = E_g_trial_type(order.value1);
    const g_trial_type& row = requireRow(g_trial_type_k.find(type));
    const auto way = Way(order.value2);
    // Stays 0 when no difficulty of this type was passed; the request is then refused unless the
    // table has a row for 0.
    uint8_t highest = 0;
    for (const cs_trial& passed : player.state.trials) {
        if (passed.type == static_cast<uint8_t>(type)) highest = std::max(highest, passed.index);
    }
    const g_trial* trial = g_trial_k.find(row.id, highest);
    require(trial != nullptr);
    cs_find_resource_trial& record = yesterdaysRecord(player, type);
    require(record.is_get == 0 && record.value < row.daily_times, cs_error::not_times);
    // Cannot wrap below zero, as the check above has proved `value` smaller. With 3 attempts a day
    // and 1 used, 2 were missed, and both the price and the rewards are counted twice.
    const uint32_t missed = row.daily_times - record.value;
    charge(player, kindOf(type), way, missed);
    std::vector<Goods> goods = rewardSet(trial->base_rewards_id, missed);
    const g_battle& battle = g_battle_k.at(trial->battle_id);
    if (const g_battle_score_box* box = g_battle_score_box_k.find(battle.score_box_id)) {
        // All five boxes are added, whatever score the player reached in the battle; a battle
        // without score boxes gives the base rewards alone.
        for (const uint32_t set :
             {box->rewards1_id, box->rewards2_id, box->rewards3_id, box->rewards4_id, box->rewards5_id}) {
            std::ranges::copy(rewardSet(set, missed), std::back_inserter(goods));
        }
    }
    const cs_rewards rewards = grant(player, share(std::move(goods), kindOf(type), way));
    // Set before the push, so the client receives the record already marked as taken.
    record.is_get = 1;
    player.push<Push::find_resource_trial_update>(record);
    return rewards;
}

const Feature regain("reward regain", [](Feature& feature) {
    // Whatever a new player missed before it began could not be missed.
    feature.seed([](Player& player) {
        const uint32_t now = player.now();
        player.state.find_resource.time = {.pata = now, .trial_exp = now, .trial_hero = now, .trial_money = now};
    });
    feature.serve<Request::request_find_resource_pata>(regainClimb);
    feature.serve<Request::request_find_resource_energy>(regainEnergy);
    feature.serve<Request::find_resource_trial>(regainTrial);
});

}  // namespace

// Keeps the previous game day as well as the current one, because yesterday's claims and attempts
// decide what can be regained today. Trimming `trial_get_record` invalidates references into it,
// such as the one `yesterdaysRecord` returns.
void forgetOlderDays(Player& player) {
    const uint32_t yesterday = dayBegan(player) - kDay;
    const auto older = [&](const auto& record) { return record.ts < yesterday; };
    std::erase_if(player.state.find_resource.find_record, older);
    std::erase_if(player.state.find_resource.energy_get_record, older);
    std::erase_if(player.state.trial_get_record, older);
}

// Notes that the tower's rewards were taken now. During the next game day this stamp counts as
// yesterday's and makes `regainClimb` refuse, since nothing was missed.
void recordClimbTake(Player& player) {
    auto& takes = player.state.find_resource.pata_get_record;
    const cs_find_resource_pata take{.id = takes.empty() ? 1 : takes.back().id + 1, .ts = player.now()};
    takes.push_back(take);
    player.push<Push::find_resource_pata_update>(take);
}

}  // namespace legions::localserver
