#pragma once

#include <map>
#include <memory>

#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

class GuideLine;
class GuideStageState;
class PlayerState;

/// One task of the main guide line. It lives as long as the player's state.
class GuideState {
public:
    LEGIONS_MEMBER_ENUM(E_CanTalkComplete, int32_t, OK, NotHaveGuide, TypeError, NotEnoughPlayerLevel, Full);

    GuideState(const PlayerState& player, const GuideStageState& stageState, const g_guide& guide)
        : ps_(player), stageState_(stageState), guide_(guide) {}

    const g_guide& guide() const { return guide_; }
    const GuideStageState& stageState() const { return stageState_; }
    uint8_t stage() const;
    uint16_t index() const;
    E_g_guide_type type() const;
    const g_guide_type& guide_type() const;

    uint8_t needPlayerLevel() const;
    bool isNeedPlayerLevel() const { return needPlayerLevel() != 0; }
    bool isEnoughPlayerLevel() const;

    /// These cross the borders of stages, and are null at the ends of the line.
    const GuideState* next() const;
    const GuideState* previous() const;
    bool isFirstOneInThisStage() const;
    bool isLastOneInThisStage() const;

    /// The NPC that this task is a talk with; 0 for a task of another type.
    uint16_t npcId() const;

    E_CanTalkComplete canTalkComplete() const;
    /// Reports that the talk has been read. `done` also runs when the check or the server refuses.
    void talkComplete(VerdictWith<cs_rewards> answered) const;

    /// Takes the player to the world map, and there to the battle of the current task.
    void guideBattle() const;

private:
    const PlayerState& ps_;
    const GuideStageState& stageState_;
    const g_guide& guide_;
};

/// One chapter of the line, with its tasks by index.
class GuideStageState {
public:
    GuideStageState(const PlayerState& player, const GuideLine& line, uint8_t stageId);
    GuideStageState(const GuideStageState&) = delete;

    uint8_t stageId() const { return stageId_; }
    const g_guide_stage& stage() const;
    const std::map<uint16_t, GuideState>& guides() const { return guides_; }

    // Each is null when there is none.
    const GuideState* find(int index) const;
    const GuideState* firstGuide() const { return find(1); }
    const GuideState* LastGuide() const;
    const GuideStageState* next() const;
    const GuideStageState* previous() const;

private:
    const GuideLine& line_;
    uint8_t stageId_;
    std::map<uint16_t, GuideState> guides_;
};

}  // namespace legions
