#pragma once

// The red dots of the story: a box of a chapter can be claimed.

#include <map>

#include "modes/story/story_stage_state.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while the box of its battle, or its star box, is open.
template <class State>
class OpenBoxHint final : public HintSystem {
public:
    explicit OpenBoxHint(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::optional<bool> Check() override { return state_->boxState() == RewardBoxState::Open; }

    std::shared_ptr<State> state_;
};

using StoryBattleStarBoxHint = OpenBoxHint<StoryStageBonus>;
using StoryBattleBoxCellHint = OpenBoxHint<StoryBattleState>;

class StoryBattleStarBoxsHint final : public HintSystem {
public:
    explicit StoryBattleStarBoxsHint(const StoryStageState::Boxes& boxes);

    std::vector<std::shared_ptr<StoryBattleStarBoxHint>> BoxHints;
};

class StoryBattleTabHint final : public HintSystem {
public:
    StoryBattleTabHint(const StoryStageState& stageState, E_g_story_battle_type kind);

    std::shared_ptr<StoryBattleStarBoxsHint> StarBoxsHint;
    /// By the battle's index; only those with a box.
    std::map<uint8_t, std::shared_ptr<StoryBattleBoxCellHint>> BoxCellHints;
};

class StoryBattleStageHint final : public HintSystem {
public:
    explicit StoryBattleStageHint(const StoryStageState& state);

    std::map<E_g_function, std::shared_ptr<StoryBattleTabHint>> TabHints;
};

class StoryBattleHint final : public HintSystem {
public:
    StoryBattleHint();

    /// The node of a chapter in the present tree, or null.
    static std::shared_ptr<StoryBattleStageHint> ofStage(uint8_t stageId);

    std::map<uint8_t, std::shared_ptr<StoryBattleStageHint>> StageHints;
};

}  // namespace legions
