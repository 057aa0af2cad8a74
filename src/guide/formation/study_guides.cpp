// The tutorials of the practice battles: lines from the player's boxes to the enemy's show who will meet whom, a drag
// puts a legion where the lesson wants it, and the start button ends the list.

#include "base/log.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "engine/runtime/time.h"
#include "guide/formation/battle_guide_info.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

using namespace battleGuide;

// The button's address is taken while the step list is built, not when the step is reached, so the
// button must exist by then.
StepInfo tapStart() {
    return click(StepType::ClickOneButton, &startButton(), true, true);
}

// The icon is fetched as the list is built: in the first lesson slot 7's icon is taken before the
// drag from slot 2 is played.
StepInfo pointAt(StepType type, Box& box, Speaker speaker, const char* key, Vec2 at) {
    return click(type, &heroIcon(box), true, false, tip(speaker, key, at));
}

void Battle_Study_1(BattleGuideInfo& host) {
    host.stepInfos() = {
        pointAt(StepType::ClickWindow, slot(2), Speaker::studyA, "battle_guide_info_study_1_1", {0, 130}),
        drag(slot(2), slot(7)),
        pointAt(StepType::ClickAnywhere, slot(7), Speaker::studyA, "battle_guide_info_study_1_2", {0, 130}),
        tapStart(),
    };
}

// The drag changes who will be met: from slot 12 the line runs to enemy box 2, from slot 3 to
// enemy box 7. These numbers are fixed here and not worked out from the field, so they must be
// kept in step with the line-up by hand.
void Battle_Study_2(BattleGuideInfo& host) {
    host.stepInfos() = {
        pointAt(StepType::ClickWindow, slot(12), Speaker::studyA, "battle_guide_info_study_2_1", {0, 100}),
        line(StepType::Line, slot(12), enemyBox(2), tip(Speaker::studyA, "battle_guide_info_study_2_2", {220, -180})),
        drag(slot(12), slot(3)),
        line(StepType::TurnLine, slot(3), enemyBox(7), tip(Speaker::studyA, "battle_guide_info_study_2_3", {0, -110})),
        tapStart(),
    };
}

/// The two front legions of lane 1, the enemy's and the player's.
std::pair<BattleLegion*, BattleLegion*> frontOfLane1() {
    const auto front = [](bool isOffensive) -> BattleLegion* {
        for (BattleLegion* legion : BattleField::inst()->getOffPlayer(isOffensive).aliveLegions()) {
            if (legion->info().line == 1 && legion->info().line_row == 0) return legion;
        }
        return nullptr;
    };
    // The defending side comes first; the caller unpacks the pair as enemy, then own.
    return {front(false), front(true)};
}

/// Stops the battle once, when the two front legions of lane 1 are about to meet.
Routine Battle_Study_3_(BattleGuideInfo& host) {
    // The null test comes first because the condition is polled while there may be no field yet.
    co_await until([] { return BattleField::inst() && BattleField::inst()->listeners().starting->isFinished(); });
    const auto [enemy, own] = frontOfLane1();
    if (!enemy || !own) co_return debugWarning("找不到攻/守方,结束引导");
    const FP::Number meeting = FP::Number::fromInt(10);
    co_await until([&] { return FP::Vector2::distance(enemy->pos2D(), own->pos2D()) <= meeting; });

    // Kept so that a battle running at scale 2 goes back to 2 after the stop, and not to 1.
    const float speed = Time::scale();
    Time::setScale(0);
    const FP::Vector2 middle = (enemy->pos2D() + own->pos2D()) / FP::Number::N2;
    BattleField::inst()->setPause(true);
    BattleStage::inst()->camera().moveTo(middle.x.toFloat(), middle.y.toFloat(), 0.25f, true, true);
    // Replaces the steps of the formation lesson, so it must come before the guide is started with
    // this list.
    host.stepInfos() = {click(StepType::ClickAnywhere, nullptr, false, false,
                              tip(Speaker::studyB, "battle_guide_info_study_3_3", {0, -100}))};
    host.mgr().startGuideBattle(host.stepInfos());
    // The wait below ends as soon as the guide is not shown; without this frame between, a guide
    // that comes up a frame late would be taken for one already closed.
    co_await nextFrame();
    co_await until([&host] { return !host.mgr().isShown(); });
    Time::setScale(speed);
    BattleField::inst()->setPause(false);
}

void Battle_Study_3(BattleGuideInfo& host) {
    host.stepInfos() = {
        line(StepType::TurnLine, enemyBox(1), slot(12),
             tip(Speaker::studyB, "battle_guide_info_study_3_1", {220, -50})),
        drag(slot(7), slot(1)),
        line(StepType::Line, enemyBox(1), slot(1), tip(Speaker::studyB, "battle_guide_info_study_3_2", {-55, -120})),
        tapStart(),
    };
    // Started together with the formation steps, the routine stays idle until the battle's opening
    // has finished, and then reuses the same host.
    host.start(Battle_Study_3_(host));
}

// The numbers in the tip keys differ from the function's from here on: this one shows 6_1,
// Battle_Study_5 shows 4_1 and 4_2, Battle_Study_6 shows 5_1.
void Battle_Study_4(BattleGuideInfo& host) {
    host.stepInfos() = {drag(slot(3), slot(11), tip(Speaker::studyB, "battle_guide_info_study_6_1", {0, 145}))};
}

void Battle_Study_5(BattleGuideInfo& host) {
    host.stepInfos() = {
        line(StepType::Line, slot(1), enemyBox(1), tip(Speaker::studyB, "battle_guide_info_study_4_1", {-70, -100})),
        drag(slot(1), slot(8)),
        click(StepType::ClickAnywhere, nullptr, false, false,
              tip(Speaker::studyB, "battle_guide_info_study_4_2", {0, 0})),
        tapStart(),
    };
}

void Battle_Study_6(BattleGuideInfo& host) {
    host.stepInfos() = {drag(slot(7), slot(13), tip(Speaker::studyB, "battle_guide_info_study_5_1", {0, 70}))};
}

// Pairs each script's name with the function that fills the host's steps. Battle_Study_3_ has no
// entry, as Battle_Study_3 starts it.
const BattleGuideInfo::Script scripts[] = {
    {"Battle_Study_1", Battle_Study_1}, {"Battle_Study_2", Battle_Study_2}, {"Battle_Study_3", Battle_Study_3},
    {"Battle_Study_4", Battle_Study_4}, {"Battle_Study_5", Battle_Study_5}, {"Battle_Study_6", Battle_Study_6},
};

}  // namespace
}  // namespace legions
