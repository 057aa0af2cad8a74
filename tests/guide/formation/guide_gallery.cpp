/*
 * Plays tutorials up to chosen moments and takes a named picture at each. The table at the end
 * ties each function to the name of its entry. The functions log in, reach their screen mostly by
 * the taps a player would make, and wait for a text, a target or a while where the screen needs
 * time to come in.
 */
#include "engine/ui/screen.h"
#include "guide/formation/battle_guide_info.h"
#include "guide/guide_targets.h"
#include "player/player_targets.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"
#include "support/game/guide_steps.h"

namespace legions {
namespace {

void showForcedGuide(Gallery& gallery) {
    // Set on the server ahead of the login, so that the player comes in with the main guide at
    // this place.
    gallery.server.player().state.guide.current_index = {1, 1};
    gallery.logIn();
    guideSteps::waitForHand(gallery, forceGuide::getName_MainGuide());
    gallery.wait(2.5f);
    gallery.picture("hand");
    guideSteps::follow(gallery, forceGuide::getName_MainGuide());
    gallery.step(2);
    UIWindowMgr::forceGuide("Guide_3_8_error");
    gallery.picture("tip");
    gallery.tapAt({5, 5});

    // The progress is cleared on the server, and the reconnect brings the client in line with it
    // before the next guide starts.
    gallery.server.player().state.guide = {};
    gallery.reconnect();
    UIWindowMgr::forceGuide("ReplaceHero");
    gallery.waitForText("A stronger shield");
    gallery.tapAt({5, 5});
    guideSteps::follow(gallery, forceGuide::getName_MainButton_Button(E_g_function::battle_array));
    gallery.waitForText("at the top of his card");
    gallery.wait(1);
    gallery.picture("pointing");
}

void showOpening(Gallery& gallery) {
    gallery.logIn("newcomer");
    gallery.wait(1);
    gallery.picture("cutScene");
    gallery.tap("ClickToSkip");
    gallery.waitForText("The Usurper");
    gallery.wait(6);
    gallery.picture("battle");
    // The heroes' lines of the first melee, clear of every legion's name.
    gallery.wait(6);
    gallery.picture("lines");
    // Skipping the battle takes a second tap to confirm it, and another scene to be tapped away
    // follows.
    gallery.tapText("Skip");
    gallery.tapText("Yes");
    gallery.tap("ClickToSkip");
    gallery.waitFor("m_BtnClose");
    gallery.picture("leadIn");
    gallery.tap("m_BtnClose");
    gallery.waitForText("a stranger at the gate");
    gallery.picture("story");
}

void showPlacing(Gallery& gallery) {
    gallery.logIn();
    formationSteps::openStoryFormation(gallery);
    BattleGuideMgr::inst()->startGuideBattle("Battle_Guide_1_5");
    gallery.picture("tip");
    gallery.tapAt({5, 5});
    gallery.waitFor("DragHand");
    gallery.picture("drag");

    using namespace battleGuide;
    StepInfo lines = line(StepType::Line_And_TurnLine, slot(12), enemyBox(2),
                          tip(Speaker::studyB, "battle_guide_info_study_3_1", {220, -50}));
    lines.tarValue2 = slot(3).node();
    lines.tarValue3 = enemyBox(7).node();
    // The drag that the named guide asks for is never made; this list is started while that step
    // still waits.
    BattleGuideMgr::inst()->startGuideBattle(BattleGuideMgr::Steps{lines});
    gallery.wait(1.5f);
    gallery.picture("lines");
}

/// The drillmaster's battle opens on a talk of the lent guide and the player, a tap a line.
void showDrillmasterTalk(Gallery& gallery) {
    // The argument 3 picks the third battle, the one with the talk; the placing pictures above
    // take the default.
    gallery.logIn();
    formationSteps::openStoryFormation(gallery, 3);
    formationSteps::startBattle(gallery);
    gallery.waitForText("The drillmaster sends me");
    gallery.wait(1);
    gallery.picture("guide");
    // Any tap clear of the controls moves the talk on. On a screen of 1000 by 500 this one lands
    // at (500, 200).
    gallery.tapAt(Screen::size() * Vec2(0.5f, 0.4f));
    gallery.waitForText("we clear the road");
    gallery.wait(1);
    gallery.picture("player");
}

// Every function logs in for itself, so no entry leans on one that ran before it.
const GalleryEntry windows[] = {{"BattleGuideMgr", showPlacing},
                                {"Canvas_ForceGuide", showForcedGuide},
                                {"ui_firstBattle", showOpening},
                                {"Battle_10002", showDrillmasterTalk}};

}  // namespace
}  // namespace legions
