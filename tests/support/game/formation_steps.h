#pragma once

#include "battle/battle_targets.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/world/camera.h"
#include "modes/modes_targets.h"
#include "modes/story/story_open_data.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

/// The way through the formation screen, by taps.
namespace legions::formationSteps {

inline void waitForFormation(Journey& game) {
    game.waitUntil([&] { return game.canTap(forceGuide::getName_BattlePrepare_StartBtn()); }, "the formation screen");
}

/// After a start that came to nothing: the battle's scene is left, and nothing is left waiting.
inline void expectTheBattleLeft(Journey& game) {
    game.waitUntil([] { return !BattleMgr::inst(); }, "the way out of the battle");
    game.settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

/// From the town or the world map to the formation of a battle of the first chapter.
inline void openStoryFormation(Journey& game, int index = 2) {
    game.open("UI_Story_Battle", StoryStageParam(1));
    game.tap(forceGuide::getName_Story_Index(index));
    game.settle();
    game.tapText("Fight");
    waitForFormation(game);
}

/// Where a box is on the screen.
inline Vec2 pointOf(int place, bool isOffensive = true) {
    const Vec3 ground = Battle_Embattle::inst()->getBoxInfo(isOffensive, place)->pos();
    return Vec2(BattleStage::inst()->camera().cam().worldToScreenPoint(ground));
}

/// Taps a box of the player's side, for the hero picker to open and settle.
inline void openPicker(Journey& game, int place) {
    game.tapAt(pointOf(place));
    game.waitFor("UI_HeroSelect");
    game.settle();
}

/// The first box of the side that holds a hero.
inline int firstHeroPlace(bool isOffensive) {
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        if (Battle_Embattle::inst()->getBoxInfo(isOffensive, place)->hero()) return place;
    }
    throw std::runtime_error("no hero on that side");
}

/// Also when there is room for more heroes.
inline void startBattle(Journey& game) {
    game.tap(forceGuide::getName_BattlePrepare_StartBtn());
    game.step(2);
    if (Battle_Embattle::inst() && !Battle_Embattle::inst()->awaitsBattle()) game.tapText("Yes");
}

/// Once the battle runs, nothing of the formation stands over it: its power, rules, timer, counters and buttons.
inline void expectTheFormationDown(Journey& game) {
    EXPECT_FALSE(game.isShown("battle_EmBattle")) << "the formation stays over the battle";
    EXPECT_FALSE(game.isShown(forceGuide::getName_BattlePrepare_StartBtn()));
}

}  // namespace legions::formationSteps
