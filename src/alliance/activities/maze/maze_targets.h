#pragma once

#include <string>

#include "ui/windows/target_names.h"

/// The controls of the maze's window at which its forced guide points: 1 its time bar, 2 its start, 3 its bosses
/// and 4 its MVP.
namespace legions::forceGuide {

inline std::string getName_UI_Alliance_Maze(int index) {
    return targetName("UI_Alliance_Maze", index);
}

}  // namespace legions::forceGuide

namespace legions {
using forceGuide::getName_UI_Alliance_Maze;
}  // namespace legions
