#pragma once

#include "alliance/activities/maze/maze_point.h"
#include "tables/rows.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Alliance_Maze_Battle" for a point of the maze.
struct UI_Alliance_Maze_BattleData : OpenData {
    UI_Alliance_Maze_BattleData() = default;
    explicit UI_Alliance_Maze_BattleData(const g_alliance_maze_map& cell) : m(&cell) {}

    /// The cell tapped; for a boss, its first cell, under which the boss's point stands.
    const g_alliance_maze_map* m = nullptr;
};

/// Opens "UI_Alliance_Maze_Battle_Log" for a point of the maze.
struct UI_Alliance_Maze_Battle_LogData : OpenData {
    UI_Alliance_Maze_Battle_LogData() = default;
    explicit UI_Alliance_Maze_Battle_LogData(MazePointPtr point) : m(std::move(point)) {}

    MazePointPtr m;
};

}  // namespace legions
