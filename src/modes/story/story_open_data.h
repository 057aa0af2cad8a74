#pragma once

// The open records of the story's windows.

#include "base/text/enum_names.h"
#include "protocol/messages/rewards.h"
#include "ui/windows/open_data.h"

namespace legions {

class StoryBattleState;

/// Opens "UI_Story_Battle", a chapter. It always opens on its normal tab.
struct StoryStageParam : OpenData {
    uint8_t stage_id;
    bool isElite;
    /// The battle that the guide points at; 0 for none.
    uint8_t stage_index;

    explicit StoryStageParam(uint8_t stageId = 0, bool elite = false, uint8_t index = 0)
        : stage_id(stageId), isElite(elite), stage_index(index) {}
};

/// Opens "UI_Story_Battle_Info".
struct StoryBattleInfoParam : OpenData {
    std::shared_ptr<StoryBattleState> state;

    explicit StoryBattleInfoParam(std::shared_ptr<StoryBattleState> battle = nullptr) : state(std::move(battle)) {}
};

/// What was swept: the climb tower, a story battle, a raid, or boxes. `All` is the row of the total.
enum class SweepType { climb, Pve, Rob, Obtp, None, All };

/// Opens "UI_Sweep".
struct Sweepdata : OpenData {
    cs_rewards_sweep sweepData;
    SweepType type;
    /// The key of the words that tell why the sweep ended before the rounds asked, shown beneath the total; or none.
    std::string endNote;

    explicit Sweepdata(cs_rewards_sweep sweeps = {}, SweepType kind = SweepType::None)
        : sweepData(std::move(sweeps)), type(kind) {}
};

}  // namespace legions
