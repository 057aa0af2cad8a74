// A new player's way along the guide line by its button alone, past the level where the line once ended.

#include "battle/runtime/battle_mgr.h"
#include "guide/guide_targets.h"
#include "modes/modes_targets.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "support/game/short_battles.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/target_names.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class FirstHour : public Journey {
protected:
    /// A player just back from the first practice battle, with the forced guides of the line and of the unlocks taken
    /// out: each has a journey of its own, and here only the task button leads.
    void logInAfterThePracticeBattle() {
        startManager();
        for (g_guide task : std::vector(g_guide_k.begin(), g_guide_k.end())) {
            task.forceguide_step_afterstart = task.forceguide_step_afterfinish = 0;
            g_guide_k.put(task);
        }
        for (g_function_unlock unlock : std::vector(g_function_unlock_k.begin(), g_function_unlock_k.end())) {
            unlock.forceguide_step_whenUnlocked = 0;
            unlock.show_unlockanim = 0;
            g_function_unlock_k.put(unlock);
        }
        auto& state = server.player().state;
        state.guide.current_index = {1, 5};
        state.player_info.level = 3;
        state.player_exp = 0;
        state.story_battls = {{.battle_index = {1, 1}, .star = 3}, {.battle_index = {1, 2}, .star = 3}};
        shortenBattles<cs_request_type::story_battle_start>(server, true);
        logIn();
    }

    const GuideState& task() { return *player().feature<GuideLine>().curGuideState(); }

    void talk() {
        tap(forceGuide::getName_MainGuide());
        waitFor("UI_Talk");
        settle();
        while (isShown("UI_Talk")) {
            tap("UI_Talk");
            step(10);
        }
        goHome();
    }

    /// Does one step of what the battle's own guide asks: drags as its hand shows, or presses what it points at.
    void answerTheBattleGuide() {
        if (isShown("battleGuideMgr/dragAnim/DragHand")) {
            const auto [from, to] = battleGuideSteps::drawnDrag(*this);
            dragBetween(from, to);
            return step(2);
        }
        const UiRect& target = BattleGuideMgr::inst()->interactableRect();
        const bool pointsAtSomething = target.node().activeInTree() && target.worldBounds().size().x > 1;
        tapAt(pointsAtSomething ? target.worldBounds().center() : Vec2(5, 5));
    }

    /// Follows the guide of the line-up, if there is one, until the battle can be started.
    void prepareTheLineUp() {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            if (battleGuideSteps::isWaitingForThePlayer()) {
                answerTheBattleGuide();
            } else if (canTap("UI_Talk")) {
                tap("UI_Talk");  // what is said once the armies have marched in
                step(10);
            } else if (!battleGuideSteps::isGuiding() && canTap(forceGuide::getName_BattlePrepare_StartBtn())) {
                return formationSteps::startBattle(*this);
            } else {
                step();
            }
        }
        FAIL() << "the line-up never became ready";
    }

    /// Follows the battle's guide until the battle is decided.
    void playTheBattle() {
        const BattleField& field = enterTheBattle(*this);
        for (int frame = 0; frame < 30 * 300 && !field.isDecided(); ++frame) {
            if (battleGuideSteps::isWaitingForThePlayer()) {
                answerTheBattleGuide();
            } else {
                step();
            }
        }
        ASSERT_TRUE(field.isDecided());
        waitFor("m_CotinueBtn");
    }

    /// The button takes the player to the battle's chapter; the battle is fought and won, and the player goes home.
    void fight() {
        tap(forceGuide::getName_MainGuide());
        waitFor("UI_Story_Battle");
        settle();
        tap(forceGuide::getName_Story_Battle());
        settle();
        tapText("Fight");
        prepareTheLineUp();
        if (HasFatalFailure()) return;
        playTheBattle();
        wait(1);
        while (isShown("UI_Loot")) dismissLoot();
        tap("m_CotinueBtn");
        waitUntil([] { return !BattleMgr::inst(); }, "the end of the battle scene");
        goHome();
    }

    /// Back to the town, past the talks, rewards and windows on the way, until the task button takes taps.
    void goHome() {
        for (int turn = 0; turn < 20; ++turn) {
            settle();
            if (isShown("UI_Loot")) {
                dismissLoot();
            } else if (isShown("UI_Talk(Clone)")) {
                tap("UI_Talk(Clone)");
            } else if (!WorldMap::inst() && canTap(forceGuide::getName_MainGuide())) {
                return;
            } else if (!canTap(kCloseButtonName) && !UIWindowMgr::inst()->currentSceneEventWindows().empty()) {
                wait(1);  // a notice of the town's events, such as the season's moved aims, closes by itself
            } else {
                closeWindow();
            }
        }
        FAIL() << "no way back to the town";
    }

    /// Follows the button through the task of the moment.
    void followTheTask() {
        const std::string name = textOf("GuideName");
        if (task().type() == E_g_guide_type::npc) {
            talk();
        } else {
            fight();
        }
        EXPECT_NE(textOf("GuideName"), name) << "the line has moved on";
    }
};

TEST_F(FirstHour, TheTaskButtonLeadsPastTheFifthLevelIntoTheLaterChapters) {
    logInAfterThePracticeBattle();
    EXPECT_EQ(textOf("GuideName"), "The Watch");
    const auto followUntil = [&](uint8_t stage, uint16_t index) {
        while (!(task().stage() == stage && task().index() == index)) {
            followTheTask();
            if (HasFatalFailure()) return;
            EXPECT_TRUE(task().isEnoughPlayerLevel()) << textOf("GuideName") << " waits for a level it was not led to";
        }
    };
    followUntil(2, 3);
    EXPECT_GE(player().level(), 5);
    EXPECT_EQ(textOf("GuideName"), "The Ferry House");
    EXPECT_EQ(textOf("GuideContent"), "Take the ferry from the pirates");
    followUntil(3, 2);
    EXPECT_EQ(textOf("GuideName"), "Pine Foothills") << "the third chapter's tasks";
}

}  // namespace
}  // namespace legions
