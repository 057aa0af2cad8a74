// The hegemony map war: a season on the world's calendar, in which every member of a side sends teams to hold cells of
// the map's cities, repairs them, attacks the others' and takes their heroes captive. What changes is pushed to whoever
// sees it: a city's cells only to those who look at it.

#include <algorithm>

#include "base/containers/sort.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/battle_editor/battle_check.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/tasks/season_pass.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Status = E_g_hegemony_city_cell_status;
using Var = E_g_global_var;
using Error = cs_error;

constexpr const char* kBattleMap = "chibizhizhan";
/// A battle that is never reported gives its cell back after this long beyond its duration.
constexpr uint32_t kBattleSlack = 60;
/// What a repair brings its repairer.
constexpr uint32_t kPinRewards = 284041;
/// A day's wage, once for each city that the side holds.
constexpr uint32_t kWageRewards = 284001;

// A timer is over in the very second ts + dur. A cleared timer, with both at zero, is over as
// well, which is how an idle team passes the checks on its cure.
bool isOver(const Player& player, const cs_timer& timer) {
    return player.now() >= timer.ts + timer.dur;
}

// The season.

void arm(World& world);

// arm comes last because it asks whether the season is open before it schedules the end; armed
// earlier, the new season could go without its closing phase.
void nextPhase(World& world, uint8_t season) {
    openSeason(world, season);
    enlistBots(world);
    arm(world);
}

/// The season under way now, or none.
const g_hegemony_season* seasonAt(uint32_t stamp) {
    for (const g_hegemony_season& row : g_hegemony_season_k) {
        // The start belongs to the season and the end does not: of two seasons that meet at 2000,
        // the second 2000 belongs to the later one.
        if (row.start_ts <= stamp && stamp < row.end_ts) return &row;
    }
    return nullptr;
}

// Looks through all the rows for the nearest start, so the order of the table does not matter;
// null when no season is still to come.
const g_hegemony_season* seasonAfter(uint32_t stamp) {
    const g_hegemony_season* next = nullptr;
    for (const g_hegemony_season& row : g_hegemony_season_k) {
        if (row.start_ts > stamp && (!next || row.start_ts < next->start_ts)) next = &row;
    }
    return next;
}

/// The schedule holds the end of the season under way and the start of the next one.
void arm(World& world) {
    // Both phases go in together, because only the opening one leads back here, through nextPhase.
    // The start of the next season must therefore be on the schedule already when the current one
    // closes.
    std::vector<Phase> phases;
    if (const g_hegemony_season* current = seasonAt(world.now()); current && seasonIsOpen(world))
        phases.push_back({"over", Recurrence::at(current->end_ts), closeSeason});
    if (const g_hegemony_season* next = seasonAfter(world.now())) {
        const auto id = static_cast<uint8_t>(next->id);
        phases.push_back({"open", Recurrence::at(next->start_ts), [id](World& at) { nextPhase(at, id); }});
    }
    Calendar::of(world).add(world, kHegemonySchedule, std::move(phases));
}

// A server started in the middle of a season opens it at once, as its start has passed and would
// not come up on the schedule; between seasons only the schedule is set.
void start(World& world) {
    if (const g_hegemony_season* current = seasonAt(world.now())) {
        openSeason(world, static_cast<uint8_t>(current->id));
        enlistBots(world);
    }
    arm(world);
}

void requireSeason(World& world) {
    require(seasonIsOpen(world), Error::hegemony_season_not_open);
}

// Returns the player's side, which is not 0: that value means that he has none, and is refused
// here so that callers may compare sides without a case for it.
uint8_t requireFaction(Player& player) {
    requireSeason(player.world());
    const uint8_t faction = factionOf(player);
    require(faction != 0, Error::hegemony_faction_not_same);
    return faction;
}

// Costs that may be paid in either of two ways.

void spendEither(Player& player, const Goods& first, const Goods& second, Error whenShort) {
    // The two prices are not mixed: with 80 cereal against a price of 100, the whole second price
    // is asked. A refusal of the first is swallowed whatever its reason, and one of the second
    // goes on to the caller, so whoever can pay neither way sees that one.
    try {
        spend(player, {first}, whenShort);
    } catch (const Refusal&) {
        spend(player, {second}, whenShort);
    }
}

Goods cereal(uint32_t count) {
    return {E_g_reward_type::hegemony_res, idOf(E_g_hegemony_res_type::cereal), count};
}

// The map.

void enter(Player& player) {
    requireSeason(player.world());
    // Those present are the ones whom join tells of a side's new strength; leave takes them out
    // again.
    warOf(player.world()).present.insert(player.id());
    player.push<Push::hegemony_init>(initOf(player));
}

void leave(Player& player) {
    HegemonyWar& war = warOf(player.world());
    war.present.erase(player.id());
    // Who leaves the map looks at none of its cities either. This also runs after each logout,
    // where the player may never have entered; erasing an absent id does nothing.
    war.watching.erase(player.id());
}

/// The living side of the least power, the first of equals; 0 when every side has fallen.
uint8_t recommendedFaction(const HegemonyWar& war) {
    const cs_hegemony_faction* weakest = nullptr;
    for (const auto& [id, side] : war.factions) {
        // An enemy_faction of 0 marks a side that still stands; otherwise it names the side that
        // destroyed it, which rejoin reads. The strict comparison keeps the earlier of two equals:
        // powers of 500, 300 and 300 give the second side.
        if (side.enemy_faction == 0 && (!weakest || side.power < weakest->power)) weakest = &side;
    }
    return weakest ? weakest->id : 0;
}

void join(Player& player, const cs_uint8& faction) {
    World& world = player.world();
    requireSeason(world);
    HegemonyWar& war = warOf(world);
    require(factionOf(player) == 0);
    const auto side = war.factions.find(faction.value);
    require(side != war.factions.end());
    require(side->second.enemy_faction == 0, Error::hegemony_faction_die_out);
    // The side recommended to a first choice, the weakest before he joins it, pays him its bonus.
    const bool recommended = faction.value == recommendedFaction(war);
    cs_hegemony_info& info = player.state.hegemony_info;
    // The whole record is replaced, so the war's resources are carried over by hand and any field
    // not named here falls back to its default. The right side is built in full before the
    // assignment, so info still gives the old side as the previous one.
    info = {.season_id = war.season,
            .faction_id = faction.value,
            .textile = info.textile,
            .cereal = info.cereal,
            .previous_faction_id = info.faction_id,
            .current_season_id = war.season};
    player.push<Push::hegemony_info_update>(info);
    // The side's count and power change before the push, so that those present get the new
    // figures, and after the recommendation was worked out: a joiner of power 100 lifts a side
    // from 300 to 400, past another at 350, and would lose the bonus that he chose it for.
    ++side->second.player_cnt;
    side->second.power += player.state.player_info.power;
    for (const uint32_t id : war.present) {
        // An id among those present that no longer leads to a player is passed over.
        if (Player* present = world.findPlayerById(id)) present->push<Push::hegemony_faction_update>(side->second);
    }
    if (recommended) grantRewardSet(player, hegemonyGlobal(Var::hegemony_recommend_rewards_id));
}

void rejoin(Player& player, const cs_uint8& faction) {
    World& world = player.world();
    const uint8_t own = requireFaction(player);
    HegemonyWar& war = warOf(world);
    // Only a member of a fallen side may choose again, and then any standing side but the one that
    // destroyed his own. No bonus for a recommended side is paid on this path.
    const uint8_t destroyer = war.factions[own].enemy_faction;
    require(destroyer != 0);
    const auto side = war.factions.find(faction.value);
    require(side != war.factions.end() && side->second.enemy_faction == 0, Error::hegemony_faction_die_out);
    require(faction.value != destroyer);
    changeSide(player, faction.value);
}

cs_rewards wage(Player& player) {
    World& world = player.world();
    const uint8_t faction = requireFaction(player);
    cs_daily_appointed& today = countersToday(player);
    require(today.hegemony_wage_times == 0);
    // The day's wage is marked as taken before it is granted, and the counter belongs to the day's
    // record, so a second request on the same day is refused above.
    ++today.hegemony_wage_times;
    pushCounters(player);
    const auto cities = static_cast<uint32_t>(std::ranges::count_if(
        warOf(world).cities, [&](const auto& entry) { return entry.second.record.faction_id == faction; }));
    // A side without a city still pays its members one wage; one with five cities pays five.
    return grantRewardSet(player, kWageRewards, std::max(1u, cities));
}

void enterCity(Player& player, const cs_uint8& city) {
    World& world = player.world();
    requireSeason(world);
    // Built before the watching is noted, so that a refusal on the way would leave the player
    // watching what he watched before. There is one entry a player: entering a second city
    // replaces the first.
    const cs_hegemony_city_init init = cityInitOf(world, city.value);
    warOf(world).watching[player.id()] = city.value;
    player.push<Push::hegemony_city_init>(init);
}

void exitCity(Player& player, const cs_uint8& city) {
    auto& watching = warOf(player.world()).watching;
    const auto found = watching.find(player.id());
    // Only the city being watched can be left. If a player goes from city 3 to city 5 and the exit
    // from 3 arrives late, he goes on watching 5.
    if (found != watching.end() && found->second == city.value) watching.erase(found);
}

// Holding cells.

uint8_t durabilityMax(uint8_t cityId, uint8_t cellId) {
    return isBoss(cityId, cellId) ? g_hegemony_city_k.at(cityId).boss_def
                                  : static_cast<uint8_t>(hegemonyGlobal(Var::hegemony_level_max));
}

cs_rewards pin(Player& player, const cs_uint8_double& at) {
    World& world = player.world();
    const uint8_t faction = requireFaction(player);
    HegemonyCell& cell = cellOf(world, at.value1, at.value2);
    require(cell.record.status != idOf(Status::none), Error::hegemony_pin_error_none);
    // The boss belongs to whoever holds the city, whatever its own cell says; any other cell
    // belongs to the side of the team on it. attackable tells the holder in the same way.
    const uint8_t holder =
        isBoss(at.value1, at.value2) ? cityOf(world, at.value1).record.faction_id : cell.record.faction_id;
    require(holder == faction, Error::hegemony_pin_error_faction);
    require(cell.record.durability < durabilityMax(at.value1, at.value2), Error::hegemony_pin_error_max);
    cs_hegemony_pin_info& pins = player.state.hegemony_pin;
    // The day begins at midnight in the server's zone, as the client counts it.
    const auto sinceMidnight = static_cast<uint32_t>((int64_t{world.now()} + world.timezone * 3600) % 86400);
    // The counter is never reset by a daily task: a record from another season or from before
    // midnight simply counts as none done, and is overwritten by the next pin.
    const bool today = pins.season_id == warOf(world).season && pins.ts >= world.now() - sinceMidnight;
    const uint16_t done = today ? pins.num : 0;
    // The table's rows are the day's pins; each is priced by its number, past a gap by the one before, as the
    // client tells it.
    require(done < g_hegemony_pin_consume_k.size(), Error::hegemony_pin_error_max);
    const g_hegemony_pin_consume* price = g_hegemony_pin_consume_k.find(done + 1u);
    if (!price) price = g_hegemony_pin_consume_k.find(done);
    require(price != nullptr, Error::hegemony_pin_error_max);
    // The payment comes after the checks on the cell, the side and the day's count, and the
    // counter, durability and score move only after it, so a refusal up to here leaves the cell
    // and the day's pins as they were.
    spend(player, {Goods::resource(E_g_res_type{price->res_type}, price->res_num)});
    pins = {.ts = world.now(), .num = static_cast<uint16_t>(done + 1), .season_id = warOf(world).season};
    player.push<Push::hegemony_pin_update>(pins);
    ++cell.record.durability;
    tellCell(world, at.value1, at.value2);
    // The lookup creates the player's entry at zero with his first points, and the sum is capped
    // rather than wrapped.
    uint32_t& score = warOf(world).scores[player.id()];
    score = cappedSum(score, hegemonyGlobal(Var::hegemony_score_pin));
    return grantRewardSet(player, kPinRewards);
}

/// A team that may set out: it has heroes, some with health, and stands nowhere.
cs_hegemony_team& readyTeam(Player& player, uint8_t teamId) {
    cs_hegemony_team& team = teamOf(player, teamId);
    // Rebuilt first, so that the checks below judge the team by its heroes as they are now and not
    // by the brief of its last change.
    team.brief = briefOf(player, teamId);
    require(!team.brief.heros.empty());
    require(!teamIsDead(team), Error::hegemony_heros_all_dead);
    // A cell_id of 0 means that the team stands on no cell, so one team can't hold two.
    require(team.cell_id == 0, Error::hegemony_update_team_error_battle);
    // A team being cured stays at its base until the timer runs out or the cure is paid off, both
    // of which end in heal.
    require(isOver(player, team.cure_timer));
    return team;
}

// The boss's cell is refused even when its status is none, since it is fought for and not settled
// on. garrison and occupy call this for the check alone and leave the reference unused.
HegemonyCell& freeCellAt(World& world, uint8_t cityId, uint8_t cellId) {
    HegemonyCell& cell = cellOf(world, cityId, cellId);
    require(!isBoss(cityId, cellId) && cell.record.status == idOf(Status::none), Error::hegemony_city_cell_was);
    return cell;
}

void garrison(Player& player, const cs_hegemony_garrison& order) {
    World& world = player.world();
    const uint8_t faction = requireFaction(player);
    const cs_hegemony_city_cell_team& at = order.info;
    // A garrison goes into a city of one's own side, an occupation into another's; the same free
    // cell is thus open to only one of the two requests.
    require(cityOf(world, at.city_id).record.faction_id == faction, Error::hegemony_faction_not_same);
    freeCellAt(world, at.city_id, at.cell_id);
    readyTeam(player, at.team_id);
    const g_hegemony_garrison* kind = g_hegemony_garrison_k.find(order.type);
    require(kind != nullptr);
    // The kind of garrison sets both its price and how long it stays. It is paid for only once the
    // cell and the team have passed their checks.
    spend(player, {Goods::resource(E_g_res_type{kind->need_res_type}, kind->need_res_value)});
    holdCell(player, at.team_id, at.city_id, at.cell_id, Status::garrison, kind->dur_seconds);
}

void occupy(Player& player, const cs_hegemony_city_cell_team& at) {
    World& world = player.world();
    const uint8_t faction = requireFaction(player);
    require(cityOf(world, at.city_id).record.faction_id != faction, Error::hegemony_faction_same);
    // Another side's city can be entered only from the border, so a side's reach grows city by
    // city.
    require(bordersOn(world, at.city_id, faction), Error::hegemony_not_border);
    freeCellAt(world, at.city_id, at.cell_id);
    readyTeam(player, at.team_id);
    // Cereal is tried first and diamonds only when it is refused. The cell is taken after the
    // payment, so a player who can pay neither way leaves it free.
    spendEither(player, cereal(hegemonyGlobal(Var::hegemony_occupy_need_cereal)),
                Goods::resource(E_g_res_type::diamond, hegemonyGlobal(Var::hegemony_occupy_need_diamond)),
                Error::hegemony_occupy_error_notenoughres);
    holdCell(player, at.team_id, at.city_id, at.cell_id, Status::occupy, hegemonyGlobal(Var::hegemony_occupy_dur));
}

void retreat(Player& player, const cs_uint8& teamId) {
    World& world = player.world();
    requireSeason(world);
    const cs_hegemony_team& team = teamOf(player, teamId.value);
    require(team.cell_id != 0, Error::hegemony_retreat_error_none);
    // The client names only the team; where it stands comes from the server's own record of it.
    const HegemonyCell& cell = cellOf(world, team.city_id, team.cell_id);
    // A cell under attack can't be left: settle looks up the defender and his team in the cell
    // once the battle is reported, and would otherwise find them gone.
    require(cell.record.status != idOf(Status::battle), Error::hegemony_retreat_error_battle);
    freeCell(world, team.city_id, team.cell_id);
}

// Attacks.

/// The boss of a main city that its own side still holds stands only once that side holds no other city, and only
/// while the main cities' bosses are open.
void requireMainBossOpen(World& world, uint8_t cityId) {
    const g_hegemony_city& row = g_hegemony_city_k.at(cityId);
    const uint8_t owner = cityOf(world, cityId).record.faction_id;
    // Nothing more is asked for the boss of a lesser city, or of a main city that has already
    // fallen to another side.
    if (row.type != idOf(E_g_hegemony_city_type::main) || owner != row.faction) return;
    const HegemonyWar& war = warOf(world);
    const auto held = std::ranges::count_if(
        war.cities, [owner](const auto& entry) { return entry.second.record.faction_id == owner; });
    // The one city counted is this main city itself, which its owner is known to hold at this
    // point.
    require(held == 1);
    const auto over = [&world](const cs_timer& timer) { return world.now() >= timer.ts + timer.dur; };
    // The window lies between the ends of two timers: if bossOpen runs out at 1000 and bossEnd at
    // 4000, the boss can be attacked from 1000 up to 3999.
    require(over(war.bossOpen) && !over(war.bossEnd));
}

/// The cell that the player may attack, with its energy price paid.
HegemonyCell& attackable(Player& player, uint8_t cityId, uint8_t cellId) {
    World& world = player.world();
    const uint8_t faction = requireFaction(player);
    HegemonyCell& cell = cellOf(world, cityId, cellId);
    const HegemonyCityData& city = cityOf(world, cityId);
    require(cell.record.status != idOf(Status::none), Error::hegemony_city_cell_none);
    require(cell.record.status != idOf(Status::battle), Error::hegemony_attack_error_battle);
    require(!cell.record.is_protect, Error::hegemony_attack_error_protect);
    const uint8_t holder = isBoss(cityId, cellId) ? city.record.faction_id : cell.record.faction_id;
    require(holder != faction, Error::hegemony_attack_error_same_faction);
    require(bordersOn(world, cityId, faction), Error::hegemony_not_border);
    if (isBoss(cityId, cellId)) {
        const auto count = [&city](uint8_t side) {
            // Counts the cells that are taken, those in battle included, by the side of the team
            // on each, so the holder of the city may have few or none of them.
            return std::ranges::count_if(city.cells, [side](const HegemonyCell& one) {
                return one.record.status != idOf(Status::none) && one.record.faction_id == side;
            });
        };
        // Against a holder with 4 cells in the city the attackers need 12 there; against one with
        // none, no cell is needed.
        require(count(faction) >= 3 * count(holder), Error::hegemony_attack_error_not_enough_cell);
        requireMainBossOpen(world, cityId);
    }
    return cell;
}

// A battle's setup with its outcome. The result stays empty in an attack fought by the client,
// which reports its own later; quick fills it in at once.
struct Fight {
    cs_battle_field_info record;
    cs_battle_result result;
};

Fight prepareFight(Player& player, const cs_hegemony_city_cell_team& at, const cs_ba& lineUp, Var energy) {
    World& world = player.world();
    // The cell, the team and both line-ups are settled before the energy is taken, so an attack
    // refused by those checks costs none. The caller passes the energy setting because a quick
    // battle has a price of its own.
    attackable(player, at.city_id, at.cell_id);
    readyTeam(player, at.team_id);
    cs_battle_player_info defender = defenderOf(world, at.city_id, at.cell_id);
    cs_battle_player_info attacker = attackerOf(player, at.team_id, lineUp);
    changeEnergy(player, E_g_energy_type::hegemony, -static_cast<int>(hegemonyGlobal(energy)));
    Fight fight{.record = makeBattleRecord(E_g_battle_type::hegemony, kBattleMap, std::move(attacker),
                                           std::move(defender), memberOf(player).random)};
    // The heroes keep, from one battle of the war to the next, the health and fury that the battle reports.
    fight.record.data_collection_type = static_cast<uint8_t>(E_g_battle_data_collect_type::juezhan);
    return fight;
}

cs_battle_player_info prepare(Player& player, const cs_uint8_double& at) {
    attackable(player, at.value1, at.value2);
    return defenderOf(player.world(), at.value1, at.value2);
}

/// Gives the cell back its status when the attack on it ends, or is never reported.
void endAttack(Player& player, uint8_t cityId, uint8_t cellId) {
    HegemonyMember& member = memberOf(player);
    // The exit, the report and the timer can each ask for the end of an attack. Only an attack
    // under way on this very cell is ended, so whichever of them comes later finds it cleared and
    // leaves the cell alone.
    if (!member.attack || member.attack->cityId != cityId || member.attack->cellId != cellId) return;
    member.attack.reset();
    HegemonyCell& cell = cellOf(player.world(), cityId, cellId);
    // The old status is put back only if the cell is still in battle; a status that it got in the
    // meantime is kept.
    if (cell.record.status == idOf(Status::battle)) {
        cell.record.status = cell.previous;
        tellCell(player.world(), cityId, cellId);
    }
}

cs_battle_field_info startNormal(Player& player, const cs_hegemony_battle_start& start) {
    const cs_hegemony_city_cell_team& at = start.info;
    // Checked before prepareFight, which takes the energy, so that a refused line-up costs
    // nothing.
    requireLineUp(player, start.ba);
    Fight fight = prepareFight(player, at, start.ba, Var::hegemony_attack_energy);
    HegemonyCell& cell = cellOf(player.world(), at.city_id, at.cell_id);
    // Kept before it is overwritten, because endAttack has no other way to know whether the cell
    // was a garrison or an occupation.
    cell.previous = cell.record.status;
    cell.record.status = idOf(Status::battle);
    tellCell(player.world(), at.city_id, at.cell_id);
    // The server keeps its own copy of the battle's setup, and the report is later settled against
    // this copy.
    memberOf(player).attack = HegemonyAttack{at.city_id, at.cell_id, at.team_id, fight.record};
    const uint32_t lasts = fight.record.duration + kBattleSlack;
    // A battle of 180 seconds is given up after 240. The lambda holds a copy of the place, as the
    // request that it came from is gone by then.
    player.after(lasts, [at](Player& self) { endAttack(self, at.city_id, at.cell_id); });
    return fight.record;
}

void exitNormal(Player& player, const cs_hegemony_battle_result& left) {
    // Leaving a battle frees the cell and does no more: no wounds are dealt, nothing strikes the
    // cell and the energy stays spent.
    endAttack(player, left.city_id, left.cell_id);
}

/// What follows a fought battle: both sides' wounds, the replay, and the blow to the cell.
cs_hegemony_battle_resp settle(Player& player, uint8_t teamId, uint8_t cityId, uint8_t cellId,
                               const cs_battle_field_info& record, const cs_battle_result& result) {
    World& world = player.world();
    // The cell is read before strike, which comes last: the defender's wounds must go to the
    // player and team that held the cell during the battle, whatever the blow then does to it.
    const HegemonyCell& cell = cellOf(world, cityId, cellId);
    takeRemains(player, teamId, record.off_player.legions, result.remainInfo_off);
    // A boss has no player's team behind it to take wounds, and a cell whose holder is not found
    // among the world's players is passed over too.
    if (Player* defender = world.findPlayerById(cell.record.player.id); defender && !isBoss(cityId, cellId))
        takeRemains(*defender, cell.teamId, record.def_player.legions, result.remainInfo_def);
    // The replay is kept for lost battles as well, and before the strike, which is given its id.
    const uint64_t replay = keepLocalReplay(
        player, {.bf_info = record, .off_input_logs = result.off_input_logs, .def_input_logs = result.def_input_logs});
    // Only off_win counts as won; any other outcome is a failed attack.
    const bool won = result.type == cs_battle_result_type::off_win;
    return {.team_id = teamId,
            .rewards = strike({.attacker = &player,
                               .teamId = teamId,
                               .cityId = cityId,
                               .cellId = cellId,
                               .won = won,
                               .replayId = replay})};
}

cs_hegemony_battle_resp resultNormal(Player& player, const cs_hegemony_battle_result& reported) {
    HegemonyMember& member = memberOf(player);
    // A report counts only for the attack under way. Once the exit or the timer has ended that
    // attack, its report is refused here.
    require(member.attack && member.attack->cityId == reported.city_id && member.attack->cellId == reported.cell_id);
    // A copy and not a reference, because endAttack clears the member's attack before the battle
    // is settled.
    const HegemonyAttack attack = *member.attack;
    // The cell gets its own status back first, so that the strike meets a garrison or an
    // occupation and not a cell in battle.
    endAttack(player, attack.cityId, attack.cellId);
    return settle(player, attack.teamId, attack.cityId, attack.cellId, attack.record, reported.result);
}

// Fought out on the server within the one request, with the team's stored line-up. The cell is
// therefore never put into battle, no attack is remembered and no timer is needed.
cs_hegemony_quick_battle_resp quick(Player& player, const cs_hegemony_city_cell_team& at) {
    Fight fight = prepareFight(player, at, lineUpOf(player, at.team_id), Var::hegemony_attack_quick_energy);
    withServerScripts([&] {
        BattleField field;
        // The field starts from the same record that settle uses, so the remains in the result fit
        // the legions of that record.
        field.Initialize(fight.record);
        fight.result = runToEnd(field, [&] { castWhenReady(field); });
    });
    return {.resp = settle(player, at.team_id, at.city_id, at.cell_id, fight.record, fight.result),
            .result = fight.result};
}

// Teams.

void updateLineUp(Player& player, const cs_hegemony_team_update_ba& update) {
    World& world = player.world();
    requireSeason(world);
    cs_hegemony_team& team = teamOf(player, update.team_id);
    // An attack under way blocks changes to all the player's teams, not only to the one that is
    // fighting, since its report is still to be settled against the line-up that it set out with.
    require(team.cell_id == 0 && !memberOf(player).attack, Error::hegemony_update_team_error_battle);
    requireLineUp(player, update.ba);
    const uint16_t season = warOf(world).season;
    for (const uint64_t guid : update.ba.heros) {
        // A guid of 0 is an empty place in the line-up.
        if (guid == 0) continue;
        heroOf(player, guid);
        for (const cs_hegemony_ba& other : player.state.hegemony_bas) {
            // A hero serves in one team a season. Line-ups left from earlier seasons don't hold
            // him back, nor does the one being replaced.
            const bool elsewhere = other.season_id == season && other.team_id != update.team_id;
            require(!elsewhere || std::ranges::count(other.heros, guid) == 0);
        }
    }
    auto& bas = player.state.hegemony_bas;
    // The team's former line-up goes whatever its season, so there is at most one stored for each
    // team.
    std::erase_if(bas, [&](const cs_hegemony_ba& ba) { return ba.team_id == update.team_id; });
    const cs_hegemony_ba stored{.season_id = season, .team_id = update.team_id, .heros = update.ba.heros};
    bas.push_back(stored);
    player.push<Push::hegemony_ba_update>(stored);
    // Follows the storing of the line-up, because briefOf is told only the team's number and not
    // the heroes just sent.
    team.brief = briefOf(player, update.team_id);
    tellTeam(player, update.team_id);
    // A line-up of nothing but zeros clears the team and does not count as building one.
    if (std::ranges::any_of(update.ba.heros, std::identity()))
        countAmassAims(player, E_g_amass_aim_type::hegemony_build_legion_times);
}

std::vector<cs_hegemony_hero> woundedOf(Player& player, const cs_hegemony_team& team) {
    std::vector<cs_hegemony_hero> wounded;
    const HegemonyMember& member = memberOf(player);
    for (const cs_hegemony_hero& hero : team.brief.heros) {
        // Captives are left out, so a cure neither heals them nor charges for them. They are
        // matched by the hero's guid, not by the guid of the capture, which release goes by.
        const bool captive =
            std::ranges::any_of(member.captured, [&](const auto& held) { return held.hero_guid == hero.guid; });
        if (!captive && hero.fp_hp_current < hero.fp_hp_max) wounded.push_back(hero);
    }
    return wounded;
}

// Ends a cure, whether its time ran out or it was paid off. The wounded are worked out again here,
// so a hero taken captive since the cure began is not healed with the team.
void heal(Player& player, uint8_t teamId) {
    cs_hegemony_team& team = teamOf(player, teamId);
    HegemonyMember& member = memberOf(player);
    for (const cs_hegemony_hero& hero : woundedOf(player, team)) {
        // Dropping what is remembered of his wounds is the cure itself; the push then shows him at
        // full health, and the brief is rebuilt below without them.
        member.remain.erase(hero.guid);
        player.push<Push::hegemony_hero_update>(
            {.guid = hero.guid, .fp_hp_current = hero.fp_hp_max, .fp_hp_max = hero.fp_hp_max});
    }
    // The cleared timer lets the team set out again, and keeps a heal still scheduled for this
    // cure from matching.
    team.cure_timer = {};
    team.brief = briefOf(player, teamId);
    tellTeam(player, teamId);
}

void cure(Player& player, const cs_uint8& teamId) {
    requireSeason(player.world());
    cs_hegemony_team& team = teamOf(player, teamId.value);
    team.brief = briefOf(player, teamId.value);
    // A team heals at its base: one that holds a cell is called back first, as one curing may not set out.
    require(team.cell_id == 0, Error::hegemony_update_team_error_battle);
    require(isOver(player, team.cure_timer), Error::hegemony_cure_error_none);
    const std::vector<cs_hegemony_hero> wounded = woundedOf(player, team);
    require(!wounded.empty(), Error::hegemony_cure_error_none);
    // Summed in 64 bits, as the health of several heroes is added before it is scaled down.
    int64_t missing = 0;
    for (const cs_hegemony_hero& hero : wounded) missing += hero.fp_hp_max - hero.fp_hp_current;
    const auto health = static_cast<uint32_t>(static_cast<float>(missing) / 4096.0F);
    const uint32_t per = std::max(1u, hegemonyGlobal(Var::hegemony_cure_per_cereal));
    // Rounded up: a missing sum of 1024000 is 250 after the division by 4096, and at 100 for each
    // cereal that costs 2 and one more for the remaining 50, so 3.
    const uint32_t price = health / per + (health % per != 0 ? 1 : 0);
    // The price in diamonds goes by the number of wounded heroes and not by the depth of their
    // wounds.
    const uint32_t diamonds = timesCount(hegemonyGlobal(Var::hegemony_cure_hero_need_diamond), wounded.size());
    spendEither(player, cereal(price), Goods::resource(E_g_res_type::diamond, diamonds),
                Error::hegemony_cure_error_notenoughres);
    const uint32_t lasts = hegemonyGlobal(Var::hegemony_cure_hero_dur);
    team.cure_timer = player.timer(lasts);
    tellTeam(player, teamId.value);
    // The copy tells this cure from a later one. If it is paid off early and another begins, the
    // old callback finds a different timer and does nothing, instead of ending the new cure ahead
    // of its time.
    const cs_timer begun = team.cure_timer;
    player.after(lasts, [id = teamId.value, begun](Player& self) {
        const cs_timer& now = teamOf(self, id).cure_timer;
        if (now.ts == begun.ts && now.dur == begun.dur) heal(self, id);
    });
}

void finishCure(Player& player, const cs_uint8& teamId) {
    requireSeason(player.world());
    const cs_hegemony_team& team = teamOf(player, teamId.value);
    // Only a running cure can be cut short. The price is the same however much time is left.
    require(!isOver(player, team.cure_timer), Error::hegemony_cure_error_none);
    spend(player, {Goods::resource(E_g_res_type::diamond, hegemonyGlobal(Var::hegemony_cure_finish_need_diamond))},
          Error::hegemony_cure_finish_notenoughres);
    heal(player, teamId.value);
}

// Captives.

/// Lets the captive go: the captor and the owner both hear of it.
void release(World& world, uint64_t guid) {
    // The captor's and the owner's lists each hold the capture under the same guid, and neither
    // leads to the other player, so everyone's lists are searched.
    for (Player* player : world.players()) {
        HegemonyMember& member = memberOf(*player);
        if (std::erase_if(member.captures, [&](const auto& held) { return held.guid == guid; }) != 0)
            player->push<Push::hegemony_capture_delete>({guid});
        if (std::erase_if(member.captured, [&](const auto& held) { return held.guid == guid; }) != 0)
            player->push<Push::hegemony_captured_delete>({guid});
    }
}

const g_hegemony_ransom& ransomOf(const Player& player) {
    const uint8_t level = player.state.player_info.level;
    // Both ends of a level band belong to it: with a band of 30 to 39, a player of level 39 pays
    // its price and one of level 40 needs the next row. The level is that of the player who pays.
    const g_hegemony_ransom* row = g_hegemony_ransom_k.findIf([level](const g_hegemony_ransom& one) {
        return one.player_level_min <= level && level <= one.player_level_max;
    });
    require(row != nullptr);
    return *row;
}

void ransom(Player& player, const cs_ulong& guid) {
    requireSeason(player.world());
    const auto& captured = memberOf(player).captured;
    // Only the hero's owner can ransom him: the guid must be among the captures of the player's
    // own heroes.
    require(std::ranges::any_of(captured, [&](const auto& held) { return held.guid == guid.ul; }),
            Error::hegemony_ransom_error_none);
    const g_hegemony_ransom& price = ransomOf(player);
    spendEither(player, Goods::resource(E_g_res_type::money, price.need_money),
                Goods::resource(E_g_res_type::diamond, price.need_diamond), Error::COMMON_TIPS_not_enough_res);
    release(player.world(), guid.ul);
}

void ransomAll(Player& player) {
    requireSeason(player.world());
    // The guids are gathered first because release erases from the very list that is being read
    // here.
    std::vector<uint64_t> held;
    for (const cs_hegemony_capture& capture : memberOf(player).captured) {
        // Captures whose time has passed are neither charged for nor released by this request.
        if (capture.ts > player.now()) held.push_back(capture.guid);
    }
    require(!held.empty(), Error::hegemony_ransom_error_none);
    const g_hegemony_ransom& price = ransomOf(player);
    const auto count = static_cast<uint32_t>(held.size());
    // The whole sum is paid in one way: three captives at 1000 money need 3000, and a player with
    // 2900 is asked for diamonds for all three.
    spendEither(player, Goods::resource(E_g_res_type::money, price.need_money).times(count),
                Goods::resource(E_g_res_type::diamond, price.need_diamond).times(count),
                Error::COMMON_TIPS_not_enough_res);
    for (const uint64_t guid : held) release(player.world(), guid);
}

void punish(Player& player, const cs_hegemony_punish& order) {
    requireSeason(player.world());
    const auto& captures = memberOf(player).captures;
    // Only the captor may punish: this is the list of heroes that he took, where a ransom looks in
    // the list of those he lost.
    require(std::ranges::any_of(captures, [&](const auto& held) { return held.guid == order.guid; }),
            Error::hegemony_punish_error_none);
    const g_hegemony_punish_type* kind = g_hegemony_punish_type_k.find(order.type);
    require(kind != nullptr);
    spendEither(player, Goods::resource(E_g_res_type::money, kind->need_money),
                Goods::resource(E_g_res_type::diamond, kind->need_diamond), Error::COMMON_TIPS_not_enough_res);
    auto& buffs = memberOf(player).buffs;
    // There is one buff of a type at a time. A new punishment starts its time afresh and does not
    // add to the old: with 1000 seconds left of 3600, it runs for 3600 again.
    std::erase_if(buffs, [&](const cs_hegemony_buff& buff) { return buff.type == order.type; });
    buffs.push_back({.type = order.type, .end_ts = player.now() + kind->buff_dur});
    player.push<Push::hegemony_buff_update>(buffs.back());
    // A slapped captive stays in the cell; a beheaded one is done with, and goes back to his owner.
    if (E_g_hegemony_punish_type{order.type} == E_g_hegemony_punish_type::behead) release(player.world(), order.guid);
}

// Ranks.

/// Pages count from 1; 0 asks for the first as well.
template <class Entry>
std::vector<Entry> pageOf(const std::vector<Entry>& all, uint32_t page) {
    const size_t size = std::max(1u, hegemonyGlobal(Var::hegemony_page_show_max_number));
    // With 10 to a page and 25 entries, page 3 starts at 20 and gives the last 5, while page 4
    // starts at 25, the end, and is empty. The size is at least 1, so a setting of zero still
    // gives pages.
    const size_t first = std::min(all.size(), static_cast<size_t>(page == 0 ? 0 : page - 1) * size);
    return {all.begin() + static_cast<ptrdiff_t>(first),
            all.begin() + static_cast<ptrdiff_t>(std::min(all.size(), first + size))};
}

cs_hegemony_player_rank_list playerRank(Player& player, const cs_uint32_double& asked) {
    World& world = player.world();
    requireSeason(world);
    std::vector<cs_hegemony_player_rank> ranks;
    for (Player* member : world.players()) {
        const uint8_t faction = factionOf(*member);
        // Players without a side are not ranked. A value1 of 0 asks for all sides together, any
        // other for the members of that one.
        if (faction == 0 || (asked.value1 != 0 && faction != asked.value1)) continue;
        const cs_player_id& id = member->state.player_info;
        ranks.push_back({.player_id = id.id,
                         .server_id = id.server_id,
                         .player_name = id.name,
                         .score = warOf(world).scores[id.id],
                         .vip = id.vip,
                         .power = id.power});
    }
    stableSort(ranks, [](const auto& one, const auto& other) {
        // Equal scores go by the lower id, so the order is the same from one request to the next
        // and pages don't overlap while the scores stand.
        return one.score != other.score ? one.score > other.score : one.player_id < other.player_id;
    });
    cs_hegemony_player_rank_list list;
    for (size_t index = 0; index < ranks.size(); ++index) {
        // Places are given over the whole list before a page is cut, so the second page of 10
        // starts at 11.
        ranks[index].rank = static_cast<uint32_t>(index + 1);
        // The player's own place is sent whichever page he asked for. It stays empty when he is
        // not in the list, as when he asks for another side's.
        if (ranks[index].player_id == player.id()) list.player = {ranks[index].rank, ranks[index].score};
    }
    list.list = pageOf(ranks, asked.value2);
    return list;
}

cs_hegemony_faction_rank_list factionRank(Player& player, const cs_uint32_double& asked) {
    World& world = player.world();
    requireSeason(world);
    HegemonyWar& war = warOf(world);
    std::vector<cs_hegemony_faction_rank> ranks;
    std::map<uint8_t, uint32_t> scores;
    for (const auto& [id, faction] : war.factions) {
        cs_hegemony_faction_rank rank{.faction_id = id, .power = faction.power};
        for (const auto& [cityId, city] : war.cities) {
            if (city.record.faction_id != id) continue;
            ++rank.city_num;
            // Cities weigh by their type: one worth 5 and two worth 3 give their side 11. The sum
            // only orders the list and is not sent with it.
            scores[id] += g_hegemony_city_type_k.at(g_hegemony_city_k.at(cityId).type).score;
            // Only cells in the side's own cities are counted, and only those that it holds
            // itself; its occupations in other sides' cities don't add to this number.
            for (const HegemonyCell& cell : city.cells) rank.team_num += cell.record.faction_id == id ? 1 : 0;
        }
        ranks.push_back(rank);
    }
    stableSort(ranks, [&scores](const auto& one, const auto& other) {
        // A side without cities has no sum yet, and the lookup gives it one of zero. Equal sums go
        // by the lower number of the side.
        const uint32_t a = scores[static_cast<uint8_t>(one.faction_id)];
        const uint32_t b = scores[static_cast<uint8_t>(other.faction_id)];
        return a != b ? a > b : one.faction_id < other.faction_id;
    });
    cs_hegemony_faction_rank_list list;
    for (size_t index = 0; index < ranks.size(); ++index) {
        ranks[index].rank = static_cast<uint32_t>(index + 1);
        if (ranks[index].faction_id == factionOf(player)) list.rank = ranks[index].rank;
    }
    list.list = pageOf(ranks, asked.value2);
    (void)asked.value1;
    return list;
}

// The war's own resources, kept in the hegemony's record of the player.

uint32_t& purseOf(Player& player, uint32_t type) {
    cs_hegemony_info& info = player.state.hegemony_info;
    // Any type other than textile falls to cereal. The reference lets the giving and taking below
    // change the player's record in place.
    return E_g_hegemony_res_type{static_cast<uint8_t>(type)} == E_g_hegemony_res_type::textile ? info.textile
                                                                                               : info.cereal;
}

const HeroPlace hegemonyTeams("a hegemony team", [](Player& player, uint64_t hero) {
    // Line-ups of every season count here, so a hero in an old one is still reported as placed,
    // although updateLineUp would let him into a new team.
    return std::ranges::any_of(player.state.hegemony_bas,
                               [&](const cs_hegemony_ba& team) { return std::ranges::count(team.heros, hero) > 0; });
});

const Feature hegemony("hegemony", [](Feature& feature) {
    feature.atStart(start);
    feature.goods(E_g_reward_type::hegemony_res,
                  {.give =
                       [](Player& player, const Goods& goods, cs_rewards& shown) {
                           purseOf(player, goods.id) += goods.count;
                           player.push<Push::hegemony_info_update>(player.state.hegemony_info);
                           shown.hegemony_resources.push_back({static_cast<uint8_t>(goods.id), goods.count});
                       },
                   .held = [](Player& player, uint32_t type) { return purseOf(player, type); },
                   .take =
                       [](Player& player, const Goods& goods) {
                           // Subtracts without a check of its own: the amount must have been
                           // compared with what is held before, or the unsigned count would wrap
                           // round to a huge one.
                           purseOf(player, goods.id) -= goods.count;
                           player.push<Push::hegemony_info_update>(player.state.hegemony_info);
                       }});
    // Season numbers may have moved on while the player was away; his record gets the current one
    // before he logs in, whether or not he has joined a side in it.
    feature.beforeLogin(
        [](Player& player) { player.state.hegemony_info.current_season_id = warOf(player.world()).season; });
    feature.afterLogout(leave);
    // Whether the war is unlocked for the player is asked with each request, and whether a season
    // is open by the handlers themselves. Leaving the map, a city or a battle and reporting a
    // battle don't ask for an open season here, so what was begun can still be ended after it
    // closes.
    feature.serve<Request::hegemony_enter>(enter, E_g_function::hegemony);
    feature.serve<Request::hegemony_exit>(leave, E_g_function::hegemony);
    feature.serve<Request::hegemony_join>(join, E_g_function::hegemony);
    feature.serve<Request::hegemony_rejoin_faction>(rejoin, E_g_function::hegemony);
    feature.serve<Request::hegemony_wage>(wage, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_enter>(enterCity, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_exit>(exitCity, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_pin>(pin, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_garrison>(garrison, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_occupy>(occupy, E_g_function::hegemony);
    feature.serve<Request::hegemony_team_retreat>(retreat, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_attack_normal_prepare>(prepare, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_attack_normal_start>(startNormal, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_attack_normal_exit>(exitNormal, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_attack_normal_result>(resultNormal, E_g_function::hegemony);
    feature.serve<Request::hegemony_city_attack_quick>(quick, E_g_function::hegemony);
    feature.serve<Request::hegemony_team_update_ba>(updateLineUp, E_g_function::hegemony);
    feature.serve<Request::hegemony_team_cure>(cure, E_g_function::hegemony);
    feature.serve<Request::hegemony_team_cure_finish>(finishCure, E_g_function::hegemony);
    feature.serve<Request::hegemony_capture_ransom>(ransom, E_g_function::hegemony);
    feature.serve<Request::hegemony_capture_ransom_ghost>(ransomAll, E_g_function::hegemony);
    feature.serve<Request::hegemony_capture_punish>(punish, E_g_function::hegemony);
    feature.serve<Request::hegemony_player_rank>(playerRank, E_g_function::hegemony);
    feature.serve<Request::hegemony_faction_rank>(factionRank, E_g_function::hegemony);
});

}  // namespace
}  // namespace legions::localserver
