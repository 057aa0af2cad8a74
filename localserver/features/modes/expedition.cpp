// The expedition: a chain of battles against other players' line-ups, in which the player's heroes go on with what
// they had left after the one before. Beating a level leaves its box, which must be taken before the next one.

#include <algorithm>

#include "base/containers/sort.h"
#include "localserver/features/activities/task_counts.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Kind = E_g_expedition_battle_type;
using Var = E_g_global_var;

struct ExpeditionData {
    /// The line-up of the battle whose result is awaited.
    std::optional<cs_ba> fighting;
    /// Its legions as the battle began, by which the result is read.
    std::vector<cs_battle_legion_info> legions;
    Random random{1};
};

uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

std::vector<const g_expedition_battle*> levelsOf(Kind kind) {
    std::vector<const g_expedition_battle*> levels;
    for (const g_expedition_battle& row : g_expedition_battle_k) {
        if (row.type == kind) levels.push_back(&row);
    }
    return levels;
}

/// The bots that have a line-up, the weakest first, so that the rivals grow stronger along the chain.
std::vector<Player*> rivalPool(const Player& player) {
    std::vector<Player*> bots = player.world().players();
    std::erase_if(bots, [](const Player* other) {
        return !other->isBot() || std::ranges::none_of(other->state.bas, [](const cs_ba& ba) {
            return ba.type == cs_ba_type::offensive &&
                   std::ranges::any_of(ba.heros, [](uint64_t guid) { return guid; });
        });
    });
    stableSort(bots, [](const Player* one, const Player* other) {
        return one->state.player_info.power < other->state.player_info.power;
    });
    return bots;
}

Player* rivalOf(const Player& player, Kind kind, uint8_t level) {
    const std::vector<Player*> pool = rivalPool(player);
    if (pool.empty()) return nullptr;
    const size_t levels = std::max<size_t>(1, levelsOf(kind).size());
    // The hard chain starts where the easy one ends.
    const size_t step = (kind == Kind::hard ? levels : 0) + level - 1;
    return pool[std::min(pool.size() - 1, step * pool.size() / (2 * levels))];
}

cs_battle_player_info rivalArmy(const Player& player, Kind kind, uint8_t level) {
    Player* rival = rivalOf(player, kind, level);
    if (!rival) return {};
    const auto offensive = std::ranges::find(rival->state.bas, cs_ba_type::offensive, &cs_ba::type);
    cs_battle_player_info army = armyOf(*rival, *offensive);
    army.player_id = rival->id();
    return army;
}

cs_expedition_rival rivalRecord(const Player& player, Kind kind, uint8_t level) {
    cs_expedition_rival record{.battle_index = {static_cast<uint8_t>(kind), level}};
    if (Player* rival = rivalOf(player, kind, level)) record.player_info = rival->state.player_info;
    return record;
}

/// Another run may begin at the hour of the day that the tables give.
cs_timer untilNextReset(const Player& player) {
    const Recurrence daily{.hour = static_cast<int>(globalOf(Var::expedition_reset_time) % 24)};
    const uint32_t next = nextTime(player.world(), daily, player.now()).value_or(player.now());
    return player.timer(next - player.now());
}

/// A fresh run of one difficulty: every hero at full strength, the rivals named, the first level to fight.
void beginRun(Player& player, Kind kind, bool tell) {
    cs_expedition& run = player.state.expedition;
    run.heros.clear();
    run.rival_l.clear();
    run.battle_index = {static_cast<uint8_t>(kind), 1};
    run.get_index = 0;
    run.is_get_final = 0;
    run.reset_timer = untilNextReset(player);
    for (const g_expedition_battle* level : levelsOf(kind))
        run.rival_l.push_back(rivalRecord(player, kind, level->index));
    run.rival_battle_player_info = rivalArmy(player, kind, 1);
    if (!tell) return;
    player.push<Push::expedition_reset_timer_update>(run.reset_timer);
    player.push<Push::expedition_update_get_rwd>({0});
    player.push<Push::expedition_update_get_index>({0});
    player.push<Push::expedition_battle_type_update>(run.battle_index);
    player.push<Push::expedition_rival_battle_info_update>(run.rival_battle_player_info);
    // The rival of the first level comes first: it tells the client that the run has begun anew.
    for (const cs_expedition_rival& rival : run.rival_l) player.push<Push::expedition_rival_update>(rival);
}

cs_expedition_player_hero* keptOf(Player& player, uint64_t guid) {
    auto& heros = player.state.expedition.heros;
    const auto kept = std::ranges::find(heros, guid, &cs_expedition_player_hero::hero_guid);
    return kept == heros.end() ? nullptr : &*kept;
}

/// A hero below the expedition's level stays out of it, as the formation keeps him out.
void requireLevelOfEach(Player& player, const cs_ba& lineUp) {
    const uint32_t least = globalOf(Var::expedition_hero_put_level);
    for (const uint64_t guid : lineUp.heros)
        if (guid != 0) require(heroOf(player, guid).level >= least);
}

cs_battle_field_info startBattle(Player& player, const cs_ba& lineUp) {
    const cs_expedition& run = player.state.expedition;
    require(run.battle_index.index != 0 && run.get_index == 0);
    requireLineUp(player, lineUp);
    requireLevelOfEach(player, lineUp);
    cs_battle_player_info army = armyOf(player, lineUp);
    for (cs_battle_legion_info& legion : army.legions) {
        const size_t place = legion.line + 5 * legion.line_row;
        const uint64_t guid = place < lineUp.heros.size() ? lineUp.heros[place] : 0;
        const cs_expedition_player_hero* kept = keptOf(player, guid);
        if (!kept) continue;
        require(kept->fp_remain_hp > 0, cs_error::COMMON_TIPS_invalid_request);
        legion.fp_currentHeroHP = kept->fp_remain_hp;
        legion.fp_currentFury = kept->fp_remain_fury;
    }
    ExpeditionData& data = player.data<ExpeditionData>();
    data.fighting = lineUp;
    const g_battle& battle = g_battle_k.at(static_cast<uint16_t>(globalOf(Var::expedition_battle_id)));
    cs_battle_field_info record = makeBattleRecord(E_g_battle_type::expediton, battle.map, std::move(army),
                                                   run.rival_battle_player_info, data.random);
    // The result then tells what every legion has left.
    record.data_collection_type = static_cast<uint8_t>(E_g_battle_data_collect_type::juezhan);
    data.legions = record.off_player.legions;
    return record;
}

/// Keeps what each hero of the line-up has left: a hero whom the result does not list has fallen.
void keepRemains(Player& player, const cs_ba& lineUp, const cs_battle_result& result) {
    for (size_t place = 0; place < lineUp.heros.size(); ++place) {
        const uint64_t guid = lineUp.heros[place];
        if (guid == 0) continue;
        cs_expedition_player_hero remains{.hero_guid = guid};
        for (const cs_battle_legion_remainInfo& legion : result.remainInfo_off) {
            if (static_cast<size_t>(legion.line + 5 * legion.line_row) != place) continue;
            remains.fp_remain_hp = std::max<int64_t>(0, legion.fp_currentHeroHP);
            remains.fp_remain_fury = std::max<int64_t>(0, legion.fp_currentHeroFury);
        }
        if (cs_expedition_player_hero* kept = keptOf(player, guid)) {
            *kept = remains;
        } else {
            player.state.expedition.heros.push_back(remains);
        }
        player.push<Push::expedition_hero_update>(remains);
    }
}

void finishBattle(Player& player, const cs_battle_result& result) {
    const auto lineUp = std::exchange(player.data<ExpeditionData>().fighting, std::nullopt);
    require(lineUp.has_value());
    // No hero comes out of it with more health than he has.
    requireRemains(player.data<ExpeditionData>().legions, result.remainInfo_off);
    keepRemains(player, *lineUp, result);
    addToDailyTaskCount(player, E_g_daily_task_activity_type::battle_expedition_battle_num);
    if (result.type != cs_battle_result_type::off_win) return;
    cs_expedition& run = player.state.expedition;
    const auto kind = Kind(run.battle_index.type);
    countAmassAims(player, E_g_amass_aim_type::expedition);
    if (kind == Kind::hard) countAmassAims(player, E_g_amass_aim_type::expedition_hard);
    addToSevenDayCount(player,
                       kind == Kind::hard ? E_g_sevenDay_activity_type::expedition_hard_battle_num
                                          : E_g_sevenDay_activity_type::expedition_easy_battle_num,
                       1);
    const uint8_t won = run.battle_index.index;
    const bool isLast = !g_expedition_battle_k.contains(run.battle_index.type, static_cast<uint8_t>(won + 1));
    run.battle_index.index = isLast ? 0 : won + 1;
    player.push<Push::expedition_battle_type_update>(run.battle_index);
    run.get_index = won;
    player.push<Push::expedition_update_get_index>({won});
    if (isLast && kind == Kind::easy && run.is_passed_easy == 0) {
        run.is_passed_easy = 1;
        player.push<Push::expedition_update_passed_easy>({1});
    }
    if (isLast) return;
    run.rival_battle_player_info = rivalArmy(player, kind, run.battle_index.index);
    player.push<Push::expedition_rival_battle_info_update>(run.rival_battle_player_info);
    // The rival of the level now to fight comes last, when the run has moved on: a client's map redraws itself on it.
    const auto next = std::ranges::find(run.rival_l, run.battle_index.index,
                                        [](const cs_expedition_rival& rival) { return rival.battle_index.index; });
    if (next != run.rival_l.end()) player.push<Push::expedition_rival_update>(*next);
}

cs_rewards takeBox(Player& player, const cs_expedition_get_info& box) {
    cs_expedition& run = player.state.expedition;
    if (box.is_final == 1) {
        require(run.battle_index.index == 0 && run.get_index == 0 && run.is_get_final == 0);
        run.is_get_final = 1;
        player.push<Push::expedition_update_get_rwd>({1});
        const Var final = Kind(run.battle_index.type) == Kind::hard ? Var::expedition_hard_final_rewards_id
                                                                    : Var::expedition_easy_final_rewards_id;
        return grantRewardSet(player, globalOf(final));
    }
    require(run.get_index != 0);
    const g_expedition_battle& level = g_expedition_battle_k.at(run.battle_index.type, run.get_index);
    run.get_index = 0;
    player.push<Push::expedition_update_get_rwd>({0});
    player.push<Push::expedition_update_get_index>({0});
    return grantRewardSet(player, level.rewards_id);
}

void resetRun(Player& player, const cs_uint8& difficulty) {
    const cs_expedition& run = player.state.expedition;
    require(run.reset_timer.ts + run.reset_timer.dur <= player.now(), cs_error::not_times);
    require(difficulty.value == static_cast<uint8_t>(Kind::easy) ||
            difficulty.value == static_cast<uint8_t>(Kind::hard));
    require(difficulty.value != static_cast<uint8_t>(Kind::hard) || run.is_passed_easy == 1);
    beginRun(player, Kind(difficulty.value), true);
    addToSevenDayCount(player, E_g_sevenDay_activity_type::expedition_reset_times, 1);
}

/// A hero who leaves the player leaves the battle under way, whose result then keeps nothing of him, and what the
/// battles have left him.
const HeroPlace expeditionBattle(
    "the expedition's battle",
    [](Player& player, uint64_t hero) {
        const std::optional<cs_ba>& lineUp = player.data<ExpeditionData>().fighting;
        return lineUp && std::ranges::count(lineUp->heros, hero) > 0;
    },
    [](Player& player, uint64_t hero) {
        std::ranges::replace(player.data<ExpeditionData>().fighting->heros, hero, uint64_t{0});
    });
const HeroPlace expeditionRemains(
    "the expedition's remains",
    [](Player& player, uint64_t hero) {
        return std::ranges::count(player.state.expedition.heros, hero, &cs_expedition_player_hero::hero_guid) > 0;
    },
    [](Player& player, uint64_t hero) {
        std::erase_if(player.state.expedition.heros,
                      [&](const cs_expedition_player_hero& remains) { return remains.hero_guid == hero; });
    });

const Feature expedition("expedition", [](Feature& feature) {
    feature.seed([](Player& player) {
        if (player.isBot()) return;
        beginRun(player, Kind::easy, false);
        // A new player may begin another run at once.
        player.state.expedition.reset_timer = player.timer(0);
    });
    feature.serve<Request::expedition_battle_start>(startBattle, E_g_function::expedition);
    feature.serve<Request::expedition_battle_result>(finishBattle, E_g_function::expedition);
    feature.serve<Request::expedition_get_rwd>(takeBox, E_g_function::expedition);
    feature.serve<Request::expedition_reset>(resetRun, E_g_function::expedition);
});

}  // namespace
}  // namespace legions::localserver
