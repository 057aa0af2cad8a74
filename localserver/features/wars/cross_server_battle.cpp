// The cross-server alliance battle: a weekly season of registering, getting ready and fighting, the registration of
// an alliance, and the field on which it meets an alliance of another server.

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "base/containers/sort.h"
#include "base/math/random.h"
#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/battle_editor/battle_check.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/wars/war_armies.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Status = cs_gab_status;

constexpr const char* kSchedule = "alliance battle";
constexpr uint32_t kSeason = 1;
/// The ids of alliances of other servers, beyond those of this one.
constexpr uint64_t kOtherServers = 2000000;
constexpr uint32_t kEnemyServer = 2;
constexpr const char* kEnemyName = "Storm Lancers";
constexpr size_t kEnemyPlayers = 10;
/// The alliances of other servers in the ranking of those that registered.
constexpr int kRankedOthers = 12;
constexpr uint32_t kGoldGroupPlaces = 8;
constexpr uint8_t kMember = 3;
/// Registering opens on Monday; on Saturday evening the fields get ready, fight for an hour, and wait for next week.
constexpr int kFightDay = 6;

/// How long a round's pairs are known before they fight, and the pause after the longest fight's replay.
constexpr uint32_t kReadySeconds = 30;
constexpr uint32_t kAfterReplay = 3;
constexpr uint8_t kMostRounds = 30;
/// The bots of the alliance follow a player into a city one after the other, a while apart.
constexpr double kBotsJoinEvery = 1;

struct CrossServerBattle {
    Random random{0x6ab};
    cs_gab season{.season_id = kSeason};
    /// The players who look at the competition now, and hear of its status.
    std::set<uint32_t> watching;
    std::set<uint32_t> onTheField;
    /// By the global id of the player's alliance, made when its first member enters it.
    std::map<uint64_t, cs_gab_field> fields;
    /// The line-ups that players set for the battle; the others fight with their standing offensive one.
    std::map<uint32_t, cs_ba> lineUps;
    /// By field and player: the army a fighter took into his city's fights, with what his battles have left it.
    std::map<std::pair<uint64_t, uint32_t>, cs_battle_player_info> armies;
};

CrossServerBattle& battleOf(World& world) {
    return world.data<CrossServerBattle>();
}

void tellStatus(World& world) {
    const CrossServerBattle& battle = battleOf(world);
    for (const uint32_t id : battle.watching)
        if (Player* player = world.findPlayerById(id); player && player->online())
            player->push<Push::GAB_status_update>(battle.season);
}

void beginFights(World& world);

/// Each phase lasts until the next begins.
void enter(World& world, Status status, const Recurrence& next) {
    CrossServerBattle& battle = battleOf(world);
    const uint32_t until = nextTime(world, next, world.now()).value_or(world.now());
    battle.season.status = status;
    battle.season.timer = {.ts = world.now(), .dur = until - world.now()};
    tellStatus(world);
}

const Recurrence registers{0, 0, {1}};
const Recurrence readies{19, 30, {kFightDay}};
const Recurrence fights{20, 0, {kFightDay}};
const Recurrence waits{21, 0, {kFightDay}};

/// The phase of a server that starts in the middle of the week.
void startWhereTheWeekIs(World& world) {
    const uint32_t now = world.now();
    const std::pair<const Recurrence*, Status> phases[] = {
        {&registers, Status::register_}, {&readies, Status::ready}, {&fights, Status::fight}, {&waits, Status::wait}};
    const Recurrence* latest = &registers;
    Status status = Status::register_;
    uint32_t began = 0;
    for (const auto& [when, phase] : phases) {
        const uint32_t last = lastTime(world, *when, now).value_or(0);
        if (last < began) continue;
        latest = when;
        status = phase;
        began = last;
    }
    const Recurrence& next = latest == &registers ? readies
                             : latest == &readies ? fights
                             : latest == &fights  ? waits
                                                  : registers;
    enter(world, status, next);
}

void arm(World& world) {
    Calendar::of(world).add(world, kSchedule,
                            {{"register", registers, [](World& w) { enter(w, Status::register_, readies); }},
                             {"ready", readies, [](World& w) { enter(w, Status::ready, fights); }},
                             {"fight", fights,
                              [](World& w) {
                                  enter(w, Status::fight, waits);
                                  beginFights(w);
                              }},
                             {"wait", waits, [](World& w) { enter(w, Status::wait, registers); }}});
    startWhereTheWeekIs(world);
}

uint64_t globalIdOf(const ServerAlliance& alliance) {
    return alliance.info.guid;
}

cs_global_alliance_brief briefOf(World& world, ServerAlliance& alliance) {
    uint64_t power = 0;
    for (const uint32_t id : alliance.memberIds())
        if (const Player* member = world.findPlayerById(id)) power += member->state.player_info.power;
    return {.guid = globalIdOf(alliance),
            .server_id = 1,
            .name = alliance.info.name,
            .power = power,
            .level = alliance.info.level,
            .local_guid = alliance.info.guid};
}

cs_global_alliance_brief enemyBrief() {
    return {.guid = kOtherServers + 1, .server_id = kEnemyServer, .name = kEnemyName, .power = 900000, .level = 6};
}

cs_gab_field_player fighterOf(const Player& player, uint64_t alliance) {
    return {.guid = player.id(), .alliance_global_guid = alliance, .info = player.state.player_info};
}

/// A fighter as he is told: under his name as it is now, come onto the field before a rename.
cs_gab_field_player toldAs(const World& world, cs_gab_field_player fighter) {
    fighter.info = shownAsNow(world, fighter.info);
    return fighter;
}

/// The players of the other server: made up, each with the legions of a garrison's set.
constexpr uint32_t kEnemyIds = 990000;
constexpr uint16_t kEnemyLegions[] = {27101, 27102, 27103};
const char* const kEnemyNames[] = {"Swift Hawk", "Grey Wolf", "Iron Bear", "Black Kite", "Red Fox",
                                   "Stone Ox",   "Pale Crow", "Sea Eagle", "Wild Boar",  "Snow Lynx"};

std::vector<cs_gab_field_player> enemyPlayers() {
    std::vector<cs_gab_field_player> found;
    for (uint32_t i = 0; i < kEnemyPlayers; ++i) {
        const uint32_t id = kEnemyIds + i;
        found.push_back({.guid = id,
                         .alliance_global_guid = enemyBrief().guid,
                         .info = {.id = id,
                                  .server_id = kEnemyServer,
                                  .name = kEnemyNames[i],
                                  .role_id = 1,
                                  .level = 60,
                                  .power = 60000 - i * 2000}});
    }
    return found;
}

cs_battle_player_info lineUpOf(World& world, const cs_gab_field_player& fighter);

/// A fighter's record tells the health of his line-up as it stands, until he takes it into his city's fights.
cs_gab_field_player atFullHealth(World& world, cs_gab_field_player fighter) {
    fighter.max_hp = fighter.current_hp = fullHealth(lineUpOf(world, fighter));
    return fighter;
}

cs_gab_field fieldFor(World& world, ServerAlliance& ours) {
    const uint64_t us = globalIdOf(ours);
    const uint64_t them = enemyBrief().guid;
    cs_gab_field field{.self_alliance_guid = us, .enemy_alliance_guid = them};
    field.alliances = {briefOf(world, ours), enemyBrief()};
    for (const uint32_t id : ours.memberIds())
        if (const Player* member = world.findPlayerById(id))
            field.players.push_back(atFullHealth(world, fighterOf(*member, us)));
    for (const cs_gab_field_player& enemy : enemyPlayers()) field.players.push_back(atFullHealth(world, enemy));
    for (const g_global_alliance_battle_city& row : g_global_alliance_battle_city_k)
        field.cities.push_back({.id = row.id,
                                .status = cs_gab_city_status::wait,
                                .alliance_players = {{.global_alliance_guid = us}, {.global_alliance_guid = them}}});
    return field;
}

void enterCompetition(Player& player) {
    battleOf(player.world()).watching.insert(player.id());
    player.push<Push::GAB_init>(battleOf(player.world()).season);
}

void quitCompetition(Player& player) {
    battleOf(player.world()).watching.erase(player.id());
}

void registerAlliance(Player& player) {
    World& world = player.world();
    require(battleOf(world).season.status == Status::register_, cs_error::COMMON_TIPS_invalid_request);
    ServerAlliance& alliance = requireAlliance(player);
    const AllianceMembership* own = alliance.membership(player.id());
    require(own && own->rank < kMember, cs_error::alliance_rank_low);
    require(!alliance.info.is_registered_battle, cs_error::COMMON_TIPS_invalid_request);
    alliance.info.is_registered_battle = true;
    pushToMembers<Push::alliance_register_global_battle_update>(world, alliance, cs_bool{.b = true});
}

void tellTheField(World& world, const cs_gab_field& field, const std::function<void(Player&)>& tell);

/// A member who joined the alliance after its field was made comes onto it when he first enters; those who look at
/// the field are told.
void comeOntoTheField(World& world, cs_gab_field& field, const Player& player) {
    if (std::ranges::find(field.players, player.id(), &cs_gab_field_player::guid) != field.players.end()) return;
    const cs_gab_field_player& newcomer =
        field.players.emplace_back(atFullHealth(world, fighterOf(player, field.self_alliance_guid)));
    tellTheField(world, field, [&](Player& each) {
        if (&each != &player) each.push<Push::GAB_field_new_player>(newcomer);
    });
}

/// The field as it is told: the alliances of this server and their fighters under the names they bear now.
cs_gab_field toldAs(World& world, cs_gab_field field) {
    for (cs_global_alliance_brief& brief : field.alliances)
        if (brief.local_guid != 0)
            brief.name = namedAsNow(world, {static_cast<uint32_t>(brief.local_guid), brief.name}).name;
    for (cs_gab_field_player& fighter : field.players) fighter = toldAs(world, std::move(fighter));
    return field;
}

void enterField(Player& player) {
    World& world = player.world();
    ServerAlliance& alliance = requireAlliance(player);
    require(alliance.info.is_registered_battle, cs_error::COMMON_TIPS_invalid_request);
    const Status status = battleOf(world).season.status;
    require(status == Status::ready || status == Status::fight, cs_error::COMMON_TIPS_invalid_request);
    CrossServerBattle& battle = battleOf(world);
    battle.onTheField.insert(player.id());
    auto [field, made] = battle.fields.try_emplace(globalIdOf(alliance));
    if (made)
        field->second = fieldFor(world, alliance);
    else
        comeOntoTheField(world, field->second, player);
    player.push<Push::GAB_field_init>(toldAs(world, field->second));
}

void quitField(Player& player) {
    battleOf(player.world()).onTheField.erase(player.id());
}

cs_gab_field& fieldOf(Player& player) {
    ServerAlliance& alliance = requireAlliance(player);
    auto& fields = battleOf(player.world()).fields;
    const auto found = fields.find(globalIdOf(alliance));
    require(found != fields.end() && battleOf(player.world()).onTheField.contains(player.id()),
            cs_error::COMMON_TIPS_invalid_request);
    return found->second;
}

/// What `found` points at, or null at the end of its range: the look-ups below give a pointer, so that what their
/// checks refuse is never read past the end.
template <class Range>
auto* foundIn(Range& range, std::ranges::iterator_t<Range> found) {
    return found == std::ranges::end(range) ? nullptr : &*found;
}

cs_gab_field_player& fighterIn(cs_gab_field& field, uint32_t playerId) {
    cs_gab_field_player* const fighter =
        foundIn(field.players, std::ranges::find(field.players, playerId, &cs_gab_field_player::guid));
    require(fighter != nullptr, cs_error::COMMON_TIPS_invalid_request);
    return *fighter;
}

std::vector<uint32_t>& sideIn(cs_gab_city& city, uint64_t alliance) {
    cs_gab_city_alliance_players* const side = foundIn(
        city.alliance_players,
        std::ranges::find(city.alliance_players, alliance, &cs_gab_city_alliance_players::global_alliance_guid));
    require(side != nullptr, cs_error::COMMON_TIPS_invalid_request);
    return side->players;
}

cs_gab_city* cityIn(cs_gab_field& field, uint8_t id);

/// Those of the alliance who look at its field now.
void tellTheField(World& world, const cs_gab_field& field, const std::function<void(Player&)>& tell) {
    for (const uint32_t id : battleOf(world).onTheField)
        if (Player* player = world.findPlayerById(id); player && player->online()) {
            const auto known = std::ranges::find(field.players, id, &cs_gab_field_player::guid);
            if (known != field.players.end() && known->alliance_global_guid == field.self_alliance_guid) tell(*player);
        }
}

/// Moves a fighter of the alliance into a city (`to`), or out of his (0), and tells those who look at the field.
void placeFighter(World& world, cs_gab_field& field, uint32_t id, uint8_t to) {
    cs_gab_field_player& fighter = fighterIn(field, id);
    const uint8_t from = fighter.city_id;
    const uint8_t city = to != 0 ? to : from;
    cs_gab_city* const found = cityIn(field, city);
    require(found != nullptr, cs_error::COMMON_TIPS_invalid_request);
    require(found->status == cs_gab_city_status::wait, cs_error::COMMON_TIPS_invalid_request);
    std::vector<uint32_t>& side = sideIn(*found, field.self_alliance_guid);
    if (to != 0) {
        require(from == 0, cs_error::COMMON_TIPS_invalid_request);
        require(side.size() < g_global_alliance_battle_city_k.at(to).people_limit,
                cs_error::alliance_battle_mb_num_max);
        side.push_back(id);
    } else {
        std::erase(side, id);
    }
    fighter.city_id = to;
    const cs_uint32_double move{.value1 = id, .value2 = city};
    const cs_gab_field_player record = toldAs(world, fighter);
    // The fighter's own record first, so that his city is known when the city tells of him.
    tellTheField(world, field, [&](Player& each) {
        each.push<Push::GAB_field_player_update>(record);
        to != 0 ? each.push<Push::GAB_player_join_city>(move) : each.push<Push::GAB_player_quit_city>(move);
    });
}

/// Whether a fighter of the alliance could go into the city now.
bool hasRoomFor(const cs_gab_field& field, uint32_t id, uint8_t cityId) {
    const auto fighter = std::ranges::find(field.players, id, &cs_gab_field_player::guid);
    const auto city = std::ranges::find(field.cities, cityId, &cs_gab_city::id);
    if (fighter == field.players.end() || fighter->city_id != 0) return false;
    if (city == field.cities.end() || city->status != cs_gab_city_status::wait) return false;
    for (const cs_gab_city_alliance_players& side : city->alliance_players)
        if (side.global_alliance_guid == field.self_alliance_guid)
            return side.players.size() < g_global_alliance_battle_city_k.at(cityId).people_limit;
    return false;
}

/// The alliance's bots follow a player into his city, one a second, as far as there is room.
void botsFollow(World& world, uint64_t fieldId, uint8_t cityId) {
    std::vector<uint32_t> bots;
    for (const cs_gab_field_player& fighter : battleOf(world).fields[fieldId].players)
        if (const Player* member = world.findPlayerById(fighter.guid); member && member->isBot())
            bots.push_back(fighter.guid);
    double delay = kBotsJoinEvery;
    for (const uint32_t id : bots) {
        world.after(delay, [&world, fieldId, cityId, id] {
            auto& fields = battleOf(world).fields;
            const auto field = fields.find(fieldId);
            if (field != fields.end() && hasRoomFor(field->second, id, cityId))
                placeFighter(world, field->second, id, cityId);
        });
        delay += kBotsJoinEvery;
    }
}

/// A player comes before the bots: in a city that bots have filled, the last of them to come leaves for him.
void makeRoomFor(World& world, cs_gab_field& field, uint8_t cityId) {
    const auto city = std::ranges::find(field.cities, cityId, &cs_gab_city::id);
    if (city == field.cities.end() || city->status != cs_gab_city_status::wait) return;
    const std::vector<uint32_t>& side = sideIn(*city, field.self_alliance_guid);
    if (side.size() < g_global_alliance_battle_city_k.at(cityId).people_limit) return;
    const auto bot = std::ranges::find_if(side.rbegin(), side.rend(), [&](uint32_t id) {
        const Player* member = world.findPlayerById(id);
        return member && member->isBot();
    });
    if (bot != side.rend()) placeFighter(world, field, *bot, 0);
}

void joinCity(Player& player, const cs_uint8& city) {
    require(city.value != 0, cs_error::COMMON_TIPS_invalid_request);
    cs_gab_field& field = fieldOf(player);
    if (!player.isBot() && fighterIn(field, player.id()).city_id == 0) makeRoomFor(player.world(), field, city.value);
    placeFighter(player.world(), field, player.id(), city.value);
    if (!player.isBot()) botsFollow(player.world(), globalIdOf(requireAlliance(player)), city.value);
}

void quitCity(Player& player) {
    placeFighter(player.world(), fieldOf(player), player.id(), 0);
}

/// An inspiration for a teammate in a city whose round is about to be fought; it costs diamonds.
void inspire(Player& player, const cs_uint32& target) {
    World& world = player.world();
    require(battleOf(world).season.status == Status::fight, cs_error::COMMON_TIPS_invalid_request);
    cs_gab_field& field = fieldOf(player);
    cs_gab_field_player& self = fighterIn(field, player.id());
    cs_gab_field_player& teammate = fighterIn(field, target.value);
    require(teammate.alliance_global_guid == field.self_alliance_guid, cs_error::COMMON_TIPS_invalid_request);
    const cs_gab_city* city = cityIn(field, self.city_id);
    require(city && city->status == cs_gab_city_status::ready, cs_error::COMMON_TIPS_invalid_request);
    require(self.inspire_times < (globalCount(E_g_global_var::gab_max_times) & 0xff),
            cs_error::COMMON_TIPS_invalid_request);
    spend(player, {Goods::resource(E_g_res_type::diamond, globalCount(E_g_global_var::gab_inspire_consume))});
    ++self.inspire_times;
    ++teammate.buff;
    tellTheField(world, field, [&](Player& each) {
        each.push<Push::GAB_field_player_update>(toldAs(world, self));
        if (&teammate != &self) each.push<Push::GAB_field_player_update>(toldAs(world, teammate));
    });
}

/// The season's score and wins of the two sides of an alliance's field: the worth of each city a side won.
void countTheField(World& world, cs_global_alliance_brief& ours, cs_global_alliance_brief& theirs) {
    const auto field = battleOf(world).fields.find(ours.guid);
    if (field == battleOf(world).fields.end()) return;
    for (const cs_gab_city& city : field->second.cities) {
        cs_global_alliance_brief* winner = city.win_alliance_guid == ours.guid     ? &ours
                                           : city.win_alliance_guid == theirs.guid ? &theirs
                                                                                   : nullptr;
        if (!winner) continue;
        winner->score = cappedSum(winner->score, g_global_alliance_battle_city_k.at(city.id).score);
        ++winner->win;
    }
}

cs_gab_rank_list ranksOf(Player& player) {
    cs_gab_rank_list list;
    std::vector<cs_global_alliance_brief> briefs{enemyBrief()};
    for (int i = 0; i < kRankedOthers; ++i)
        briefs.push_back({.guid = kOtherServers + 10 + static_cast<uint64_t>(i),
                          .server_id = static_cast<uint32_t>(3 + i),
                          .name = "Alliance of server " + std::to_string(3 + i),
                          .power = 800000 - static_cast<uint64_t>(i) * 40000,
                          .level = 5,
                          .win = static_cast<uint8_t>(4 - i / 3),
                          .score = static_cast<uint32_t>(20 - i)});
    ServerAlliance* alliance = allianceOf(player);
    if (alliance && alliance->info.is_registered_battle) {
        briefs.push_back(briefOf(player.world(), *alliance));
        countTheField(player.world(), briefs.back(), briefs.front());
        list.self_global_guid = globalIdOf(*alliance);
    }
    stableSort(briefs, [](const auto& a, const auto& b) { return a.power > b.power; });
    for (size_t i = 0; i < briefs.size(); ++i) list.ranks.push_back({.rank = uint32_t(i + 1), .brief = briefs[i]});
    return list;
}

/// The first eight of the ranking play in the gold group, the rest in the silver.
cs_global_alliance_info infoOf(const cs_gab_rank& entry) {
    const cs_global_alliance_brief& brief = entry.brief;
    return {.guid = brief.guid,
            .server_id = brief.server_id,
            .name = brief.name,
            .power = brief.power,
            .level = brief.level,
            .win = brief.win,
            .group_ = static_cast<uint8_t>(entry.rank <= kGoldGroupPlaces ? 1 : 2),
            .score = brief.score,
            .rank = static_cast<uint8_t>(entry.rank)};
}

/// The alliance meets the enemy once it has registered; before, it has no match.
cs_match_info matchesOf(Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    if (!alliance || !alliance->info.is_registered_battle) return {};
    const cs_gab_rank_list list = ranksOf(player);
    const auto entryOf = [&](uint64_t guid) {
        return *std::ranges::find_if(list.ranks, [guid](const cs_gab_rank& entry) { return entry.brief.guid == guid; });
    };
    return {.alliance1 = infoOf(entryOf(globalIdOf(*alliance))), .alliance2 = infoOf(entryOf(enemyBrief().guid))};
}

// The rounds of a city: the standing members of both sides are paired in order, a while is left to inspire them, and
// then they fight with the battle's own simulation; a winner goes on with what his line-up has left, a loser is out.

bool standing(const cs_gab_field_player& fighter) {
    return fighter.city_id != 0 && fighter.current_hp > 0 &&
           fighter.win_times < globalCount(E_g_global_var::alliance_battle_win_times_max);
}

std::vector<cs_gab_field_player*> standingIn(cs_gab_field& field, const cs_gab_city& city, uint64_t alliance) {
    std::vector<cs_gab_field_player*> found;
    for (const cs_gab_city_alliance_players& side : city.alliance_players) {
        if (side.global_alliance_guid != alliance) continue;
        for (const uint32_t id : side.players)
            if (auto each = std::ranges::find(field.players, id, &cs_gab_field_player::guid);
                each != field.players.end() && standing(*each))
                found.push_back(&*each);
    }
    return found;
}

/// A line-up of the player's own heroes, with one at least, to fight the battle with.
void setLineUp(Player& player, const cs_ba& lineUp) {
    requireLineUp(player, lineUp);
    battleOf(player.world()).lineUps[player.id()] = lineUp;
}

cs_battle_player_info lineUpOf(World& world, const cs_gab_field_player& fighter) {
    const Player* player = world.findPlayerById(fighter.guid);
    if (!player) {
        cs_battle_player_info army = makeNpcArmy(kEnemyLegions[fighter.guid % std::size(kEnemyLegions)]);
        army.player_id = fighter.guid;
        army.name = fighter.info.name;
        return army;
    }
    const auto& set = battleOf(world).lineUps;
    const auto own = set.find(fighter.guid);
    const cs_ba lineUp = own != set.end() ? own->second : offensiveLineUp(*player);
    // Nobody to send: an army of none, which has fallen before it fights.
    if (std::ranges::none_of(lineUp.heros, [](uint64_t hero) { return hero != 0; })) return {};
    return armyOf(*player, lineUp);
}

/// The fighter takes his line-up into his city's fights; his record tells its health from then on.
void takeArmy(World& world, uint64_t fieldId, cs_gab_field_player& fighter) {
    auto [army, taken] = battleOf(world).armies.try_emplace({fieldId, fighter.guid});
    if (!taken) return;
    army->second = lineUpOf(world, fighter);
    fighter.max_hp = fullHealth(army->second);
    fighter.current_hp = healthLeft(army->second);
}

cs_battle_player_info& armyIn(World& world, uint64_t fieldId, cs_gab_field_player& fighter) {
    takeArmy(world, fieldId, fighter);
    return battleOf(world).armies[{fieldId, fighter.guid}];
}

/// What the battle left of the fighter's army; a winner always has something left, a loser nothing.
void takeWhatIsLeft(cs_gab_field_player& fighter, cs_battle_player_info& army,
                    const std::vector<cs_battle_legion_remainInfo>& remaining, bool won) {
    carryOver(army.legions, remaining);
    fighter.current_hp = won ? std::max<uint64_t>(1, healthLeft(army)) : 0;
}

cs_gab_fight_data fight(World& world, uint64_t fieldId, cs_gab_field_player& ours, cs_gab_field_player& theirs) {
    const auto battleId = static_cast<uint16_t>(globalCount(E_g_global_var::ava_battle_id));
    cs_battle_player_info& ourArmy = armyIn(world, fieldId, ours);
    cs_battle_player_info& theirArmy = armyIn(world, fieldId, theirs);
    cs_gab_fight_data data{.battle_field =
                               makeBattleRecord(E_g_battle_type::ava, g_battle_k.at(battleId).map,
                                                standingPart(shownAsNow(world, ourArmy)),
                                                standingPart(shownAsNow(world, theirArmy)), battleOf(world).random)};
    data.battle_field.needColectEvents = true;
    data.battle_field.data_collection_type = static_cast<uint8_t>(E_g_battle_data_collect_type::juezhan);
    withServerScripts([&] {
        BattleField field;
        field.Initialize(data.battle_field);
        data.result = runToEnd(field);
    });
    const bool oursWon = data.result.type == cs_battle_result_type::off_win;
    takeWhatIsLeft(ours, ourArmy, data.result.remainInfo_off, oursWon);
    takeWhatIsLeft(theirs, theirArmy, data.result.remainInfo_def, !oursWon);
    ++(oursWon ? ours : theirs).win_times;
    return data;
}

cs_gab_city* cityIn(cs_gab_field& field, uint8_t id) {
    return foundIn(field.cities, std::ranges::find(field.cities, id, &cs_gab_city::id));
}

void tellPlayers(World& world, const cs_gab_field& field) {
    tellTheField(world, field, [&](Player& each) {
        for (const cs_gab_field_player& fighter : field.players)
            each.push<Push::GAB_field_player_update>(toldAs(world, fighter));
    });
}

void endCity(World& world, cs_gab_field& field, cs_gab_city& city) {
    const bool oursStand = !standingIn(field, city, field.self_alliance_guid).empty();
    const bool theirsStand = !standingIn(field, city, field.enemy_alliance_guid).empty();
    city.status = cs_gab_city_status::end;
    city.win_alliance_guid = oursStand == theirsStand ? 0
                             : oursStand              ? field.self_alliance_guid
                                                      : field.enemy_alliance_guid;
    const cs_ulong_double result{.value1 = city.id, .value2 = city.win_alliance_guid};
    tellTheField(world, field, [&](Player& each) { each.push<Push::GAB_city_battle_result>(result); });
}

void nextRound(World& world, uint64_t fieldId, uint8_t cityId);

/// The records of a pair's fighters, with their wins and health after the fight, come as its replay reaches the fight's
/// end, a frame before it: the window tells the end from them the moment it shows it, and counts who still stands.
void tellTheEnd(World& world, cs_gab_field& field, uint64_t fieldId, const cs_gab_city_match& match,
                const cs_gab_fight_data& fought) {
    const double frame = 1.0 / std::max(1u, globalCount(E_g_global_var::ava_replay_speed));
    const double seconds = std::max(0, fought.result.frame_count - 1) * frame;
    const std::vector<cs_gab_field_player> records{fighterIn(field, match.player1), fighterIn(field, match.player2)};
    world.after(seconds, [&world, fieldId, records] {
        const auto& fields = battleOf(world).fields;
        const auto found = fields.find(fieldId);
        if (found == fields.end()) return;
        tellTheField(world, found->second, [&](Player& each) {
            for (const cs_gab_field_player& record : records)
                each.push<Push::GAB_field_player_update>(toldAs(world, record));
        });
    });
}

void fightRound(World& world, uint64_t fieldId, uint8_t cityId) {
    auto& fields = battleOf(world).fields;
    if (!fields.contains(fieldId)) return;
    cs_gab_field& field = fields[fieldId];
    cs_gab_city* city = cityIn(field, cityId);
    if (!city) return;
    cs_gab_field_fight_data fought{.city_id = cityId};
    uint16_t longest = 0;
    for (const cs_gab_city_match& match : city->matches) {
        cs_gab_field_player& ours = fighterIn(field, match.player1);
        cs_gab_field_player& theirs = fighterIn(field, match.player2);
        fought.fight_data.push_back(fight(world, fieldId, ours, theirs));
        longest = std::max(longest, fought.fight_data.back().result.frame_count);
    }
    const uint32_t replay = longest / std::max(1u, globalCount(E_g_global_var::ava_replay_speed)) + 1 + kAfterReplay;
    fought.timer = {.ts = world.now(), .dur = replay};
    city->status = cs_gab_city_status::fight;
    city->fight_data = fought.fight_data;
    tellTheField(world, field, [&](Player& each) { each.push<Push::GAB_field_begin_fight>(fought); });
    for (size_t i = 0; i < city->matches.size(); ++i)
        tellTheEnd(world, field, fieldId, city->matches[i], fought.fight_data[i]);
    world.after(replay, [&world, fieldId, cityId] {
        if (battleOf(world).fields.contains(fieldId)) nextRound(world, fieldId, cityId);
    });
}

/// Each round gives the members of the city their inspirations anew: the limit holds for one round, as the fighting
/// window tells it.
void freshCheers(World& world, cs_gab_field& field, const cs_gab_city& city) {
    std::vector<cs_gab_field_player> renewed;
    for (const cs_gab_city_alliance_players& side : city.alliance_players) {
        for (const uint32_t id : side.players) {
            cs_gab_field_player& fighter = fighterIn(field, id);
            if (std::exchange(fighter.inspire_times, 0) != 0) renewed.push_back(fighter);
        }
    }
    tellTheField(world, field, [&](Player& each) {
        for (const cs_gab_field_player& record : renewed)
            each.push<Push::GAB_field_player_update>(toldAs(world, record));
    });
}

void nextRound(World& world, uint64_t fieldId, uint8_t cityId) {
    cs_gab_field& field = battleOf(world).fields[fieldId];
    cs_gab_city* city = cityIn(field, cityId);
    if (!city) return;
    const std::vector<cs_gab_field_player*> ours = standingIn(field, *city, field.self_alliance_guid);
    const std::vector<cs_gab_field_player*> theirs = standingIn(field, *city, field.enemy_alliance_guid);
    if (ours.empty() || theirs.empty() || city->round >= kMostRounds) return endCity(world, field, *city);
    cs_gab_field_round round{.round = static_cast<uint8_t>(city->round + 1),
                             .city_id = cityId,
                             .alliance_players = city->alliance_players,
                             .timer = {.ts = world.now(), .dur = kReadySeconds}};
    for (size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i)
        round.matches.push_back({.player1 = ours[i]->guid, .player2 = theirs[i]->guid});
    city->round = round.round;
    city->matches = round.matches;
    city->status = cs_gab_city_status::ready;
    city->timer = round.timer;
    tellTheField(world, field, [&](Player& each) { each.push<Push::GAB_field_new_round>(round); });
    freshCheers(world, field, *city);
    world.after(kReadySeconds, [&world, fieldId, cityId] { fightRound(world, fieldId, cityId); });
}

/// The enemy sends its players to every city the player's alliance joined, as far as there is room.
void enemyJoins(cs_gab_field& field, cs_gab_city& city) {
    std::vector<uint32_t>& side = sideIn(city, field.enemy_alliance_guid);
    const size_t room = g_global_alliance_battle_city_k.at(city.id).people_limit;
    for (cs_gab_field_player& fighter : field.players) {
        if (side.size() >= room || sideIn(city, field.self_alliance_guid).empty()) break;
        if (fighter.alliance_global_guid != field.enemy_alliance_guid || fighter.city_id != 0) continue;
        fighter.city_id = city.id;
        side.push_back(fighter.guid);
    }
}

/// The fighters of both sides in the city take their armies into its fights.
void armCity(World& world, uint64_t fieldId, cs_gab_field& field, const cs_gab_city& city) {
    for (const cs_gab_city_alliance_players& side : city.alliance_players)
        for (const uint32_t id : side.players) takeArmy(world, fieldId, fighterIn(field, id));
}

void beginFights(World& world) {
    for (auto& [id, field] : battleOf(world).fields) {
        for (cs_gab_city& city : field.cities) {
            enemyJoins(field, city);
            armCity(world, id, field, city);
        }
        tellPlayers(world, field);
        for (const cs_gab_city& city : field.cities) nextRound(world, id, city.id);
    }
}

/// One who leaves his alliance leaves its field: he no longer looks at it, goes out of a city that still gathers, and
/// is no longer among its fighters. In a city whose rounds have begun he fights no further round, while the fight
/// drawn for him ends as it was drawn.
void leaveFieldOnParting(World& world, ServerAlliance& alliance, uint32_t playerId) {
    CrossServerBattle& battle = battleOf(world);
    battle.onTheField.erase(playerId);
    const uint64_t fieldId = globalIdOf(alliance);
    const auto found = battle.fields.find(fieldId);
    if (found == battle.fields.end()) return;
    cs_gab_field& field = found->second;
    const auto fighter = std::ranges::find(field.players, playerId, &cs_gab_field_player::guid);
    if (fighter == field.players.end()) return;
    if (const uint8_t cityId = fighter->city_id; cityId != 0) {
        cs_gab_city* city = cityIn(field, cityId);
        if (city && city->status == cs_gab_city_status::wait) {
            placeFighter(world, field, playerId, 0);
        } else {
            if (city) std::erase(sideIn(*city, field.self_alliance_guid), playerId);
            return;
        }
    }
    std::erase_if(field.players, [&](const cs_gab_field_player& one) { return one.guid == playerId; });
    battle.armies.erase({fieldId, playerId});
}
const AllianceParting fieldParting(leaveFieldOnParting);

/// The alliance's place in the ranking of those that registered; 0 for one that did not.
cs_uint8 rankOf(Player& player) {
    const cs_gab_rank_list list = ranksOf(player);
    for (const cs_gab_rank& entry : list.ranks)
        if (list.self_global_guid != 0 && entry.brief.guid == list.self_global_guid)
            return {static_cast<uint8_t>(entry.rank)};
    return {0};
}

/// The line-up set for the field lets a hero go: the fight takes those who are left, or the standing attack.
const HeroPlace fieldLineUp(
    "the cross-server field's line-up",
    [](Player& player, uint64_t hero) {
        const auto& set = battleOf(player.world()).lineUps;
        const auto own = set.find(player.id());
        return own != set.end() && std::ranges::count(own->second.heros, hero) > 0;
    },
    [](Player& player, uint64_t hero) {
        std::ranges::replace(battleOf(player.world()).lineUps.at(player.id()).heros, hero, uint64_t{0});
    });

const Feature feature("cross-server battle", [](Feature& f) {
    f.atStart(arm);
    f.serve<Request::enter_gab>(enterCompetition);
    f.serve<Request::quit_gab>(quitCompetition);
    f.serve<Request::register_gab>(registerAlliance);
    f.serve<Request::enter_gab_field>(enterField);
    f.serve<Request::quit_gab_field>(quitField);
    f.serve<Request::get_gab_matches>(matchesOf);
    f.serve<Request::get_gab_ranks>(ranksOf);
    f.serve<Request::gab_join_city>(joinCity);
    f.serve<Request::gab_quit_city>(quitCity);
    f.serve<Request::set_gab_battle_array>(setLineUp);
    f.serve<Request::inspire_player>(inspire);
    f.serve<Request::alliance_battle_rank>(rankOf);
});

}  // namespace
}  // namespace legions::localserver
