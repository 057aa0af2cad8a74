/*
 * Builds the branch of red dots for the story as a tree: chapter, tab, then one leaf for each star
 * box and each battle with a box. The nodes are made from the current `StoryState` when the branch
 * is constructed, and the leaves read the live box state.
 */
#include "modes/story/story_hints.h"

#include "modes/hints/battle_hint.h"
#include "modes/story/story_state.h"

namespace legions {
namespace {

const auto joinBattleHint = BattleHint::addModes.fill([](BattleHint& hint) { hint.addChild<StoryBattleHint>(); });

}  // namespace

StoryBattleStarBoxsHint::StoryBattleStarBoxsHint(const StoryStageState::Boxes& boxes) {
    // Pushed in box order, so `BoxHints[0]` belongs to slot 1.
    for (const auto& box : boxes) BoxHints.push_back(addChild<StoryBattleStarBoxHint>(box));
}

StoryBattleTabHint::StoryBattleTabHint(const StoryStageState& stageState, E_g_story_battle_type kind) {
    SetFunction(tabOf(kind), true);
    StarBoxsHint = addChild<StoryBattleStarBoxsHint>(stageState.boxes(kind));
    for (const auto& battle : stageState.battles(kind)) {
        // A battle without a box also reports `Open`, so a leaf for it would be lit with nothing
        // to claim.
        if (battle->boxRewardId() != 0) BoxCellHints[battle->index()] = addChild<StoryBattleBoxCellHint>(battle);
    }
}

StoryBattleStageHint::StoryBattleStageHint(const StoryStageState& state) {
    for (const auto kind : StoryStageState::kinds) TabHints[tabOf(kind)] = addChild<StoryBattleTabHint>(state, kind);
}

StoryBattleHint::StoryBattleHint() {
    for (const auto& [id, state] : StoryState::current().storyStageStates()) {
        StageHints[id] = addChild<StoryBattleStageHint>(*state);
    }
}

std::shared_ptr<StoryBattleStageHint> StoryBattleHint::ofStage(uint8_t stageId) {
    const auto story = BattleHint::mode<StoryBattleHint>();
    // `at` throws on an unknown chapter, hence the `contains` before it.
    return story && story->StageHints.contains(stageId) ? story->StageHints.at(stageId) : nullptr;
}

}  // namespace legions
