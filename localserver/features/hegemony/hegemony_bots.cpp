// The bots of the hegemony war: each joins a side when a season opens, keeps a garrison in its side's cities, and
// every little while occupies a free cell of a neighbouring city or attacks one held by another side, a player's
// first, so that a player always meets them. Now and then a bot that has won a cell cries it on the war's channel.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/social/chat.h"
#include "localserver/world/bots.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Status = E_g_hegemony_city_cell_status;
using Var = E_g_global_var;

constexpr double kActSeconds = 20;
/// The team that a bot keeps in garrison, and the one it attacks with.
constexpr uint8_t kHomeTeam = 1;
constexpr uint8_t kFieldTeam = 2;
/// One time in so many, a bot attacks a cell of another bot's.
constexpr int kBotRivalry = 3;
constexpr int kWinPercent = 50;
/// What a lost defence costs each of its heroes, in hundredths of his health.
constexpr int kDefenceWound = 40;
/// The bots leave so many cells of a city free, so that a player always finds room.
constexpr size_t kLeftFree = 2;
/// One time in so many, a bot with nothing to attack occupies a cell abroad.
constexpr int kOccupyChance = 3;
/// One won attack in so many is cried on the war's channel.
constexpr int kCryChance = 4;
constexpr std::array kCries = {"The cell is ours, hold it!", "Forward, for our banner!", "Their garrison breaks!",
                               "Send the reserves to the border."};

/// The draws of the cries, apart from the bots' own so that they change none of their moves.
struct WarCries {
    Random random{2903};
};

struct Place {
    uint8_t cityId = 0;
    uint8_t cellId = 0;
};

bool isHeld(const HegemonyCell& cell) {
    return cell.record.status == idOf(Status::garrison) || cell.record.status == idOf(Status::occupy);
}

/// The free cells of the cities that `wanted` accepts, but the last few of each.
std::vector<Place> freeCells(World& world, const std::function<bool(const HegemonyCityData&)>& wanted) {
    std::vector<Place> places;
    for (const auto& [id, city] : warOf(world).cities) {
        if (!wanted(city)) continue;
        std::vector<Place> free;
        for (const HegemonyCell& cell : city.cells) {
            if (!isBoss(id, cell.record.cell_id) && cell.record.status == idOf(Status::none))
                free.push_back({id, cell.record.cell_id});
        }
        if (free.size() > kLeftFree) places.insert(places.end(), free.begin(), free.end() - kLeftFree);
    }
    return places;
}

std::optional<Place> drawn(Player& bot, const std::vector<Place>& places) {
    if (places.empty()) return std::nullopt;
    return places[static_cast<size_t>(botOf(bot).random.range(0, static_cast<int>(places.size())))];
}

void garrisonAtHome(Player& bot) {
    const uint8_t faction = factionOf(bot);
    const auto place = drawn(
        bot, freeCells(bot.world(), [&](const HegemonyCityData& city) { return city.record.faction_id == faction; }));
    if (place) {
        holdCell(bot, kHomeTeam, place->cityId, place->cellId, Status::garrison,
                 g_hegemony_garrison_k.at(E_g_hegemony_garrison::longtime).dur_seconds);
    }
}

void occupyAbroad(Player& bot) {
    World& world = bot.world();
    const uint8_t faction = factionOf(bot);
    const auto place = drawn(bot, freeCells(world, [&](const HegemonyCityData& city) {
                                 return city.record.faction_id != faction && bordersOn(world, city.record.id, faction);
                             }));
    if (place) {
        holdCell(bot, kFieldTeam, place->cityId, place->cellId, Status::occupy,
                 hegemonyGlobal(Var::hegemony_occupy_dur));
    }
}

/// A held, unprotected cell of another side in a city next to the bot's side: a player's when there is one.
std::optional<Place> target(Player& bot) {
    World& world = bot.world();
    const uint8_t faction = factionOf(bot);
    std::vector<Place> players;
    std::vector<Place> bots;
    for (const auto& [id, city] : warOf(world).cities) {
        if (!bordersOn(world, id, faction)) continue;
        for (const HegemonyCell& cell : city.cells) {
            if (!isHeld(cell) || cell.record.is_protect || cell.record.faction_id == faction) continue;
            if (isBoss(id, cell.record.cell_id)) continue;
            const Player* holder = world.findPlayerById(cell.record.player.id);
            (holder && !holder->isBot() ? players : bots).push_back({id, cell.record.cell_id});
        }
    }
    if (!players.empty()) return drawn(bot, players);
    if (botOf(bot).random.range(0, kBotRivalry) != 0) return std::nullopt;
    return drawn(bot, bots);
}

void attack(Player& bot, const Place& place) {
    World& world = bot.world();
    const HegemonyCell& cell = cellOf(world, place.cityId, place.cellId);
    const bool won = botOf(bot).random.range(0, 100) < kWinPercent;
    Player* defender = world.findPlayerById(cell.record.player.id);
    if (won && defender) wound(*defender, cell.teamId, kDefenceWound);
    strike({.attacker = &bot, .teamId = kFieldTeam, .cityId = place.cityId, .cellId = place.cellId, .won = won});
    Random& random = world.data<WarCries>().random;
    if (won && random.range(0, kCryChance) == 0)
        sayOnHegemony(bot, kCries[static_cast<size_t>(random.range(0, static_cast<int>(kCries.size())))]);
}

/// The map stands still while no player looks at it, so that a long move of the clock costs nothing.
bool isWatched(const HegemonyWar& war) {
    return war.botsAct && !war.present.empty();
}

void act(Player& bot) {
    const HegemonyWar& war = warOf(bot.world());
    if (!isWatched(war) || factionOf(bot) == 0) return;
    // A bot of a side wiped out with nowhere left to go sits the season out.
    if (const auto side = war.factions.find(factionOf(bot));
        side == war.factions.end() || side->second.enemy_faction != 0)
        return;
    if (teamOf(bot, kHomeTeam).cell_id == 0) return garrisonAtHome(bot);
    if (const auto place = target(bot); place && teamOf(bot, kFieldTeam).cell_id == 0) return attack(bot, *place);
    if (teamOf(bot, kFieldTeam).cell_id == 0 && botOf(bot).random.range(0, kOccupyChance) == 0) occupyAbroad(bot);
}

/// Each bot's own sides are dealt in turn, so that the sides are about as large.
void enlist(Player& bot, uint8_t season) {
    const auto faction = static_cast<uint8_t>(botOf(bot).rank % g_hegemony_faction_k.all().size() + 1);
    bot.state.hegemony_info = {.season_id = season, .faction_id = faction, .current_season_id = season};
    std::vector<uint64_t> heroes;
    for (const cs_ba& ba : bot.state.bas) {
        if (ba.type == cs_ba_type::offensive) heroes = ba.heros;
    }
    bot.state.hegemony_bas = {{.season_id = season, .team_id = kHomeTeam, .heros = heroes},
                              {.season_id = season, .team_id = kFieldTeam, .heros = heroes}};
    HegemonyWar& war = warOf(bot.world());
    ++war.factions[faction].player_cnt;
    war.factions[faction].power += bot.state.player_info.power;
}

}  // namespace

void enlistBots(World& world) {
    const uint8_t season = warOf(world).season;
    for (Player* bot : world.bots()) enlist(*bot, season);
    for (Player* bot : world.bots()) garrisonAtHome(*bot);
}

namespace {

/// Each bot's moment in every round of `kActSeconds`, drawn as it is seeded.
struct Beats {
    std::vector<std::pair<Player*, double>> moments;
};

/// Deals each bot its act at its moment of the round, but only while the map is watched: a timer for each bot would
/// cost a week's move of the clock a million and a half empty acts.
void dealRound(World& world) {
    if (!isWatched(warOf(world))) return;
    for (const auto& [bot, moment] : world.data<Beats>().moments) world.after(moment, [bot] { act(*bot); });
}

const Feature hegemonyBots("hegemony bots", [](Feature& feature) {
    feature.seedBot([](Player& bot) {
        const double moment = botOf(bot).random.range(0.0f, static_cast<float>(kActSeconds));
        bot.world().data<Beats>().moments.emplace_back(&bot, moment);
    });
    feature.atStart([](World& world) { world.every(0, kActSeconds, [&world] { dealRound(world); }); });
});

}  // namespace
}  // namespace legions::localserver
