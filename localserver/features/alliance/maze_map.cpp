// The alliance maze's map on the server: which cells make up a point, and which points may be fought.

#include <algorithm>

#include "localserver/features/alliance/alliance_maze.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

// A boss fills four cells, and its row names each by its index on the map.
bool covers(const g_alliance_maze_boss_id& boss, uint32_t index) {
    return boss.index1 == index || boss.index2 == index || boss.index3 == index || boss.index4 == index;
}

// Signed 64-bit coordinates let a caller step off the edge: x = 0 less 1 arrives as -1 and gives
// null, as does a place with no cell in the table.
const g_alliance_maze_map* cellAt(const ServerMaze& maze, int64_t x, int64_t y) {
    if (x < 0 || y < 0) return nullptr;
    return g_alliance_maze_map_k.findIf([&](const g_alliance_maze_map& cell) {
        return cell.id == maze.mapId && cell.point_x == x && cell.point_y == y;
    });
}

/// The cells of a point: one, or a boss's four.
std::vector<const g_alliance_maze_map*> cellsOf(const ServerMaze& maze, uint32_t point) {
    if (const g_alliance_maze_boss_id* boss = mazeBossAt(maze, point)) {
        std::vector<const g_alliance_maze_map*> cells;
        // An index without a cell on this map is left out, so the result may hold fewer than four.
        for (const uint32_t index : {boss->index1, boss->index2, boss->index3, boss->index4})
            if (const g_alliance_maze_map* cell = mazeCell(maze, index)) cells.push_back(cell);
        return cells;
    }
    const g_alliance_maze_map* cell = mazeCell(maze, point);
    // An unknown point gives an empty list, which mazePointReachable then answers with false.
    return cell ? std::vector{cell} : std::vector<const g_alliance_maze_map*>{};
}

}  // namespace

const g_alliance_maze_map* mazeCell(const ServerMaze& maze, uint32_t index) {
    return g_alliance_maze_map_k.find(maze.mapId, index);
}

// Answers only for a real boss asked for by its first index. A decoy, or one of the boss's other
// three cells, gives null.
const g_alliance_maze_boss_id* mazeBossAt(const ServerMaze& maze, uint32_t point) {
    if (std::ranges::find(maze.realBosses, point) == maze.realBosses.end()) return nullptr;
    return g_alliance_maze_boss_id_k.findIf(
        [&](const g_alliance_maze_boss_id& boss) { return boss.map_id == maze.mapId && boss.index1 == point; });
}

// Turns a cell into the point that progress is kept under. If a real boss covers cells 10, 11, 20
// and 21, index 21 gives 10; a cell outside the real bosses is its own point.
uint32_t mazePointOf(const ServerMaze& maze, uint32_t index) {
    for (const uint32_t first : maze.realBosses) {
        const g_alliance_maze_boss_id* boss = mazeBossAt(maze, first);
        if (boss && covers(*boss, index)) return first;
    }
    return index;
}

// The progress needed to clear the point: a boss's normal_hp, otherwise the cell's score.
uint32_t mazePointMax(const ServerMaze& maze, uint32_t point) {
    if (const g_alliance_maze_boss_id* boss = mazeBossAt(maze, point)) return boss->normal_hp;
    const g_alliance_maze_map* cell = mazeCell(maze, point);
    return cell ? cell->score : 0;
}

// Expects a point as mazePointOf gives it.
bool mazePointCleared(const ServerMaze& maze, uint32_t point) {
    const g_alliance_maze_map* cell = mazeCell(maze, point);
    if (!cell || cell->point_type == E_g_alliance_maze_pint_type::obstacles) return false;
    const auto progress = maze.progress.find(point);
    // Progress may overshoot: with 100 needed, 120 is cleared and 99 is not. A point never fought
    // has no entry and isn't cleared.
    return progress != maze.progress.end() && progress->second >= mazePointMax(maze, point);
}

bool mazePointReachable(const ServerMaze& maze, uint32_t point) {
    // Once the whole maze is cleared, position no longer matters.
    if (maze.cleared != 0) return true;
    const std::vector<const g_alliance_maze_map*> cells = cellsOf(maze, point);
    for (const g_alliance_maze_map* cell : cells) {
        if (cell->is_stat_point == 1) return true;
        const int64_t x = cell->point_x, y = cell->point_y;
        // Four sides only, no diagonals. For a boss this goes round each of its cells.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
            const g_alliance_maze_map* next = cellAt(maze, x + dx, y + dy);
            if (!next) continue;
            const uint32_t neighbour = mazePointOf(maze, next->index);
            // A boss's cells border each other, so its own point must not count as its neighbour.
            if (neighbour != point && mazePointCleared(maze, neighbour)) return true;
        }
    }
    return false;
}

}  // namespace legions::localserver
