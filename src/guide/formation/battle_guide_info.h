#pragma once

#include "battle/formation/screen/battle_embattle.h"
#include "guide/formation/battle_guide_mgr.h"

namespace legions {

/// The scripts of the tutorial battles. Each guided battle has a routine, found by name, that reads the line-up and
/// lays out the steps that fit it; where a step waits for something that the runner cannot see, the routine also
/// starts one of its own here, whose node stays shown while the runner hides.
class BattleGuideInfo final : public Component {
public:
    using Steps = BattleGuideMgr::Steps;
    using Lay = void (*)(BattleGuideInfo&);

    /// A static one of these adds a routine.
    struct Script {
        Script(const std::string& name, Lay lay);
    };

    /// Empties the shared list, lets the routine of that name fill it, and gives it. An unknown name leaves it empty.
    Steps& init(const std::string& methodName);
    /// A battle's script raised the guidance event `id`.
    void analyzeEvent(int id);

    Steps& stepInfos() { return stepInfos_; }
    BattleGuideMgr& mgr() const { return *BattleGuideMgr::inst(); }
    /// The lesson of the camera is over, or was never given.
    bool isGuide1End() const { return isGuide1End_; }
    void setGuide1End() { isGuide1End_ = true; }

private:
    Steps stepInfos_;
    bool isGuide1End_ = false;
};

/// What the routines share.
namespace battleGuide {

using Box = Battle_Embattle_BoxInfo;
using StepType = BattleGuideMgr::StepType;
using StepInfo = BattleGuideMgr::StepInfo;
using Steps = BattleGuideMgr::Steps;

enum class Speaker { story, studyA, studyB };

GuideTipsInfo tip(Speaker speaker, const std::string& textKey, Vec2 position);

Battle_Embattle& screen();
/// The player's box of that id, and the enemy's.
Box& slot(int id);
Box& enemyBox(int id);
/// A rectangle over the box on the screen, which stands for its hero's picture.
Node& heroIcon(Box& box);
Node& startButton();

StepInfo click(StepType type, Node* target, bool needAnim, bool needAnimEffect,
               std::optional<GuideTipsInfo> tipsInfo = std::nullopt);
StepInfo drag(Box& from, Box& to, std::optional<GuideTipsInfo> tipsInfo = std::nullopt);
StepInfo line(StepType type, Box& from, Box& to, std::optional<GuideTipsInfo> tipsInfo = std::nullopt);

Box* firstBox(const std::function<bool(const Box&)>& fits);
Box* lastBox(const std::function<bool(const Box&)>& fits);
bool holds(const Box& box, uint16_t heroId);
/// A warning that only debug builds write.
void debugWarning(const std::string& text);

}  // namespace battleGuide
}  // namespace legions
