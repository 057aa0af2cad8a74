// The alliance maze's rounds: one a week from Monday at midnight for six days, Sunday the pause before the next; and
// the bots of each alliance fighting their way through it while one of its players is online.

#include <algorithm>
#include <optional>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Var = E_g_global_var;

constexpr const char* kSchedule = "alliance maze";
const Recurrence kRoundBegins{.hour = 0, .weekDays = {1}};
constexpr uint32_t kWeek = 7 * 86400;
/// A bot of every alliance with a player online fights once on the maze so often.
constexpr double kBotFightSeconds = 600;
/// And is then seen fighting the next point for that long.
constexpr uint32_t kFightingSeconds = 600;

uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

/// Each round the map's last boss row other than the final boss is a decoy; the others are real.
std::vector<uint32_t> realBossesOf(uint8_t mapId) {
    std::vector<const g_alliance_maze_boss_id*> bosses =
        g_alliance_maze_boss_id_k.filter([&](const auto& boss) { return boss.map_id == mapId; });
    std::vector<uint32_t> real;
    const auto decoy =
        std::ranges::find_if(bosses.rbegin(), bosses.rend(), [](const auto* boss) { return boss->is_end_boss == 0; });
    for (const auto* boss : bosses)
        if (decoy == bosses.rend() || boss != *decoy) real.push_back(boss->index1);
    return real;
}

uint32_t roundStart(World& world) {
    return lastTime(world, kRoundBegins, world.now()).value_or(world.now());
}

/// When the server's first round began: its players count the rounds from it.
struct FirstRound {
    std::optional<uint32_t> start;
};

uint32_t firstRoundStart(World& world) {
    std::optional<uint32_t>& start = world.data<FirstRound>().start;
    if (!start) start = roundStart(world);
    return *start;
}

/// The server's first round is round 1; a clock set back before it still counts as that round.
uint32_t roundNumber(World& world, uint32_t start) {
    const uint32_t first = firstRoundStart(world);
    return start <= first ? 1 : (start - first + kWeek / 2) / kWeek + 1;
}

/// Sets the maze up afresh for the round that began at `start`.
void beginRound(World& world, ServerMaze& maze, uint32_t start) {
    maze.round = roundNumber(world, start);
    maze.endTimer = {.ts = start, .dur = globalOf(Var::alliance_maze_start_to_end_dur)};
    maze.realBosses = realBossesOf(maze.mapId);
    maze.progress.clear();
    maze.cleared = 0;
    maze.battleLog.clear();
    maze.fighters.clear();
    maze.cooldowns.clear();
    maze.battles.clear();
    for (cs_alliance_maze_player& member : maze.members) member.score = 0;
}

bool isRunning(World& world, const ServerMaze& maze) {
    return world.now() < maze.endTimer.ts + maze.endTimer.dur;
}

/// At the end of a round each member who took part gets his record of it, and every member the round's history.
void closeRound(World& world, ServerAlliance& alliance, ServerMaze& maze) {
    if (maze.members.empty() || maze.histories.contains(maze.round)) return;
    std::vector<cs_maze_history>& records = maze.histories[maze.round];
    for (const cs_alliance_maze_player& member : maze.members) {
        records.push_back({.player_id = member.player_id,
                           .map_id = maze.mapId,
                           .times = maze.round,
                           .dur_ts = maze.cleared,
                           .score = member.score,
                           .ts = world.now()});
    }
    tellMaze<Push::maze_update_alliance_history>(world, alliance, {.times = maze.round, .historyL = records});
}

void openRound(World& world, ServerAlliance& alliance, ServerMaze& maze, uint32_t start) {
    closeRound(world, alliance, maze);
    beginRound(world, maze, start);
    cs_alliance_maze_open open{.map_id = maze.mapId, .timer = maze.endTimer};
    for (const uint32_t boss : maze.realBosses) open.bossL.push_back({boss});
    tellMaze<Push::maze_update_open_activity>(world, alliance, open);
}

/// The round's end and the next round's start, for every alliance that has a maze.
void everyMaze(World& world, void (*action)(World&, ServerAlliance&, ServerMaze&)) {
    for (const auto& alliance : alliancesOf(world).list) {
        if (alliance->data<ServerMaze>().begun) action(world, *alliance, mazeOf(world, *alliance));
    }
}

bool hasPlayerOnline(World& world, const ServerAlliance& alliance) {
    return std::ranges::any_of(alliance.members, [&](const AllianceMembership& member) {
        const Player* player = world.findPlayerById(member.playerId);
        return player && player->online() && !player->isBot();
    });
}

/// The first point in the map's order that may be fought.
std::optional<uint32_t> nextOpenPoint(const ServerMaze& maze) {
    for (const g_alliance_maze_map& cell : g_alliance_maze_map_k) {
        if (cell.id != maze.mapId || cell.point_type != E_g_alliance_maze_pint_type::pathways) continue;
        const uint32_t point = mazePointOf(maze, cell.index);
        if (!mazePointCleared(maze, point) && mazePointReachable(maze, point)) return point;
    }
    return std::nullopt;
}

/// One bot after another fights the first open point at normal difficulty, and is then seen on the next.
void botsFight(World& world) {
    for (const auto& alliance : alliancesOf(world).list) {
        if (!alliance->data<ServerMaze>().begun || !hasPlayerOnline(world, *alliance)) continue;
        ServerMaze& maze = mazeOf(world, *alliance);
        const std::vector<Player*> bots = botsOf(world, *alliance);
        if (bots.empty() || !isRunning(world, maze) || maze.cleared != 0) continue;
        Player& bot = *bots[maze.botFights++ % bots.size()];
        if (const auto point = nextOpenPoint(maze)) botFightsOnMazePoint(world, *alliance, bot, *point, 2);
        if (const auto next = nextOpenPoint(maze))
            maze.fighters[*next] = {.playerId = bot.id(), .until = world.now() + kFightingSeconds};
    }
}

const Feature rounds("alliance maze rounds", [](Feature& feature) {
    feature.atStart([](World& world) {
        firstRoundStart(world);
        Calendar::of(world).add(world, kSchedule,
                                {{.name = "round",
                                  .begins = kRoundBegins,
                                  .action =
                                      [](World& world) {
                                          everyMaze(world,
                                                    [](World& world, ServerAlliance& alliance, ServerMaze& maze) {
                                                        openRound(world, alliance, maze, world.now());
                                                    });
                                      }},
                                 {.name = "pause", .begins = {.hour = 0, .weekDays = {7}}, .action = [](World& world) {
                                      everyMaze(world, closeRound);
                                  }}});
        atIntervals(world, kBotFightSeconds, botsFight);
    });
});

}  // namespace

ServerMaze& mazeOf(World& world, ServerAlliance& alliance) {
    ServerMaze& maze = alliance.data<ServerMaze>();
    if (!maze.begun) {
        maze.begun = true;
        beginRound(world, maze, roundStart(world));
    }
    return maze;
}

}  // namespace legions::localserver
