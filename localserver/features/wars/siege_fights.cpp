// The fights for a city: circle after circle, a cheer phase and then up to three real battles, fought by the battle's
// own simulation. Hit points and wins carry over; a member stops after the wins that the tables allow, or when his
// legions have fallen.

#include <algorithm>

#include "base/math/random.h"
#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/battle_editor/battle_check.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/features/wars/siege_war.h"
#include "localserver/features/wars/war_armies.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Status = cs_alliance_battle_city_status;
using Phase = cs_alliance_battle_bf_status;
using Member = cs_alliance_battle_team_mb;
using Var = E_g_global_var;

constexpr uint8_t kFightSlots = 3;
/// A war that has not ended after so many circles is decided for the holder.
constexpr uint8_t kMostCircles = 30;

struct SiegeFights {
    Random random{0x5e1e6e};
};

Random& randomOf(World& world) {
    return world.data<SiegeFights>().random;
}

bool anyFights(const std::vector<Member>& side) {
    return std::ranges::any_of(side, stillFights);
}

/// The garrison's captain and guards, each with the legions of his row.
std::vector<Member> garrisonOf(uint8_t cityId) {
    std::vector<Member> guards;
    for (const g_alliance_battle_npc& row : g_alliance_battle_npc_k) {
        if (row.city_id != cityId) continue;
        guards.push_back({.player_id = {.name = row.name, .role_id = row.role_id},
                          .city_id = cityId,
                          .battle_info = makeNpcArmy(row.hero_legions_id)});
    }
    return guards;
}

std::vector<Member> sideOf(World& world, uint8_t cityId, uint32_t guid) {
    if (guid == 0) return garrisonOf(cityId);
    std::vector<Member> side;
    ServerAlliance* alliance = findAlliance(world, guid);
    if (!alliance) return side;
    for (const Member& member : siegeWarOf(world).joined[cityId])
        if (alliance->membership(member.player_id.id)) side.push_back(member);
    return side;
}

/// The first fighters of each side still standing take the slots, as many as the smaller side has.
void dealSlots(cs_alliance_battle_bf_info& field) {
    uint8_t offSlot = 0;
    uint8_t defSlot = 0;
    const auto standing = [](const std::vector<Member>& side) {
        return std::min<size_t>(kFightSlots, std::ranges::count_if(side, stillFights));
    };
    const size_t slots = std::min(standing(field.off_members), standing(field.def_members));
    for (Member& member : field.off_members)
        member.fight_index = stillFights(member) && offSlot < slots ? ++offSlot : 0;
    for (Member& member : field.def_members)
        member.fight_index = stillFights(member) && defSlot < slots ? ++defSlot : 0;
}

Member* inSlot(std::vector<Member>& side, uint8_t slot) {
    const auto found = std::ranges::find(side, slot, &Member::fight_index);
    return found == side.end() ? nullptr : &*found;
}

/// Every win of a member counts toward the season's aims of siege wins, and his third of the war toward those of
/// three wins.
void countWinForAims(World& world, const Member& winner) {
    constexpr uint8_t kThreeWins = 3;
    Player* player = world.findPlayerById(winner.player_id.id);
    if (!player) return;
    countAmassAims(*player, E_g_amass_aim_type::alliance_battle_accwin);
    if (winner.win_times == kThreeWins) countAmassAims(*player, E_g_amass_aim_type::alliance_battle_win3);
}

cs_battle_result fight(World& world, Member& attacker, Member& defender) {
    const auto battleId = static_cast<uint16_t>(globalCount(Var::ava_battle_id));
    cs_battle_field_info record = makeBattleRecord(
        E_g_battle_type::ava, g_battle_k.at(battleId).map, standingPart(shownAsNow(world, attacker.battle_info)),
        standingPart(shownAsNow(world, defender.battle_info)), randomOf(world));
    record.needColectEvents = true;
    record.data_collection_type = static_cast<uint8_t>(E_g_battle_data_collect_type::juezhan);
    cs_battle_result result;
    withServerScripts([&] {
        BattleField field;
        field.Initialize(record);
        result = runToEnd(field);
    });
    carryOver(attacker.battle_info.legions, result.remainInfo_off);
    carryOver(defender.battle_info.legions, result.remainInfo_def);
    Member& winner = result.type == cs_battle_result_type::off_win ? attacker : defender;
    ++winner.win_times;
    countWinForAims(world, winner);
    return result;
}

cs_alliance_battle_bf_info* fieldOf(World& world, uint8_t cityId) {
    auto& fields = siegeWarOf(world).fields;
    const auto found = fields.find(cityId);
    return found == fields.end() ? nullptr : &found->second;
}

void endWar(World& world, uint8_t cityId) {
    SiegeWar& war = siegeWarOf(world);
    cs_alliance_battle_city& city = war.cities[cityId];
    const cs_alliance_battle_bf_info* field = fieldOf(world, cityId);
    const bool taken = field && anyFights(field->off_members) && !anyFights(field->def_members);
    // The sides as the last fights left them, before the city tells that the war is over.
    if (field) {
        cs_alliance_battle_bf_info last = *field;
        last.results.clear();
        tellSiegeField(world, last);
    }
    if (taken) city.def = city.off;
    city.off = {};
    city.status = Status::none;
    city.off_power = city.def_power = 0;
    war.fields.erase(cityId);
    war.joined.erase(cityId);
    tellSiegeCity(world, cityId);
}

void startCircle(World& world, uint8_t cityId);

void endCircle(World& world, uint8_t cityId) {
    cs_alliance_battle_bf_info* field = fieldOf(world, cityId);
    if (!field) return;
    if (!anyFights(field->off_members) || !anyFights(field->def_members) || field->circle >= kMostCircles)
        return endWar(world, cityId);
    startCircle(world, cityId);
}

/// The circle's battles, each in its slot; the next circle waits until the longest has been replayed. The sides are
/// told as they stood before the battles, which the replay then plays out on them.
void actCircle(World& world, uint8_t cityId) {
    cs_alliance_battle_bf_info* field = fieldOf(world, cityId);
    if (!field) return;
    field->results.clear();
    cs_alliance_battle_bf_info seen = *field;
    for (uint8_t slot = 1; slot <= kFightSlots; ++slot) {
        Member* attacker = inSlot(field->off_members, slot);
        Member* defender = inSlot(field->def_members, slot);
        if (attacker && defender) field->results.push_back(fight(world, *attacker, *defender));
    }
    uint16_t longest = 0;
    for (const cs_battle_result& result : field->results) longest = std::max(longest, result.frame_count);
    const uint32_t replay =
        longest / std::max(1u, globalCount(Var::ava_replay_speed)) + 1 + globalCount(Var::alliance_battle_delay_time);
    field->status = seen.status = Phase::acting;
    field->timer = seen.timer = {.ts = world.now(), .dur = replay};
    seen.results = field->results;
    tellSiegeField(world, seen);
    world.after(replay, [&world, cityId] { endCircle(world, cityId); });
}

/// The cheer phase before a circle's battles.
void startCircle(World& world, uint8_t cityId) {
    cs_alliance_battle_bf_info* field = fieldOf(world, cityId);
    if (!field) return;
    ++field->circle;
    field->results.clear();
    dealSlots(*field);
    const uint32_t cheering = globalCount(Var::alliance_battle_fight_buff_dur);
    field->status = Phase::buff;
    field->timer = {.ts = world.now(), .dur = cheering};
    tellSiegeField(world, cityId);
    world.after(cheering, [&world, cityId] { actCircle(world, cityId); });
}

}  // namespace

bool stillFights(const Member& member) {
    // A legion that stands is enough: the hit points are not summed, which at the fixed point's ceiling would overflow.
    const auto stands = [](const cs_battle_legion_info& legion) { return legion.fp_currentHeroHP > 0; };
    return std::ranges::any_of(member.battle_info.legions, stands) &&
           member.win_times < globalCount(Var::alliance_battle_win_times_max);
}

void fightForCity(World& world, uint8_t cityId) {
    SiegeWar& war = siegeWarOf(world);
    cs_alliance_battle_city& city = war.cities[cityId];
    cs_alliance_battle_bf_info& field = war.fields[cityId];
    field = {.city_id = cityId,
             .off_members = sideOf(world, cityId, city.off.id),
             .def_members = sideOf(world, cityId, city.def.id)};
    city.status = Status::fight;
    tellSiegeCity(world, cityId);
    if (!anyFights(field.off_members) || !anyFights(field.def_members)) return endWar(world, cityId);
    startCircle(world, cityId);
}

}  // namespace legions::localserver
