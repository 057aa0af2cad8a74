#include "engine/services/preferences.h"
#include "guide/forced/step_info.h"
#include "localserver/features/player/progress.h"
#include "modes/modes_targets.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using UnlockGuides = Journey;

// The level that opens the trials starts their guide.
TEST_F(UnlockGuides, TheTrialsLeadFromTheWorldMapToTheTrialOfCoins) {
    server.player().state.player_info.level = 11;
    server.player().state.player_exp = 0;
    logIn();
    localserver::gainExp(server.player(), g_player_level_k.at(11).need_exp);
    settle();
    UIWindowMgr::inst()->townScene()->playEvents();
    while (isShown("UI_Loot")) dismissLoot();
    guideSteps::listen(*this, "The trials are open!");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::trial));
    guideSteps::follow(*this, forceGuide::getName_Trial_OpenBtn("money"));
    settle();
    EXPECT_TRUE(isShown("UI_Trial"));
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

// The closing word is said once on a device: a second guide leads to the window and says nothing.
TEST_F(UnlockGuides, TheStudiesLeadToTheirWindowAndSayTheirWordOnce) {
    logIn();
    const std::string seen = "Battle_Study:" + std::to_string(player().playerId());
    Preferences::remove(seen);
    for (const bool first : {true, false}) {
        UIWindowMgr::forceGuide("FistOpenBattleStudyWindow");
        guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::study));
        waitFor("UI_Battle_Study");
        if (first) guideSteps::listen(*this, "Each practice battle teaches one lesson");
        settle();
        EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
        EXPECT_EQ(Preferences::getInt(seen), 1);
        closeWindow();
    }
}

// On the task of the first practice battle, the word leads on to its Practise, and no player is left at the window
// without a hand.
TEST_F(UnlockGuides, OnTheTaskOfAPracticeBattleTheWordLeadsOnToItsPractise) {
    server.player().state.guide.current_index = {1, 4};
    logIn();
    Preferences::remove("Battle_Study:" + std::to_string(player().playerId()));
    UIWindowMgr::forceGuide("FistOpenBattleStudyWindow");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::study));
    guideSteps::listen(*this, "Come back whenever you would learn another.");
    guideSteps::follow(*this, forceGuide::getName_Battle_Study_Open());
    battleGuideSteps::tapAnywhere(*this, "Archers are frail");
    EXPECT_FALSE(isShown("UI_Battle_Study")) << "the guided study closes the windows behind it";
}

// A practice battle that opens before the task that plays it is the one that the task leads to, not one that opens at
// the task: its Practise had no name for the guide, which gave up there for good.
TEST_F(UnlockGuides, TheTaskOfAPracticeBattleLeadsToItsPractiseThoughItOpenedBefore) {
    server.player().state.guide.current_index = {1, 4};
    logIn();
    g_battle_study played = g_battle_study_k.at(1);
    played.unlock_inde = 3;
    g_battle_study_k.put(played);
    g_battle_study other = g_battle_study_k.at(2);
    other.unlock_stage = 1;
    other.unlock_inde = 4;
    g_battle_study_k.put(other);
    Preferences::remove("Battle_Study:" + std::to_string(player().playerId()));
    UIWindowMgr::forceGuide("FistOpenBattleStudyWindow");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::study));
    guideSteps::listen(*this, "Come back whenever you would learn another.");
    guideSteps::follow(*this, forceGuide::getName_Battle_Study_Open());
    battleGuideSteps::tapAnywhere(*this, "Archers are frail");
    EXPECT_FALSE(isShown("UI_Battle_Study")) << "the guided study closes the windows behind it";
}

}  // namespace
}  // namespace legions
