#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/math/random.h"
#include "localserver/features/alliance/alliance.h"
#include "protocol/messages/alliance_maze.h"
#include "tables/rows.h"

namespace legions::localserver {

/// Who fights on a point now, and until when.
struct MazeFighter {
    uint32_t playerId = 0;
    uint32_t until = 0;
};

/// A battle begun and not yet reported.
struct MazeBattle {
    uint32_t index = 0;
    uint8_t nd = 0;
    /// Kept for the replay of a win.
    cs_battle_field_info record;
};

/// What an alliance keeps of its maze: the round's map and progress, who takes part, the battle log of each point and
/// the histories of past rounds.
struct ServerMaze {
    /// Set up at its first use, for the round that runs then.
    bool begun = false;
    uint8_t mapId = 1;
    uint32_t round = 0;
    /// From the round's start for the round's length.
    cs_timer endTimer;
    /// The first cells of the round's real bosses.
    std::vector<uint32_t> realBosses;
    /// By the index of a cell, or of a boss's first cell.
    std::map<uint32_t, uint32_t> progress;
    std::vector<cs_alliance_maze_player> members;
    /// The clear's duration, 0 before it.
    uint32_t cleared = 0;
    cs_player_id mvp;
    uint32_t mvpScore = 0;
    std::map<uint32_t, std::vector<cs_alliance_player_battle_history>> battleLog;
    std::map<uint32_t, MazeFighter> fighters;
    /// Each member's cool-down on each point.
    std::map<uint32_t, std::map<uint32_t, cs_timer>> cooldowns;
    std::map<uint32_t, MazeBattle> battles;
    /// Each past round's records, one a member.
    std::map<uint32_t, std::vector<cs_maze_history>> histories;
    uint32_t botFights = 0;
    /// The draws of the reward boxes.
    Random random{27};
};

/// The alliance's maze, set up for the round that runs now the first time it is asked for.
ServerMaze& mazeOf(World& world, ServerAlliance& alliance);
/// What `maze_init_state` sends.
cs_alliance_maze_state mazeRecord(World& world, ServerAlliance& alliance);

/// The cell of the maze's map, or null.
const g_alliance_maze_map* mazeCell(const ServerMaze& maze, uint32_t index);
/// The point that a cell belongs to: its own index, or that of its real boss's first cell.
uint32_t mazePointOf(const ServerMaze& maze, uint32_t index);
/// The progress that clears the point.
uint32_t mazePointMax(const ServerMaze& maze, uint32_t point);
bool mazePointCleared(const ServerMaze& maze, uint32_t point);
/// Reachable: a start cell, next to a cleared point, or anywhere once the maze is cleared.
bool mazePointReachable(const ServerMaze& maze, uint32_t point);
/// The real boss whose first cell this is, or null.
const g_alliance_maze_boss_id* mazeBossAt(const ServerMaze& maze, uint32_t point);

/// A win on the point at that difficulty: its progress, the fighter's score, the log with the win's replay (0 for
/// none) and, with the final boss, the clear, all told to the members.
void winOnMazePoint(World& world, ServerAlliance& alliance, Player& fighter, uint32_t point, uint8_t nd,
                    uint64_t replay = 0);

/// A bot's battle on the point at that difficulty, fought out by the simulation as he would play it: a win counts as
/// `winOnMazePoint` says, with its replay kept for anyone to watch; a loss is only logged. A bot without a line-up
/// does not fight.
void botFightsOnMazePoint(World& world, ServerAlliance& alliance, Player& bot, uint32_t point, uint8_t nd);

/// A member who leaves the alliance leaves the table of its maze's round too, and the members online are told.
void leaveMaze(World& world, ServerAlliance& alliance, uint32_t playerId);

/// Sends the push to every member online.
template <cs_s_push_type Type>
void tellMaze(World& world, const ServerAlliance& alliance, const PushBody<Type>& record) {
    pushToMembers<Type>(world, alliance, record);
}

}  // namespace legions::localserver
