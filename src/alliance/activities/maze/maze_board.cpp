/*
 * Helpers for drawing and tapping the maze map: they work out its bounds, the rows kept in the
 * pool, how a cell type glows and reacts to a tap, and a member's share of the score.
 */
#include "alliance/activities/maze/maze_board.h"

#include <algorithm>
#include <cstdio>

#include "tables/rows.h"

namespace legions {

void MazeExtents::include(uint32_t x, uint32_t y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

MazeExtents mazeExtents(uint8_t mapId) {
    MazeExtents extents;
    for (const g_alliance_maze_map& cell : g_alliance_maze_map_k)
        if (cell.id == mapId) extents.include(cell.point_x, cell.point_y);
    return extents;
}

std::pair<uint32_t, uint32_t> mazePooledRows(int32_t top, const MazeExtents& extents) {
    const uint32_t first = extents.minX + static_cast<uint32_t>(std::max(top - 1, 0));
    // With minX 1, maxX 20 and top 5 the rows are 5 to 12: row 6 is the top one in view, with one
    // above it. A top of 0 gives 1 to 8, and maxX cuts the range at the map's end.
    return {first, std::min(first + kMazePoolRows - 1, extents.maxX)};
}

MazeGlow mazeGlowOf(AllianceMazeState::PointType type, bool notFought, bool mazeCleared) {
    using Type = AllianceMazeState::PointType;
    switch (type) {
        case Type::visible_normal:
        case Type::visible_real_boss:
            // A cleared maze overrides notFought, but finished points keep their own glow.
            if (mazeCleared) return MazeGlow::cleared;
            return notFought ? MazeGlow::open : MazeGlow::fought;
        case Type::finish_normal:
        case Type::finish_real_boss: return MazeGlow::finished;
        default: return MazeGlow::none;
    }
}

bool isBossType(AllianceMazeState::PointType type) {
    using Type = AllianceMazeState::PointType;
    return type == Type::unknown_boss || type == Type::visible_real_boss || type == Type::finish_real_boss;
}

bool isFightable(AllianceMazeState::PointType type) {
    using Type = AllianceMazeState::PointType;
    return type == Type::visible_normal || type == Type::finish_normal || type == Type::visible_real_boss ||
           type == Type::finish_real_boss;
}

const g_alliance_maze_map& mazeTapTarget(const AllianceMazeState& maze, const g_alliance_maze_map& cell) {
    for (const g_alliance_maze_boss_id& boss : g_alliance_maze_boss_id_k) {
        if (boss.map_id != maze.Map()) continue;
        if (boss.index1 != cell.index && boss.index2 != cell.index && boss.index3 != cell.index &&
            boss.index4 != cell.index)
            continue;
        // A decoy has no boss point at its first index, so the tapped cell itself is returned. For
        // a real boss on 5, 6, 9, 10, a tap on 10 gives cell 5.
        const MazePointPtr point = maze.getPoint(boss.index1);
        const g_alliance_maze_map* first = g_alliance_maze_map_k.find(maze.Map(), boss.index1);
        if (point && point->Is_boss() && first) return *first;
    }
    return cell;
}

std::string mazeShare(uint32_t score, uint32_t total) {
    // Tested before the total, so 0 of 0 gives "0%" without a division.
    if (score == 0) return "0%";
    if (score == total) return "100%";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(static_cast<float>(score) / total * 100.0f));
    return text;
}

}  // namespace legions
