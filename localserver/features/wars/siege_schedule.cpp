// The siege war's days: on each open day the bidding runs from midnight to the hour of the bid, the two sides of each
// city then gather, and the fights begin when the preparation is over. The rival alliance of bots takes part.

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/wars/siege_war.h"
#include "localserver/world/bots.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"
#include "tables/rules/day_times.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Status = cs_alliance_battle_city_status;
using Var = E_g_global_var;

constexpr const char* kSchedule = "alliance war";
constexpr const char* kRivalName = "Summit Guard";
/// The rival bids this much for Westguard on each war day.
constexpr uint8_t kRivalsTarget = 1;
constexpr uint32_t kRivalsBid = 800;
constexpr size_t kRivalsMembers = 8;
/// Between one bot's arrival at a city and the next one's.
constexpr double kBotsJoinEvery = 1;

std::vector<int> openDays() {
    return readWeekDays(TableUtil::GetGlobalVarString(Var::alliance_battle_open)).days;
}

/// The hour at which the bidding closes, and the seconds that the sides have to gather after it.
int bidHour() {
    return static_cast<int>(globalCount(Var::alliance_battle_time_bid));
}

uint32_t prepareSeconds() {
    return globalCount(Var::alliance_battle_dur_prepare);
}

Recurrence fightBegins(const std::vector<int>& days) {
    const int minutes = bidHour() * 60 + static_cast<int>(prepareSeconds() / 60);
    return {minutes / 60 % 24, minutes % 60, days};
}

/// The bots in no alliance, the last of the population first, so that the players' alliances find theirs as before.
std::vector<Player*> freeBotsFromTheEnd(World& world) {
    std::vector<Player*> free;
    for (Player* bot : world.bots())
        if (!allianceOf(*bot)) free.push_back(bot);
    std::ranges::reverse(free);
    return free;
}

void fillTheRival(World& world, ServerAlliance& rival) {
    for (Player* bot : freeBotsFromTheEnd(world)) {
        if (rival.members.size() >= kRivalsMembers) break;
        rival.members.push_back({.playerId = bot->id(), .rank = 3, .offlineTs = world.now() - 3600});
    }
}

/// A city of a war: every side's bids are cleared, its fight is over.
void openCity(World& world, uint8_t id) {
    SiegeWar& war = siegeWarOf(world);
    cs_alliance_battle_city& city = war.cities[id];
    city.status = Status::bid;
    city.off = {};
    city.off_power = city.def_power = 0;
    war.bids[id].clear();
    war.joined[id].clear();
    war.fields.erase(id);
}

void timeToday(World& world) {
    SiegeWar& war = siegeWarOf(world);
    const std::vector<int> days = openDays();
    war.bidStart = lastTime(world, {0, 0, days}, world.now()).value_or(world.now());
    war.prepareStart = nextTime(world, {bidHour(), 0, days}, war.bidStart).value_or(war.bidStart);
    war.fightStart = war.prepareStart + prepareSeconds();
}

void rivalBids(World& world) {
    ServerAlliance& rival = siegeRival(world);
    SiegeWar& war = siegeWarOf(world);
    if (war.cities[kRivalsTarget].def.id == rival.info.guid || rival.info.funds < static_cast<int64_t>(kRivalsBid))
        return;
    changeFunds(world, rival, -static_cast<int64_t>(kRivalsBid));
    war.bids[kRivalsTarget].push_back({.city_id = kRivalsTarget,
                                       .price = kRivalsBid,
                                       .alliance_id = {.id = rival.info.guid, .name = rival.info.name}});
}

void openBidding(World& world) {
    fillTheRival(world, siegeRival(world));
    timeToday(world);
    for (const g_alliance_battle_city& row : g_alliance_battle_city_k) openCity(world, row.id);
    rivalBids(world);
    for (const g_alliance_battle_city& row : g_alliance_battle_city_k) tellSiegeCity(world, row.id);
}

const cs_alliance_battle_bid* topBid(const std::vector<cs_alliance_battle_bid>& bids) {
    const auto top = std::ranges::max_element(bids, {}, &cs_alliance_battle_bid::price);
    return top == bids.end() ? nullptr : &*top;
}

/// The bots of the alliance go to the city one after the other, as far as there is room; one that waits in another
/// city leaves it to follow.
void sendBots(World& world, uint32_t guid, uint8_t cityId) {
    ServerAlliance* alliance = findAlliance(world, guid);
    if (!alliance) return;
    double delay = kBotsJoinEvery;
    for (Player* bot : botsOf(world, *alliance)) {
        const uint32_t id = bot->id();
        world.after(delay, [&world, id, cityId] {
            Player* member = world.findPlayerById(id);
            SiegeWar& war = siegeWarOf(world);
            const auto& joined = war.joined[cityId];
            const bool here = std::ranges::any_of(
                joined, [&](const cs_alliance_battle_team_mb& one) { return one.player_id.id == id; });
            if (!member || here || war.cities[cityId].status != Status::prepare) return;
            if (joined.size() >= 2u * globalCount(Var::alliance_battle_mb_join_num)) return;
            leaveSiege(world, *member);
            joinSiege(world, *member, cityId);
        });
        delay += kBotsJoinEvery;
    }
}

/// The highest bid of each city makes its attacker; the others are paid back. A city without a bid sees no war.
void nameTheSides(World& world) {
    SiegeWar& war = siegeWarOf(world);
    for (auto& [id, city] : war.cities) {
        if (city.status != Status::bid) continue;
        const cs_alliance_battle_bid* top = topBid(war.bids[id]);
        for (const cs_alliance_battle_bid& bid : war.bids[id])
            if (&bid != top)
                if (ServerAlliance* loser = findAlliance(world, bid.alliance_id.id))
                    changeFunds(world, *loser, bid.price);
        city.status = top ? Status::prepare : Status::none;
        if (top) city.off = top->alliance_id;
        tellSiegeCity(world, id);
        if (!top) continue;
        const uint32_t rival = siegeRival(world).info.guid;
        if (city.off.id == rival || city.def.id == rival) sendBots(world, rival, id);
    }
}

void beginFights(World& world) {
    SiegeWar& war = siegeWarOf(world);
    for (auto& [id, city] : war.cities)
        if (city.status == Status::prepare) fightForCity(world, id);
}

/// A server that starts on a war day before its bidding has closed bids at once.
void openIfUnderway(World& world) {
    const std::vector<int> days = openDays();
    const auto dayBegan = lastTime(world, {0, 0, days}, world.now());
    const auto bidCloses = nextTime(world, {bidHour(), 0, days}, world.now());
    if (dayBegan && bidCloses && *bidCloses - *dayBegan < 86400) openBidding(world);
}

void arm(World& world) {
    const std::vector<int> days = openDays();
    Calendar::of(world).add(world, kSchedule,
                            {{"bid", {0, 0, days}, openBidding},
                             {"prepare", {bidHour(), 0, days}, nameTheSides},
                             {"fight", fightBegins(days), beginFights}});
    openIfUnderway(world);
}

const Feature schedule("siege war schedule", [](Feature& feature) { feature.atStart(arm); });

}  // namespace

/// Found by its name once, among the world's seeded alliances; a president who takes it over may rename it.
ServerAlliance& siegeRival(World& world) {
    uint32_t& known = siegeWarOf(world).rivalGuid;
    if (ServerAlliance* rival = findAlliance(world, known)) return *rival;
    const auto& alliances = alliancesOf(world).list;
    const auto named = std::ranges::find_if(alliances, [](const auto& each) { return each->info.name == kRivalName; });
    ServerAlliance& rival =
        named != alliances.end()
            ? **named
            : foundAlliance(world, {.name = kRivalName, .member_max = 30, .level = 8, .funds = 8000});
    known = rival.info.guid;
    return rival;
}

void sendBotsAfter(World& world, const Player& player, uint8_t cityId) {
    if (player.isBot()) return;
    if (const ServerAlliance* alliance = allianceOf(player)) sendBots(world, alliance->info.guid, cityId);
}

}  // namespace legions::localserver
