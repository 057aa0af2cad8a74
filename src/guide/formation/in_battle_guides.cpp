// The tutorials inside a running battle, which the battle's scripts call up by number: the camera button, and a
// legion's active skill. The battle stands still while the player follows them.

#include "base/log.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "battle/interface/skills/legions_skill_cell.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/image.h"
#include "guide/formation/battle_guide_info.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

using namespace battleGuide;

constexpr uint32_t kGuidedLegion = 14001;
constexpr int kFuryForTheSkill = 100;

/// Until the bottom panel has slid in, and a frame more.
Routine bottomPanelIsIn() {
    co_await until([] {
        // A battle without the panel counts as ready; otherwise the wait would never end.
        const Ref<BattlePanel_Bottom> bottom = BattleField::inst()->listeners().find<BattlePanel_Bottom>();
        return !bottom || bottom->isStringFinished();
    });
    co_await nextFrame();
}

// Pauses the battle and asks for three clicks on the camera button, each of which zooms. The last
// click also resumes the battle, hides the runner and marks the lesson as ended, which the skill
// lesson may be waiting for.
Routine Battle_Guide_1(BattleGuideInfo& host) {
    co_await bottomPanelIsIn();
    BattleField& field = *BattleField::inst();
    const Ref<Node> cameraButton = BattleMgr::inst()->node().findDescendant("m_DoubleClickCameraBtn");
    // Without the button there is nothing to teach, and the skill's lesson need not wait.
    if (!cameraButton || !cameraButton->activeInTree()) co_return host.setGuide1End();
    field.setPause(true);
    const auto zoom = [] { BattleField::inst()->listeners().stage->OnDoubleClick(true, true); };
    Steps steps;
    for (const char* key : {"battle_guide_info_1_1", "battle_guide_info_1_2", "battle_guide_info_1_3"}) {
        StepInfo step =
            click(StepType::ClickOneButton, &*cameraButton, true, true, tip(Speaker::story, key, {250, 50}));
        step.cb = zoom;
        steps.push_back(std::move(step));
    }
    // Shared between the last step's callback and this routine, so that the code after the wait
    // can tell a completed lesson from one cut short. The callback replaces the one set in the
    // loop and therefore has to zoom itself.
    const auto finished = std::make_shared<bool>(false);
    steps.back().cb = [zoom, &host, finished] {
        *finished = true;
        zoom();
        BattleField::inst()->setPause(false);
        host.mgr().setActive(false);
        host.setGuide1End();
    };
    host.stepInfos() = steps;
    host.mgr().startGuideBattle(host.stepInfos());
    // A lesson cut short must not leave the battle standing still.
    co_await nextFrame();
    co_await until([&host] { return !host.mgr().isShown(); });
    if (*finished) co_return;
    BattleField::inst()->setPause(false);
    host.setGuide1End();
}

// The first living legion with this template decides: if it has no bar or no cell the result is
// null, and later legions are not tried.
BattleInputPanel_LegionsSkill_Cell* skillButtonOf(uint32_t templateId) {
    for (BattleLegion* legion : BattleField::inst()->getOffPlayer(true).aliveLegions()) {
        if (legion->info().template_id != templateId) continue;
        const Ref<BattleHUDLegion> bar = BattleHUD::barOf(*legion);
        const Ref<BattleInputPanel_LegionsSkill_Cell> cell = bar ? bar->legionSkillCell() : nullptr;
        return cell ? &*cell : nullptr;
    }
    return nullptr;
}

struct SkillLesson {
    const char* firstKey;
    Vec2 firstAt;
    // Null for a lesson whose second click has no tip; secondAt is then not read.
    const char* secondKey;
    Vec2 secondAt;
};

/// Fills the legion's fury, waits for the camera's lesson, and has the player aim and cast the skill.
Routine teachSkill(BattleGuideInfo& host, SkillLesson lesson) {
    co_await bottomPanelIsIn();
    Ref<BattleInputPanel_LegionsSkill_Cell> cell = skillButtonOf(kGuidedLegion);
    if (!cell || !cell->m_HeroIcon) co_return;
    Image& icon = *cell->m_HeroIcon;
    // Keeps the icon from taking taps while the lesson waits for its turn; they are turned on
    // again at the end.
    icon.setTakesTaps(false);
    cell->bl().updateFury(FP::Number::fromInt(kFuryForTheSkill));
    // Both lessons use the host's step list, its runner and the battle's pause, so this one starts
    // only after the camera's has ended.
    co_await until([&host] { return host.isGuide1End(); });
    // The cell can go away during the wait, so its loss has to end the wait too. That is also why
    // it is tested again before the icon is touched at the end.
    co_await until([&cell] { return !cell || cell->isCanCast(); });
    if (!cell) co_return;

    // The lesson runs at normal speed and then gives back the speed it found: a battle at scale 2
    // drops to 1 and returns to 2.
    const float speed = Time::scale();
    Time::setScale(1);
    BattleField::inst()->setPause(true);
    Steps& steps = host.stepInfos();
    steps.clear();
    steps.push_back(click(StepType::ClickOneButton, &icon.node(), true, true,
                          tip(Speaker::story, lesson.firstKey, lesson.firstAt)));
    steps.push_back(
        click(StepType::ClickOneButton, &icon.node(), true, true,
              lesson.secondKey ? std::optional(tip(Speaker::story, lesson.secondKey, lesson.secondAt)) : std::nullopt));
    host.mgr().setActive(true);
    host.mgr().startGuideBattle(steps);
    co_await nextFrame();
    co_await until([&host] { return !host.mgr().isShown(); });
    Time::setScale(speed);
    if (cell) icon.setTakesTaps(true);
    host.mgr().setActive(false);
}

Routine Battle_Guide_2(BattleGuideInfo& host) {
    co_await teachSkill(host, {"battle_guide_info_2_1", {270, -130}, "battle_guide_info_2_2", {89, -235}});
}

Routine Battle_Guide_3(BattleGuideInfo& host) {
    co_await teachSkill(host, {"battle_guide_info_3_1", {301, -130}, nullptr, {0, 0}});
}

}  // namespace

// The event number is not the lesson's number: 2 starts lessons 1 and 3, and 1 starts lesson 2.
// Lessons 1 and 3 start together, but the third holds back until the first has ended.
void BattleGuideInfo::analyzeEvent(int id) {
    switch (id) {
        case 2:
            start(Battle_Guide_1(*this));
            start(Battle_Guide_3(*this));
            break;
        case 1:
            // No camera lesson runs for this event, so its end is noted here; otherwise the skill
            // lesson could wait for it forever.
            isGuide1End_ = true;
            start(Battle_Guide_2(*this));
            break;
        default:
            if (isDebugBuild()) logError("guide_start 缺少对应的逻辑 {}", id);
    }
}

}  // namespace legions
