#pragma once

// The hegemony map war of the whole world: its season, sides, cities and cells, and every member's teams, captives and
// buffs. The handlers (hegemony.cpp) and the bots (hegemony_bots.cpp) change it only through these functions, which
// push what changed to whoever sees it.

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/math/random.h"
#include "localserver/feature.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/hegemony.h"
#include "protocol/messages/hegemony_battle.h"

namespace legions::localserver {

inline constexpr const char* kHegemonySchedule = "hegemony";

/// One slot of a city and the team that holds it.
struct HegemonyCell {
    cs_hegemony_city_cell record;
    uint8_t teamId = 0;
    /// Bumped by each new holding, so that the end of an older one frees nothing.
    uint64_t holding = 0;
    /// The status to go back to when a battle over the cell ends.
    uint8_t previous = 0;
};

struct HegemonyCityData {
    cs_hegemony_city record;
    std::vector<HegemonyCell> cells;
    std::vector<cs_hegemony_report> reports;
    uint64_t conquest = 0;
};

struct HegemonyWar {
    uint8_t season = 0;
    std::map<uint8_t, cs_hegemony_faction> factions;
    std::map<uint8_t, HegemonyCityData> cities;
    /// The players on the map, and the city that each looks at.
    std::set<uint32_t> present;
    std::map<uint32_t, uint8_t> watching;
    std::map<uint32_t, uint32_t> scores;
    cs_timer bossOpen;
    cs_timer bossEnd;
    /// The bots stand still while this is off, as a test that must not meet them turns it.
    bool botsAct = true;
    Random random{2901};
};

/// The normal attack that a member has begun and not yet reported.
struct HegemonyAttack {
    uint8_t cityId = 0;
    uint8_t cellId = 0;
    uint8_t teamId = 0;
    cs_battle_field_info record;
};

/// What one member, player or bot, has in the war.
struct HegemonyMember {
    std::vector<cs_hegemony_team> teams;
    std::map<uint64_t, cs_hegemony_hero_remain> remain;
    /// Other players' heroes held by this one, and this one's held by others.
    std::vector<cs_hegemony_capture> captures;
    std::vector<cs_hegemony_capture> captured;
    std::vector<cs_hegemony_buff> buffs;
    std::optional<HegemonyAttack> attack;
    Random random{2902};
};

HegemonyWar& warOf(World& world);
HegemonyMember& memberOf(Player& player);
uint32_t hegemonyGlobal(E_g_global_var variable);

/// The side that the member has joined for the open season; 0 for none.
uint8_t factionOf(const Player& player);
/// A side that holds no city any more is wiped out by `by`, which took its last.
void dieOutIfHomeless(World& world, uint8_t faction, uint8_t by);
/// The member leaves his side for another, which both sides' counts show.
void changeSide(Player& player, uint8_t to);
bool seasonIsOpen(World& world);
void openSeason(World& world, uint8_t season);
void closeSeason(World& world);

/// The bots join their sides for the new season and set out (hegemony_bots.cpp).
void enlistBots(World& world);

cs_hegemony_init initOf(Player& player);
/// The strength that the war grants the side against a stronger one, as the init and its update carry it.
cs_hegemony_enemy_buff enemyBuffOf(World& world, uint8_t faction);
/// Tells everyone on the map his side's strength, once the sides' powers have moved.
void tellEnemyBuffs(World& world);
cs_hegemony_city_init cityInitOf(World& world, uint8_t cityId);
HegemonyCityData& cityOf(World& world, uint8_t cityId);
/// Refuses a city or cell that does not exist.
HegemonyCell& cellOf(World& world, uint8_t cityId, uint8_t cellId);
bool isBoss(uint8_t cityId, uint8_t cellId);
/// Whether a neighbour of the city is held by the side.
bool bordersOn(World& world, uint8_t cityId, uint8_t faction);

cs_hegemony_team& teamOf(Player& player, uint8_t teamId);
/// The team's heroes as its line-up of the season names them, with the health they have left.
cs_hegemony_team_brief briefOf(Player& player, uint8_t teamId);
cs_ba lineUpOf(Player& player, uint8_t teamId);
bool teamIsDead(const cs_hegemony_team& team);

/// Tells the player, and whoever looks at the city, of the cell; everyone on the map of the city's figures.
void tellCell(World& world, uint8_t cityId, uint8_t cellId);
void tellCity(World& world, uint8_t cityId);
void tellTeam(Player& player, uint8_t teamId);

/// The team takes the free cell for `seconds`, in garrison or occupation.
void holdCell(Player& player, uint8_t teamId, uint8_t cityId, uint8_t cellId, E_g_hegemony_city_cell_status status,
              uint32_t seconds);
/// The cell is free again, and its holder's team goes home.
void freeCell(World& world, uint8_t cityId, uint8_t cellId);

/// The health that the heroes of a battle have left; each a 307 and a new team record to their owner.
void takeRemains(Player& player, uint8_t teamId, const std::vector<cs_battle_legion_info>& legions,
                 const std::vector<cs_battle_legion_remainInfo>& remains);

/// A lost defence costs each hero of the team that share of his full health.
void wound(Player& player, uint8_t teamId, int percent);

/// Settles an attack on a cell: reports, scores, the cell worn down and taken, the defender's captive.
struct HegemonyBlow {
    Player* attacker = nullptr;
    uint8_t teamId = 0;
    uint8_t cityId = 0;
    uint8_t cellId = 0;
    bool won = false;
    uint64_t replayId = 0;
};
cs_rewards strike(const HegemonyBlow& blow);

/// The defender of a cell as the battle fields it: a boss's army, or the holder's team.
cs_battle_player_info defenderOf(World& world, uint8_t cityId, uint8_t cellId);
/// The attacker's team as the battle fields it, each hero at the health it has left.
cs_battle_player_info attackerOf(Player& player, uint8_t teamId, const cs_ba& lineUp);

}  // namespace legions::localserver
