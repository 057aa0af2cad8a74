#pragma once

#include "base/events/event.h"
#include "base/events/hook.h"
#include "player/guide_line/guide_state.h"
#include "player/state/state_place.h"

namespace legions {

/// The player's place on the main guide line: `player.feature<GuideLine>()`. Only the server moves it.
class GuideLine {
public:
    static constexpr StatePlace place = readsNoState;
    GuideLine(PlayerState& player, const cs_player_state& snapshot);
    GuideLine(const GuideLine&) = delete;

    const std::map<uint8_t, GuideStageState>& guideStageStates() const { return stages_; }
    const GuideStageState* findStage(int stage) const;
    const GuideStageState* firstGuideStageState() const { return findStage(1); }

    /// Null once the line is completed.
    const GuideState* curGuideState() const { return current_; }
    Event<const GuideState*> eventUpdateGuide;

    /// Whether the current task lies beyond this one; everything is passed once the line is completed.
    bool isPassed(uint8_t stage, uint16_t index) const;
    /// Whether the task that opens this story stage is passed; false when no task opens it.
    bool guide_is_passed(uint8_t storyStageId) const;

    /// Null when the line has no such battle. The ordinal counts from 1.
    const g_guide* guideFirstBattleSta() const;
    static const g_guide* FindBattleGuide(int ordinal);
    bool curGuideIsFirstbattle() const;

    /// The name of a forced guide's list of steps; empty for 0.
    static std::string GetForceGuideMethod(uint8_t stepId);

    void updateGuide(const cs_guide& record);

    /// Queues what the town plays when it is entered.
    void checkUISceneEvent_byCurrentGuide() const;

    /// A talk that opens a task, once played, is not played again when the town is entered at a later login. Kept on
    /// this device for this player, as the guides keep what they have shown.
    void setStartTalkSeen(uint32_t talkId) const;
    bool isStartTalkSeen(uint32_t talkId) const;

    /// The player has taken the gifts of the first login.
    bool OnlineBenefits = false;

private:
    const GuideState* find(const cs_guide& record) const;

    PlayerState& ps_;
    std::map<uint8_t, GuideStageState> stages_;
    const GuideState* current_ = nullptr;
};

namespace GuideHooks {

/// The world map has been entered: goes to the story battle of this task and opens its window.
LEGIONS_HOOK(showStoryBattle, void(const g_guide& task));

/// A stage has been completed, and its battle buffs count from now on: the heroes' power is due.
LEGIONS_HOOK(stageCompleted, void(PlayerState&));

}  // namespace GuideHooks
}  // namespace legions
