#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "alliance/activities/maze/alliance_maze_state.h"

namespace legions {

/// The rows and columns that a map's cells span, each from its least to its greatest.
struct MazeExtents {
    uint32_t minX = std::numeric_limits<uint32_t>::max();
    uint32_t minY = std::numeric_limits<uint32_t>::max();
    uint32_t maxX = 0;
    uint32_t maxY = 0;

    bool empty() const { return minX > maxX; }
    void include(uint32_t x, uint32_t y);
    uint32_t rows() const { return empty() ? 0 : maxX - minX + 1; }
    uint32_t columns() const { return empty() ? 0 : maxY - minY + 1; }
};

/// The extents of the cells of that map.
MazeExtents mazeExtents(uint8_t mapId);

/// The pool shows this many rows however tall the map is: the row above the top one in view and the seven below it.
inline constexpr uint32_t kMazePoolRows = 8;

/// The rows, first and last, that the pool shows with `top` the row at the top of the view, counted from the map's
/// first row; a map shorter than the pool is shown whole.
std::pair<uint32_t, uint32_t> mazePooledRows(int32_t top, const MazeExtents& extents);

/// The glow of a point on the map: one for points open and not fought, open and fought, finished, and open once the
/// maze has been cleared; each small for ordinary points and big for bosses.
enum class MazeGlow { none, open, fought, finished, cleared };

MazeGlow mazeGlowOf(AllianceMazeState::PointType type, bool notFought, bool mazeCleared);
bool isBossType(AllianceMazeState::PointType type);
/// Whether a tap on a point of that type opens its battle.
bool isFightable(AllianceMazeState::PointType type);

/// The cell that a tap on a cell means: a boss's first cell for any of its four.
const g_alliance_maze_map& mazeTapTarget(const AllianceMazeState& maze, const g_alliance_maze_map& cell);

/// A member's share of the total score: "0%", "100%", else with two decimals, as "33.33%".
std::string mazeShare(uint32_t score, uint32_t total);

}  // namespace legions
