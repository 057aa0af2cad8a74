// The forced guide of the alliance's maze, at its first visit: its time, its start, and its bosses or, once it has
// been cleared, its MVP.

#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/maze_targets.h"
#include "guide/forced/step_info.h"

namespace legions::forceGuide {
namespace {

using enum ForceGuideRoot;

constexpr Vec2 kDialogue{0, -100};

StepInfo pointAt(int target, const std::string& words) {
    return tip(words, TopWindow, getName_UI_Alliance_Maze(target), kDialogue);
}

Steps Maze() {
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(PlayerState::current());
    const bool cleared = maze && maze->wints() != 0;
    return {pointAt(1, "fguide_dialog_Guide_Maze1"), pointAt(2, "fguide_dialog_Guide_Maze2"),
            cleared ? pointAt(4, "fguide_dialog_Guide_Maze4") : pointAt(3, "fguide_dialog_Guide_Maze3")};
}

const StepList lists[] = {{"Maze", Maze}};

}  // namespace
}  // namespace legions::forceGuide
