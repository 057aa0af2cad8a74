/*
 * Keeps a season-long war over cities split into cells, with the shared state in HegemonyWar on
 * the world and each member's teams, wounds and captives in HegemonyMember. A won attack goes
 * through strike, which wears a cell down, then freeCell, which pays and releases the holder, then
 * holdCell, which seats the new team. Both freeCell and holdCell end in reconsiderConquest, whose
 * delayed callback can change a city's owner and wipe out a side. Delayed callbacks are not
 * cancelled: they carry a holding or conquest number and do nothing once it has changed.
 * openSeason has to fill the cities before a city or cell can be looked up.
 */
#include "localserver/features/hegemony/hegemony_war.h"

#include <algorithm>
#include <tuple>

#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/social/mail.h"
#include "localserver/world/latest.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Status = E_g_hegemony_city_cell_status;

// Places in a line-up as lineUpOf builds it; a guid of 0 marks an empty place.
constexpr size_t kPlaces = 15;
/// A city's latest battles, which its window lists whole when it opens: as many as the chat keeps of its lines, for the
/// bots strike all season long while anyone looks at the map.
constexpr size_t kReportsKept = 50;

/// The wear of one won attack: an occupied cell falls to one, a garrisoned one to two, each repair holds one more.
constexpr uint8_t kBlow = 5;
/// What a won attack brings its attacker.
constexpr uint32_t kBlowRewards = 284051;

// Goes by the status and not by the player, so a boss's cell counts as held although no player
// stands in it.
bool isHeld(const HegemonyCell& cell) {
    return cell.record.status != idOf(Status::none);
}

// Ids that no longer resolve to a player are skipped. The loop walks the live set, so the callback
// must not add to or remove from `present`.
void pushToPresent(World& world, const std::function<void(Player&)>& push) {
    for (const uint32_t id : warOf(world).present) {
        if (Player* player = world.findPlayerById(id)) push(*player);
    }
}

// Counts held cells by side, in ascending order of side id because the map is sorted. Cells held
// by sides 2, 1 and 2 beside a free one give {1, 1} and {2, 2}. A boss's cell counts for the side
// in its record.
std::vector<cs_hegemony_city_faction_brief> briefsOf(const HegemonyCityData& city) {
    std::map<uint8_t, uint8_t> counts;
    for (const HegemonyCell& cell : city.cells) {
        if (isHeld(cell) && cell.record.faction_id != 0) ++counts[cell.record.faction_id];
    }
    std::vector<cs_hegemony_city_faction_brief> briefs;
    for (const auto& [faction, count] : counts) briefs.push_back({faction, count});
    return briefs;
}

// The player is left unset, which is why defenderOf takes a boss's army from the battle table and
// not from a holder.
cs_hegemony_city_cell bossCell(const g_hegemony_city& row, uint8_t index) {
    return {.faction_id = row.faction,
            .city_id = row.id,
            .cell_id = index,
            .durability = row.boss_def,
            .status = idOf(Status::garrison)};
}

HegemonyCityData freshCity(const g_hegemony_city& row) {
    HegemonyCityData city{.record = {.id = row.id, .faction_id = row.faction}};
    const uint8_t cells = g_hegemony_city_type_k.at(row.type).cell_cnt;
    // Cell ids start at 1 and follow the order of the vector, so cell n sits at cells[n - 1].
    // cellOf and reconsiderConquest index by that rule.
    for (uint8_t index = 1; index <= cells; ++index) {
        HegemonyCell cell{.record = {.city_id = row.id, .cell_id = index, .status = idOf(Status::none)}};
        if (isBoss(row.id, index)) cell.record = bossCell(row, index);
        city.cells.push_back(cell);
    }
    return city;
}

/// Tells everybody online that a side has been wiped out, and writes to each of its members.
void announceDieOut(World& world, uint8_t faction, uint8_t by) {
    const std::string fallen = g_hegemony_faction_k.at(faction).name, victor = g_hegemony_faction_k.at(by).name;
    const cs_hegemony_system_msg message{.content = "ui_hegemony_sysmsg_dieOut",
                                         .values = {{fallen, true}, {victor, true}}};
    for (Player* player : world.players()) {
        if (player->online()) player->push<Push::hegemony_sys_msg>(message);
        // The mail goes to members who are offline too, unlike the message above; bots get none.
        if (!player->isBot() && factionOf(*player) == faction)
            sendSystemMail(*player, "hegemonyDieOut", {}, {{true, fallen}, {true, victor}});
    }
}

/// The living side, other than the victor, that has the fewest members; 0 when there is none.
uint8_t sideToRejoin(World& world, uint8_t victor) {
    const HegemonyWar& war = warOf(world);
    uint8_t chosen = 0;
    for (const auto& [id, side] : war.factions) {
        if (side.enemy_faction != 0 || id == victor) continue;
        // The strict comparison over a sorted map gives a tie to the lowest id.
        if (chosen == 0 || side.player_cnt < war.factions.at(chosen).player_cnt) chosen = id;
    }
    return chosen;
}

}  // namespace

/// Its members hear of it by mail and everybody by a word of the war; its bots go over to another side at once,
/// players when they choose.
void dieOutIfHomeless(World& world, uint8_t faction, uint8_t by) {
    HegemonyWar& war = warOf(world);
    // A non-zero enemy_faction marks a side as already fallen, so a side is announced once.
    // Testing for side 0 first also keeps operator[] from creating a record for it.
    if (faction == 0 || war.factions[faction].enemy_faction != 0) return;
    const bool holds =
        std::ranges::any_of(war.cities, [&](const auto& entry) { return entry.second.record.faction_id == faction; });
    if (holds) return;
    // Set before the bots move, since sideToRejoin passes over sides that have this mark;
    // otherwise the fallen side could be chosen again.
    war.factions[faction].enemy_faction = by;
    pushToPresent(world, [&](Player& player) {
        player.push<Push::hegemony_faction_die_out>({faction, by});
        player.push<Push::hegemony_faction_update>(war.factions[faction]);
    });
    announceDieOut(world, faction, by);
    for (Player* bot : world.bots()) {
        // Chosen anew for each bot, because changeSide has just altered the counts. With living
        // sides of 10 and 12 members, the first two bots join the smaller one, and at 12 to 12 the
        // third goes to the lower id. With no other side left the result is 0 and the bots stay
        // where they are.
        const uint8_t side = sideToRejoin(world, by);
        if (factionOf(*bot) == faction && side != 0) changeSide(*bot, side);
    }
}

namespace {

/// A side that holds more than half of a city's cells starts to conquer it; it falls to it when the conquest runs out
/// with the side still holding them. A main city falls only with its boss.
void reconsiderConquest(World& world, uint8_t cityId) {
    // Must run after each change of a cell's holder, as holdCell and freeCell do, because the
    // running conquest is judged afresh from the cells as they stand.
    HegemonyCityData& city = cityOf(world, cityId);
    const g_hegemony_city& row = g_hegemony_city_k.at(cityId);
    uint8_t leader = 0;
    for (const cs_hegemony_city_faction_brief& brief : briefsOf(city)) {
        // Strictly more than half, so at most one side can pass: 5 of 9 cells gives 10 > 9 and
        // leads, 4 of 8 gives 8 > 8 and does not. The city's owner is passed over, having nothing
        // to conquer.
        if (brief.faction_id != city.record.faction_id && brief.cell_cnt * 2 > city.cells.size())
            leader = brief.faction_id;
    }
    // boss_index counts from 1 and 0 means that the city has no boss. While the boss's cell is
    // held, even a majority starts no conquest and stops a running one.
    const bool guarded = row.boss_index != 0 && isHeld(city.cells[row.boss_index - 1]);
    if (leader == 0 || guarded) {
        if (city.record.conquer_faction_id != 0) {
            city.record.conquer_faction_id = 0;
            city.record.conquer_end_ts = 0;
            city.record.conquer_value = 0;
            // The pending callback still fires, but finds a number other than its own and leaves
            // the city alone.
            ++city.conquest;
        }
        return;
    }
    // The same leader keeps the end time already set, so taking further cells neither restarts nor
    // prolongs the conquest.
    if (city.record.conquer_faction_id == leader) return;
    const uint32_t lasts = hegemonyGlobal(E_g_global_var::hegemony_conquer_time);
    city.record.conquer_faction_id = leader;
    city.record.conquer_end_ts = world.now() + lasts;
    // A new leader raises the number as well, so the callback of the side it displaced comes to
    // nothing and the full time starts over.
    const uint64_t conquest = ++city.conquest;
    world.after(lasts, [&world, cityId, leader, conquest] {
        // The city is looked up again by id, since openSeason rebuilds the map and a reference
        // kept from the start could be stale by then.
        HegemonyCityData& taken = cityOf(world, cityId);
        if (taken.conquest != conquest || !seasonIsOpen(world)) return;
        // Read before the owner is overwritten, as dieOutIfHomeless needs the side that lost the
        // city.
        const uint8_t loser = taken.record.faction_id;
        taken.record.faction_id = leader;
        taken.record.conquer_faction_id = 0;
        taken.record.conquer_end_ts = 0;
        taken.record.conquer_value = hegemonyGlobal(E_g_global_var::hegemony_conquer_value_max);
        tellCity(world, cityId);
        // Runs after the city has its new owner, or the loser would still seem to hold it. The
        // buffs come last because they depend both on who holds the cities and on which sides have
        // died out.
        dieOutIfHomeless(world, loser, leader);
        tellEnemyBuffs(world);
    });
}

// The number comes from the world and not from a counter on the cell, because holdCell and
// freeCell replace the whole cell and would reset such a counter.
uint64_t nextHolding(World& world) {
    return world.newGuid();
}

}  // namespace

void changeSide(Player& player, uint8_t to) {
    World& world = player.world();
    HegemonyWar& war = warOf(world);
    // The cells that his teams hold stand under the flag of the side he leaves: they are free again, his teams at home.
    for (const cs_hegemony_team& team : std::vector(memberOf(player).teams)) {
        // The loop walks a copy of the teams, while freeCell clears the city, cell and timer in
        // the member's own records.
        if (team.cell_id != 0) freeCell(world, team.city_id, team.cell_id);
    }
    cs_hegemony_info& info = player.state.hegemony_info;
    const uint8_t from = factionOf(player);
    info.previous_faction_id = from;
    info.faction_id = to;
    player.push<Push::hegemony_info_update>(info);
    for (const auto& [side, change] : {std::pair{from, -1}, std::pair{to, 1}}) {
        cs_hegemony_faction& record = war.factions[side];
        // Worked out in signed 64 bits and held at 0, so that taking one from a count of 0 gives 0
        // and does not wrap round to a huge number.
        record.player_cnt = static_cast<uint32_t>(std::max<int64_t>(0, int64_t{record.player_cnt} + change));
        // What is taken off is the player's power now, which may differ from what the side was
        // credited with. A side at 900 losing a player of 1000 comes to 0.
        const int64_t power = int64_t{record.power} + change * int64_t{player.state.player_info.power};
        record.power = static_cast<uint32_t>(std::max<int64_t>(0, power));
        pushToPresent(world, [&](Player& present) { present.push<Push::hegemony_faction_update>(record); });
    }
}

HegemonyWar& warOf(World& world) {
    return world.data<HegemonyWar>();
}

// The teams are filled in from the table on first use, and again after openSeason has reset the
// member. Code that reads the data without going through here may find no teams.
HegemonyMember& memberOf(Player& player) {
    HegemonyMember& member = player.data<HegemonyMember>();
    if (member.teams.empty()) {
        for (const g_hegemony_team& row : g_hegemony_team_k) member.teams.push_back({.id = row.id});
    }
    return member;
}

uint32_t hegemonyGlobal(E_g_global_var variable) {
    // A negative setting counts as 0, where a bare cast would turn it into a very long time or a
    // huge amount.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

uint8_t factionOf(const Player& player) {
    const cs_hegemony_info& info = player.state.hegemony_info;
    // A choice counts for the season it was made in: one made in season 3 gives 0 once the current
    // season is 4. closeSeason relies on this, as setting the current season to 0 leaves everybody
    // without a side while the stored choice stays.
    return info.season_id == info.current_season_id && info.current_season_id != 0 ? info.faction_id : 0;
}

bool seasonIsOpen(World& world) {
    return warOf(world).season != 0;
}

void openSeason(World& world, uint8_t season) {
    HegemonyWar& war = warOf(world);
    war.season = season;
    war.factions.clear();
    war.cities.clear();
    war.scores.clear();
    for (const g_hegemony_faction& row : g_hegemony_faction_k) war.factions[row.id] = {.id = row.id};
    for (const g_hegemony_city& row : g_hegemony_city_k) {
        // Closed cities get no entry, so cityOf refuses them and bordersOn ignores them as
        // neighbours.
        if (row.is_open != 0) war.cities[row.id] = freshCity(row);
    }
    const uint32_t bossWait = hegemonyGlobal(E_g_global_var::hegemony_main_boss_open_time);
    war.bossOpen = {.ts = world.now(), .dur = bossWait};
    war.bossEnd = {.ts = world.now(), .dur = 0};
    // The comparison guards an unsigned subtraction: an end at 1000 leaves 100 when it is 900 now,
    // and 0 when it is 1100. A season that the table lacks keeps the 0 set above.
    if (const g_hegemony_season* row = g_hegemony_season_k.find(season))
        war.bossEnd.dur = row->end_ts > world.now() ? row->end_ts - world.now() : 0;
    for (Player* player : world.players()) {
        player->state.hegemony_info.current_season_id = season;
        // Drops teams, wounds, captives and buffs in one go. The cells need no freeing here, as
        // the cities have just been built anew.
        player->data<HegemonyMember>() = {};
        if (!player->isBot()) player->push<Push::hegemony_season_open>({season});
    }
}

void closeSeason(World& world) {
    HegemonyWar& war = warOf(world);
    // Pending callbacks for conquest, gathering and the end of a holding test this and stop. The
    // cities stay until the next openSeason, so callbacks that look up their cell before the test
    // still find it.
    war.season = 0;
    war.present.clear();
    war.watching.clear();
    for (Player* player : world.players()) {
        player->state.hegemony_info.current_season_id = 0;
        if (!player->isBot()) player->push<Push::hegemony_season_over>();
    }
}

/// The score of the cities that a side holds, as the sides' panel shows it.
uint32_t scoreOf(const HegemonyWar& war, uint8_t faction) {
    uint32_t score = 0;
    for (const auto& [id, city] : war.cities) {
        if (city.record.faction_id == faction) score += g_hegemony_city_type_k.at(g_hegemony_city_k.at(id).type).score;
    }
    return score;
}

/// A side that trails the leading side in the score of its cities is strengthened against it: one step for each
/// tenth of the leader's score that it lacks, ten at most. The leader, and a side that has died out, have none.
cs_hegemony_enemy_buff enemyBuffOf(World& world, uint8_t faction) {
    const HegemonyWar& war = warOf(world);
    const auto own = war.factions.find(faction);
    if (own == war.factions.end() || own->second.enemy_faction != 0) return {};
    uint8_t leader = 0;
    uint32_t most = 0;
    for (const auto& [id, side] : war.factions) {
        const uint32_t score = scoreOf(war, id);
        // Starting from 0 with a strict comparison means that a side without any score cannot
        // lead, and that the lowest id leads on a tie.
        if (side.enemy_faction == 0 && score > most) std::tie(leader, most) = std::pair{id, score};
    }
    const uint32_t held = scoreOf(war, faction);
    // Past this point most is above held, so the subtraction below cannot wrap and the divisor is
    // not 0. A side level with the leader gets nothing.
    if (leader == 0 || leader == faction || held >= most) return {};
    // Rounded down: against a leader's 40, a side with 25 lacks 15 and gets 150 / 40 = 3 steps,
    // while one with 37 lacks less than a tenth and gets none. A side without score gets the full
    // 10.
    const auto steps = static_cast<uint8_t>(std::min<uint32_t>((most - held) * 10 / most, 10));
    return steps == 0 ? cs_hegemony_enemy_buff{} : cs_hegemony_enemy_buff{leader, steps};
}

void tellEnemyBuffs(World& world) {
    pushToPresent(world, [&](Player& present) {
        present.push<Push::hegemony_update_enemy_buff>(enemyBuffOf(world, factionOf(present)));
    });
}

cs_hegemony_init initOf(Player& player) {
    World& world = player.world();
    HegemonyWar& war = warOf(world);
    HegemonyMember& member = memberOf(player);
    cs_hegemony_init init{.boss_open_timer = war.bossOpen, .boss_end_timer = war.bossEnd, .season_id = war.season};
    for (const auto& [id, faction] : war.factions) init.factions.push_back(faction);
    for (auto& [id, city] : war.cities) {
        // The counts by side are derived from the cells and may be out of date in the record, for
        // instance before the first tellCity of a season, so they are worked out again here.
        city.record.factions_brief = briefsOf(city);
        init.cities.push_back(city.record);
    }
    init.teams = member.teams;
    init.capture_heros = member.captures;
    init.captured_heros = member.captured;
    init.buffs = member.buffs;
    for (const auto& [guid, remain] : member.remain) init.heros.push_back(remain);
    init.enemy_buff = enemyBuffOf(world, factionOf(player));
    return init;
}

HegemonyCityData& cityOf(World& world, uint8_t cityId) {
    HegemonyWar& war = warOf(world);
    const auto found = war.cities.find(cityId);
    // The reference returned points into the war's map and holds until openSeason clears it; a
    // delayed callback should keep the id and ask again.
    require(found != war.cities.end());
    return found->second;
}

namespace {

/// A cell as it is told: its holder under his name as it is now, taken before a rename.
cs_hegemony_city_cell toldAs(const World& world, cs_hegemony_city_cell cell) {
    // The cell is a copy, so the stored record keeps the holder as he was when he took it.
    cell.player = shownAsNow(world, cell.player);
    return cell;
}

}  // namespace

cs_hegemony_city_init cityInitOf(World& world, uint8_t cityId) {
    HegemonyCityData& city = cityOf(world, cityId);
    cs_hegemony_city_init init{.city_id = cityId, .reports = city.reports};
    for (const HegemonyCell& cell : city.cells) init.cells.push_back(toldAs(world, cell.record));
    return init;
}

HegemonyCell& cellOf(World& world, uint8_t cityId, uint8_t cellId) {
    HegemonyCityData& city = cityOf(world, cityId);
    // Ids count from 1; without the lower bound, 0 would index before the first cell.
    require(cellId >= 1 && cellId <= city.cells.size());
    return city.cells[cellId - 1];
}

bool isBoss(uint8_t cityId, uint8_t cellId) {
    const g_hegemony_city* row = g_hegemony_city_k.find(cityId);
    // The test against 0 keeps a cell id of 0 from matching a city without a boss.
    return row != nullptr && row->boss_index != 0 && row->boss_index == cellId;
}

bool bordersOn(World& world, uint8_t cityId, uint8_t faction) {
    HegemonyWar& war = warOf(world);
    for (const g_hegemony_city_border* border : g_hegemony_city_border_k.rowsOf(cityId)) {
        const auto neighbour = war.cities.find(border->neighbor);
        if (neighbour != war.cities.end() && neighbour->second.record.faction_id == faction) return true;
    }
    return false;
}

// Returns a reference into the member's own list, so what holdCell and freeCell write to it stays.
// An unknown team is refused.
cs_hegemony_team& teamOf(Player& player, uint8_t teamId) {
    HegemonyMember& member = memberOf(player);
    const auto found = std::ranges::find(member.teams, teamId, &cs_hegemony_team::id);
    require(found != member.teams.end());
    return *found;
}

cs_ba lineUpOf(Player& player, uint8_t teamId) {
    cs_ba lineUp{cs_ba_type::offensive, std::vector<uint64_t>(kPlaces)};
    const uint16_t season = warOf(player.world()).season;
    for (const cs_hegemony_ba& ba : player.state.hegemony_bas) {
        // A line-up saved for another season does not count, so a team not yet set for this one
        // comes out as 15 empty places.
        if (ba.season_id != season || ba.team_id != teamId) continue;
        // Heroes keep their places, gaps included. A shorter saved list leaves zeros at the end
        // and a longer one is cut off.
        for (size_t place = 0; place < std::min(kPlaces, ba.heros.size()); ++place)
            lineUp.heros[place] = ba.heros[place];
    }
    return lineUp;
}

cs_battle_player_info attackerOf(Player& player, uint8_t teamId, const cs_ba& lineUp) {
    cs_battle_player_info army = armyOf(player, lineUp);
    const HegemonyMember& member = memberOf(player);
    size_t legion = 0;
    for (const uint64_t guid : lineUp.heros) {
        // Legions are paired with heroes by order, empty places skipped: a line-up of 0, 7, 0, 9
        // gives the first legion to 7 and the second to 9. This rests on armyOf listing its
        // legions in the order of the line-up.
        if (guid == 0 || legion >= army.legions.size()) continue;
        cs_battle_legion_info& fighter = army.legions[legion++];
        // takeRemains finds the hero behind each legion by this guid after the battle.
        fighter.guid = guid;
        const auto remain = member.remain.find(guid);
        // A wounded hero fights with what health he has left.
        if (remain != member.remain.end()) fighter.fp_hp_max = std::max<int64_t>(1, remain->second.fp_hp_current);
    }
    (void)teamId;
    return army;
}

cs_hegemony_team_brief briefOf(Player& player, uint8_t teamId) {
    const cs_ba lineUp = lineUpOf(player, teamId);
    cs_hegemony_team_brief brief;
    if (std::ranges::all_of(lineUp.heros, [](uint64_t guid) { return guid == 0; })) return brief;
    const cs_battle_player_info army = armyOf(player, lineUp);
    const HegemonyMember& member = memberOf(player);
    size_t legion = 0;
    for (const uint64_t guid : lineUp.heros) {
        if (guid == 0 || legion >= army.legions.size()) continue;
        const cs_battle_legion_info& fighter = army.legions[legion++];
        const auto hero = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
        // The legion has been counted by now, so passing over a missing hero does not shift the
        // pairing of those after him.
        if (hero == player.state.heros.end()) continue;
        const auto remain = member.remain.find(guid);
        // A hero without an entry in `remain` has not been hurt this season and is shown at full
        // health with no fury.
        const bool wounded = remain != member.remain.end();
        brief.heros.push_back({.guid = guid,
                               .id = hero->id,
                               .level = hero->level,
                               .stage = hero->stage,
                               .fp_hp_max = fighter.fp_hp_max,
                               .fp_hp_current = wounded ? remain->second.fp_hp_current : fighter.fp_hp_max,
                               .fp_fury_current = wounded ? remain->second.fp_fury : 0,
                               .power = fighter.power});
    }
    return brief;
}

bool teamIsDead(const cs_hegemony_team& team) {
    // all_of is true for an empty list, so a team without a brief would count as dead but for this
    // test. The answer comes from the stored brief, which is why takeRemains and wound renew it
    // after changing a hero's health.
    return !team.brief.heros.empty() &&
           std::ranges::all_of(team.brief.heros, [](const cs_hegemony_hero& hero) { return hero.fp_hp_current == 0; });
}

void tellCell(World& world, uint8_t cityId, uint8_t cellId) {
    const cs_hegemony_city_cell record = toldAs(world, cellOf(world, cityId, cellId).record);
    for (const auto& [id, watched] : warOf(world).watching) {
        Player* player = world.findPlayerById(id);
        if (player && watched == cityId) player->push<Push::hegemony_city_cell_update>(record);
    }
    tellCity(world, cityId);
}

void tellCity(World& world, uint8_t cityId) {
    HegemonyCityData& city = cityOf(world, cityId);
    // Renewed before the push, as the cells may have changed since the record was last sent.
    city.record.factions_brief = briefsOf(city);
    pushToPresent(world, [&](Player& player) { player.push<Push::hegemony_city_update>(city.record); });
}

void tellTeam(Player& player, uint8_t teamId) {
    player.push<Push::hegemony_team_update>(teamOf(player, teamId));
}

namespace {

/// Every while of a holding the cell gathers the city's yield, which whoever looks at the cell sees grow.
void gatherOnCell(World& world, uint8_t cityId, uint8_t cellId, uint64_t holding) {
    // Each round arms the next, so one chain runs per holding. With a period of 600 seconds, a
    // team that leaves after 1500 has gathered twice, and the round at 1800 finds another holding
    // and ends the chain.
    world.after(hegemonyGlobal(E_g_global_var::hegemony_rewards_dur), [&world, cityId, cellId, holding] {
        HegemonyCell& cell = cellOf(world, cityId, cellId);
        if (!seasonIsOpen(world) || cell.holding != holding) return;
        const g_hegemony_city& row = g_hegemony_city_k.at(cityId);
        // The cell keeps one running total, made in the first round; a team that leaves before
        // that takes nothing home.
        if (cell.record.rewards.empty()) cell.record.rewards.push_back({.cell_id = cellId});
        cs_hegemony_rewards& got = cell.record.rewards.front();
        got.rewards0_num = cappedSum(got.rewards0_num, row.reward0_num);
        got.rewards1_num = cappedSum(got.rewards1_num, row.reward1_num);
        got.rewards2_num = cappedSum(got.rewards2_num, row.reward2_num);
        got.rewards3_num = cappedSum(got.rewards3_num, row.reward3_num);
        got.rewards_score = cappedSum(got.rewards_score, row.reward_score);
        tellCell(world, cityId, cellId);
        gatherOnCell(world, cityId, cellId, holding);
    });
}

/// One column of a city's yield; the war's grain, which the row names as a resource, is kept in the war's own purse.
Goods yieldOf(int type, uint32_t id, uint32_t count) {
    if (type == idOf(E_g_reward_type::resource) && id == idOf(E_g_res_type::hegemony_cereal))
        return {E_g_reward_type::hegemony_res, idOf(E_g_hegemony_res_type::cereal), count};
    return Goods::of(type, id, count);
}

/// What the cell gathered goes home with its holder's team.
void payTheGathered(Player& holder, const HegemonyCell& cell) {
    const g_hegemony_city& row = g_hegemony_city_k.at(cell.record.city_id);
    std::vector<Goods> goods;
    for (const cs_hegemony_rewards& got : cell.record.rewards) {
        // The cell stores bare counts, and the city's row says what each column is, so the column
        // numbers must match those that gatherOnCell adds up.
        goods.push_back(yieldOf(row.reward0_type, row.reward0_id, got.rewards0_num));
        goods.push_back(yieldOf(row.reward1_type, row.reward1_id, got.rewards1_num));
        goods.push_back(yieldOf(row.reward2_type, row.reward2_id, got.rewards2_num));
        goods.push_back(yieldOf(row.reward3_type, row.reward3_id, got.rewards3_num));
        goods.push_back(Goods::resource(E_g_res_type::jueZhan_coin, got.rewards_score));
    }
    // Columns that the row leaves unused, or that gathered nothing, are dropped before the grant.
    std::erase_if(goods, [](const Goods& one) { return one.count == 0 || one.id == 0; });
    if (goods.empty()) return;
    try {
        grant(holder, goods);
    } catch (const Refusal&) {
        // A purse already full keeps what it has; the holding ends all the same.
    }
}

}  // namespace

void holdCell(Player& player, uint8_t teamId, uint8_t cityId, uint8_t cellId, E_g_hegemony_city_cell_status status,
              uint32_t seconds) {
    World& world = player.world();
    HegemonyCell& cell = cellOf(world, cityId, cellId);
    cs_hegemony_team& team = teamOf(player, teamId);
    // Renewed first, so that the team's record and the cell show the same heroes at the same
    // health.
    team.brief = briefOf(player, teamId);
    const uint64_t holding = nextHolding(world);
    const auto initial = status == Status::garrison ? E_g_global_var::hegemony_garrison_level_init
                                                    : E_g_global_var::hegemony_occupy_level_init;
    // Replaces the whole cell, along with what it gathered and its old holding, and neither pays
    // nor releases a former holder. The cell must therefore have gone through freeCell first, as
    // strike sees to. The durability sets how many won attacks it stands: at 5 a blow, 10 lasts
    // for two.
    cell = {.record = {.faction_id = factionOf(player),
                       .city_id = cityId,
                       .cell_id = cellId,
                       .durability = static_cast<uint8_t>(hegemonyGlobal(initial)),
                       .status = idOf(status),
                       .is_protect = true,
                       .player = player.state.player_info,
                       .team_brief = team.brief},
            .teamId = teamId,
            .holding = holding};
    team.city_id = cityId;
    team.cell_id = cellId;
    team.timer = player.timer(seconds);
    tellTeam(player, teamId);
    tellCell(world, cityId, cellId);
    reconsiderConquest(world, cityId);
    // Three delayed jobs start here: the end of the protection, the end of the holding and the
    // gathering. They share one holding number, so freeing the cell early stops them together.
    world.after(hegemonyGlobal(E_g_global_var::hegemony_protect_dur), [&world, cityId, cellId, holding] {
        HegemonyCell& held = cellOf(world, cityId, cellId);
        if (held.holding != holding || !held.record.is_protect) return;
        held.record.is_protect = false;
        tellCell(world, cityId, cellId);
    });
    world.after(seconds, [&world, cityId, cellId, holding] {
        if (seasonIsOpen(world) && cellOf(world, cityId, cellId).holding == holding) freeCell(world, cityId, cellId);
    });
    gatherOnCell(world, cityId, cellId, holding);
}

void freeCell(World& world, uint8_t cityId, uint8_t cellId) {
    HegemonyCell& cell = cellOf(world, cityId, cellId);
    if (Player* holder = world.findPlayerById(cell.record.player.id)) {
        // Must come before the cell is reset below, which wipes both the gathered goods and the
        // team id used here. A boss's cell has no player to pay or send home.
        payTheGathered(*holder, cell);
        cs_hegemony_team& team = teamOf(*holder, cell.teamId);
        team.city_id = 0;
        team.cell_id = 0;
        team.timer = {};
        tellTeam(*holder, cell.teamId);
    }
    // The free cell gets a number of its own too, so the timers of the ended holding no longer
    // match it.
    cell = {.record = {.city_id = cityId, .cell_id = cellId, .status = idOf(Status::none)},
            .holding = nextHolding(world)};
    tellCell(world, cityId, cellId);
    // Losing a cell can cost a side its majority and stop its conquest, and beating a boss can let
    // one begin.
    reconsiderConquest(world, cityId);
}

void takeRemains(Player& player, uint8_t teamId, const std::vector<cs_battle_legion_info>& legions,
                 const std::vector<cs_battle_legion_remainInfo>& remains) {
    HegemonyMember& member = memberOf(player);
    // The legions fought at the health they had left; their full health is the team's.
    const cs_hegemony_team_brief before = briefOf(player, teamId);
    for (const cs_battle_legion_info& legion : legions) {
        const auto hero = std::ranges::find(before.heros, legion.guid, &cs_hegemony_hero::guid);
        // Legions that belong to none of the team's heroes are passed over, so no wounds are
        // recorded for them.
        if (legion.guid == 0 || hero == before.heros.end()) continue;
        // What is left is matched by position in the battle, line and row, and not by guid.
        const auto left = std::ranges::find_if(remains, [&](const cs_battle_legion_remainInfo& remain) {
            return remain.line == legion.line && remain.line_row == legion.line_row;
        });
        cs_hegemony_hero_remain& remain = member.remain[legion.guid];
        // A legion missing from the remains has fallen, and its hero is left with 0 health and
        // fury. The rest are kept within 0 and full health: 1200 left of 1000 is stored as 1000.
        remain = {.guid = legion.guid,
                  .fp_hp_current =
                      left == remains.end() ? 0 : std::clamp<int64_t>(left->fp_currentHeroHP, 0, hero->fp_hp_max),
                  .fp_hp_max = hero->fp_hp_max,
                  .fp_fury = left == remains.end() ? 0 : left->fp_currentHeroFury};
        player.push<Push::hegemony_hero_update>(remain);
    }
    teamOf(player, teamId).brief = briefOf(player, teamId);
    tellTeam(player, teamId);
}

void wound(Player& player, uint8_t teamId, int percent) {
    HegemonyMember& member = memberOf(player);
    // briefOf returns a copy, so the health read here is not disturbed by the writes to `remain`
    // below.
    for (const cs_hegemony_hero& hero : briefOf(player, teamId).heros) {
        // The share is of full health, not of what is left: at 30 percent of 1000, a hero with 800
        // drops to 500 and one with 250 to 0.
        const int64_t lost = hero.fp_hp_max * percent / 100;
        cs_hegemony_hero_remain& remain = member.remain[hero.guid];
        remain = {.guid = hero.guid,
                  .fp_hp_current = std::max<int64_t>(0, hero.fp_hp_current - lost),
                  .fp_hp_max = hero.fp_hp_max,
                  .fp_fury = hero.fp_fury_current};
        player.push<Push::hegemony_hero_update>(remain);
    }
    teamOf(player, teamId).brief = briefOf(player, teamId);
    tellTeam(player, teamId);
}

cs_battle_player_info defenderOf(World& world, uint8_t cityId, uint8_t cellId) {
    HegemonyCell& cell = cellOf(world, cityId, cellId);
    if (isBoss(cityId, cellId)) {
        const g_battle& battle = g_battle_k.at(g_hegemony_city_k.at(cityId).boss_battle_id);
        cs_battle_player_info army = makeNpcArmy(battle.hero_legions_id);
        army.name = battle.boss_name;
        return army;
    }
    Player* holder = world.findPlayerById(cell.record.player.id);
    // A free cell has no holder to field, and is refused with its own error.
    require(holder != nullptr, cs_error::hegemony_city_cell_none);
    // The defenders are built just as attackers are, so wounds from earlier battles count for them
    // too.
    cs_battle_player_info army = attackerOf(*holder, cell.teamId, lineUpOf(*holder, cell.teamId));
    army.player_id = holder->id();
    return army;
}

namespace {

cs_hegemony_report_player sideOf(const Player* player, uint8_t teamId, uint8_t faction) {
    // A null player, as on a boss's cell, gives a blank one in the report.
    return {.player = player ? player->state.player_info : cs_player_id{}, .team_id = teamId, .faction_id = faction};
}

/// One of the defender's heroes is taken, now and then, by the side that took the cell.
void mayCapture(Player& attacker, Player& defender, uint8_t teamId) {
    HegemonyMember& member = memberOf(defender);
    // With a chance of 30, a roll of 29 takes a hero and a roll of 30 does not.
    if (memberOf(attacker).random.range(0, 100) >=
        static_cast<int>(hegemonyGlobal(E_g_global_var::hegemony_capture_prob)))
        return;
    const cs_hegemony_team& team = teamOf(defender, teamId);
    // Takes the first hero in the team's order who is not a captive already, so one hero is not
    // held twice; if all are captive, nothing happens.
    const auto free = std::ranges::find_if(team.brief.heros, [&](const cs_hegemony_hero& hero) {
        return std::ranges::none_of(member.captured, [&](const auto& held) { return held.hero_guid == hero.guid; });
    });
    if (free == team.brief.heros.end()) return;
    const uint32_t lasts = hegemonyGlobal(E_g_global_var::hegemony_capture_dur);
    const cs_hegemony_capture taken{
        .guid = attacker.world().newGuid(), .hero_guid = free->guid, .hero_id = free->id, .ts = attacker.now() + lasts};
    // Two mirrored records share one guid: the captor's names the defender and his side, the
    // defender's names the captor and his. The shared guid lets one timer remove both.
    cs_hegemony_capture held = taken;
    held.target_player_id = defender.state.player_info;
    held.faction_id = factionOf(defender);
    cs_hegemony_capture lost = taken;
    lost.target_player_id = attacker.state.player_info;
    lost.faction_id = factionOf(attacker);
    memberOf(attacker).captures.push_back(held);
    member.captured.push_back(lost);
    attacker.push<Push::hegemony_capture_add>(held);
    defender.push<Push::hegemony_captured_add>(lost);
    const uint64_t guid = taken.guid;
    // Keeps the defender's id and not a pointer, and looks him up again when the time is out; the
    // captor's record goes even if the defender is not found.
    attacker.after(lasts, [guid, defenderId = defender.id()](Player& captor) {
        std::erase_if(memberOf(captor).captures, [&](const auto& capture) { return capture.guid == guid; });
        captor.push<Push::hegemony_capture_delete>({guid});
        if (Player* owner = captor.world().findPlayerById(defenderId)) {
            std::erase_if(memberOf(*owner).captured, [&](const auto& capture) { return capture.guid == guid; });
            owner->push<Push::hegemony_captured_delete>({guid});
        }
    });
}

void addScore(World& world, uint32_t playerId, E_g_global_var score) {
    // operator[] starts a player without a score at 0.
    uint32_t& held = warOf(world).scores[playerId];
    held = cappedSum(held, hegemonyGlobal(score));
}

}  // namespace

// The attacker must not be null. The report is filed and sent whether the attack was won or lost;
// score, rewards and wear follow for a won one.
cs_rewards strike(const HegemonyBlow& blow) {
    Player& attacker = *blow.attacker;
    World& world = attacker.world();
    HegemonyCell& cell = cellOf(world, blow.cityId, blow.cellId);
    Player* defender = world.findPlayerById(cell.record.player.id);
    // Team and side are copied now, because `cell` is a reference whose contents freeCell and
    // holdCell replace further down.
    const uint8_t defenderTeam = cell.teamId;
    // For a boss the report names the side that holds the city now, not the one stored on the
    // cell.
    const uint8_t defenderFaction =
        isBoss(blow.cityId, blow.cellId) ? cityOf(world, blow.cityId).record.faction_id : cell.record.faction_id;
    const cs_hegemony_report report{.guid = world.newGuid(),
                                    .city_id = blow.cityId,
                                    .off_player = sideOf(&attacker, blow.teamId, factionOf(attacker)),
                                    .def_player = sideOf(defender, defenderTeam, defenderFaction),
                                    .is_off_win = blow.won,
                                    .replay_id = blow.replayId,
                                    .ts = world.now()};
    auto& reports = cityOf(world, blow.cityId).reports;
    reports.push_back(report);
    keepLatest(reports, kReportsKept);
    for (const auto& [id, watched] : warOf(world).watching) {
        Player* watcher = world.findPlayerById(id);
        if (watcher && watched == blow.cityId) watcher->push<Push::hegemony_report_add>(report);
    }
    cs_rewards rewards;
    if (blow.won) {
        addScore(world, attacker.id(),
                 isBoss(blow.cityId, blow.cellId) ? E_g_global_var::hegemony_score_attack_boss
                                                  : E_g_global_var::hegemony_score_attack_middle);
        rewards = grantRewardSet(attacker, kBlowRewards);
    }
    attacker.push<Push::hegemony_mine_report_add>({.report = report, .rewards = rewards});
    if (defender) defender->push<Push::hegemony_mine_report_add>({.report = report});
    if (!blow.won) return rewards;
    // Stops at 0 where a plain subtraction would wrap: 12 goes to 7, then 2, then 0, so three won
    // attacks clear the cell.
    cell.record.durability = cell.record.durability > kBlow ? static_cast<uint8_t>(cell.record.durability - kBlow) : 0;
    if (cell.record.durability != 0) {
        tellCell(world, blow.cityId, blow.cellId);
        return rewards;
    }
    if (defender) mayCapture(attacker, *defender, defenderTeam);
    // Pays the holder and sends his team home before holdCell overwrites the cell.
    freeCell(world, blow.cityId, blow.cellId);
    // The attackers take what they have won, and hold it as an occupation.
    const cs_hegemony_team& team = teamOf(attacker, blow.teamId);
    // A team that already holds another cell, or has no hero left standing, clears this one
    // without taking it. A beaten boss's cell stays free, which lifts the bar on conquering the
    // city.
    if (team.cell_id == 0 && !teamIsDead(team) && !isBoss(blow.cityId, blow.cellId))
        holdCell(attacker, blow.teamId, blow.cityId, blow.cellId, Status::occupy,
                 hegemonyGlobal(E_g_global_var::hegemony_occupy_dur));
    return rewards;
}

}  // namespace legions::localserver
