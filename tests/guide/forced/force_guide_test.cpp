/*
 * Plays forced guides in a running game with a test server and checks where they lead, when they
 * end and what they leave on the screen. Some tests let log-in or a pushed change of the guide
 * line start the guide, others name one through UIWindowMgr::forceGuide, and the rest hand their
 * own steps to play(). That helper passes them through a variable shared with the registered list
 * "UnderTest" and queues a second guide, whose words later show that the first one let go. Server
 * state and table rows are set before logIn(); what changes afterwards has to be pushed to the
 * player.
 */
#include "battle/battle_targets.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/controls/pointer_relays.h"
#include "guide/forced/ui_force_guide.h"
#include "guide/guide_targets.h"
#include "modes/story/story_battle_state.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "town/room/room.h"
#include "town/world_map/world_map.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

using namespace forceGuide;
using guideSteps::middleOf;

// Filled anew by each play(), so one list registered under a fixed name can serve different steps.
Steps stepsUnderTest;
// The function returns a copy and reads the variable only when it is called, not when the list is
// registered.
const StepList underTest("UnderTest", [] { return stepsUnderTest; });

class ForceGuide : public Journey {
protected:
    static bool isGuiding() { return UIWindowMgr::inst()->isForceGuiding(); }
    // Takes names such as "worldMap" and lets targetName() complete them; guideSteps::follow
    // itself is given the finished name where tests call it directly.
    void follow(const std::string& name) { guideSteps::follow(*this, forceGuide::targetName(name)); }

    /// Plays the steps as an event of the town, with another guide waiting behind them.
    void play(Steps steps) {
        // The steps have to be in place before playEvents(), which starts the first event queued
        // below.
        stepsUnderTest = std::move(steps);
        UIWindowMgr::UISceneEvent_add(UIScene::EventType::guide_force, "UnderTest");
        // This guide's words are the ones expectTheNextEventAndAFreeScreen() listens for, so they
        // are heard only if the guide under test has released the queue.
        UIWindowMgr::UISceneEvent_add(UIScene::EventType::guide_force, "Guide_3_8_error");
        UIWindowMgr::inst()->townScene()->playEvents();
    }

    /// The guide to the chest, from the town and back.
    void openTheChestOfTheSecondBattle() {
        guideSteps::listen(*this, "left in a hurry");
        follow("worldMap");
        follow("StoryStageName1");
        guideSteps::listen(*this, "There, a chest");
        // CloseBtn stands twice because the way back to the town takes two closing steps.
        for (const char* name : {"GuideBoxBtn", "GuideBoxOKBtn", "OKBtn", "CloseBtn", "CloseBtn"}) follow(name);
        waitFor("UIS_Town");
    }

    // Relies on the second event queued by play(). Once its words are heard, two frames are enough
    // for the guide to end and the world map's button to take taps again.
    void expectTheNextEventAndAFreeScreen() {
        guideSteps::listen(*this, "These foes are hardened");
        step(2);
        EXPECT_FALSE(isGuiding());
        EXPECT_TRUE(canTap(forceGuide::getName_MainButton_Button(E_g_function::worldMap)));
    }
};

TEST_F(ForceGuide, LeadsANewPlayerToTheElderAndOnToTheFirstBattle) {
    server.player().state.guide.current_index = {1, 1};
    server.player().state.story_battls.clear();
    logIn();
    waitForText("Smoke over Willow Vale");
    guideSteps::waitForHand(*this, forceGuide::getName_MainGuide());
    EXPECT_EQ(textOf("GuideName"), "Bad Tidings");
    // The hand points at the task button, so neither this tap elsewhere nor the back press may get
    // through: no map opens and no box with OK or Yes comes up.
    tapAt(middleOf(waitFor(forceGuide::getName_MainButton_Button(E_g_function::worldMap))));
    pressBack();
    settle();
    EXPECT_FALSE(WorldMap::inst() || isShown("OK") || isShown("Yes"));

    follow("MainGuide");
    waitForText("Rebels are raiding");
    settle();
    for (int line = 0; line < 3; ++line) tap("UI_Talk");
    tap(forceGuide::getName_Loot_OKBtn());
    EXPECT_EQ(textOf("GuideName"), "Smoke at the Mill");
    for (const char* name : {"worldMap", "StoryStageName1", "StoryStageIndex1", "StoryBattleStart"}) follow(name);
    // The last step followed has started the battle, which ends the guide and takes the battle's
    // window away.
    settle();
    EXPECT_FALSE(isGuiding());
    EXPECT_FALSE(isShown("UI_Story_Battle_Info"));
}

TEST_F(ForceGuide, TheMainButtonTakesTheFirstBattleTaskToItsBattle) {
    server.player().state.guide.current_index = {1, 2};
    server.player().state.story_battls.clear();
    logIn();
    EXPECT_EQ(textOf("GuideName"), "Smoke at the Mill");
    tap(forceGuide::getName_MainGuide());
    follow("StoryBattleName");
    follow("StoryBattleStart");
    formationSteps::waitForFormation(*this);
    // The line's second task is fought in battle 1: the line opens with a talk at {1, 1}, so tasks
    // and battles are counted differently.
    EXPECT_EQ(Battle_Embattle::info().storyBattle->sbs->index(), 1);
}

TEST_F(ForceGuide, LeadsToThePracticeBattleOfTheLineWhichMovesItOn) {
    server.player().state.guide.current_index = {1, 3};
    logIn();
    // The guide comes from moving on to this task while the game runs. Logging in with {1, 4}
    // already set starts none, as ALaterTasksGuideIsNotRepeatedAfterARestart checks.
    server.player().state.guide.current_index = {1, 4};
    server.player().push<cs_s_push_type::guide_update>(server.player().state.guide);
    settle();
    UIWindowMgr::inst()->townScene()->playEvents();
    openTheChestOfTheSecondBattle();
    follow("MainGuide");
    follow("Battle_Study_Open");
    battleGuideSteps::tapAnywhere(*this, "Archers are frail");
    EXPECT_FALSE(isShown("UI_Battle_Study")) << "the guided study closes the windows behind it";
    battleGuideSteps::dragAsShown(*this, 2, 7);
    battleGuideSteps::tapAnywhere(*this, "shoot over the shield wall");
    battleGuideSteps::follow(*this, forceGuide::getName_BattlePrepare_StartBtn());
    step(2);
    // The start may be held up by a question; it is answered only if the line-up has not started
    // after two frames.
    if (!EmbattleInfo::current().isStart()) tapText("Yes");
    awaitTheResult(*this, enterTheBattle(*this));
    tap("m_CotinueBtn");
    // Waits for both halves of the change of scene, the room being there and the battle being
    // gone, before the task's name is read.
    waitUntil([] { return Room::inst() && !BattleMgr::inst(); }, "the town");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::guide_study_complete), 1);
    EXPECT_EQ(player().feature<GuideLine>().curGuideState()->index(), 5);
    EXPECT_EQ(textOf("GuideName"), "The Watch");
}

// A guide that leads elsewhere, such as the training's or the chest's, is not what the task area names, which fades
// while it runs; the guides that lead through it or into the task's battle leave it shown.
TEST_F(ForceGuide, TheTaskAreaFadesWhileAGuideLeadsElsewhere) {
    server.player().state.guide.current_index = {1, 4};
    logIn();
    // Looks the task area up afresh on each call. The area has to exist even while faded, since it
    // is hidden by its alpha and not removed.
    const auto shownAlpha = [&] { return AlphaGroup::of(*find(forceGuide::getName_MainGuide())).alpha(); };
    EXPECT_EQ(shownAlpha(), 1);
    UIWindowMgr::forceGuide("EnterTrial");
    step(2);
    ASSERT_TRUE(isGuiding());
    EXPECT_EQ(shownAlpha(), 0) << "\"Shields First\" is not what the guide leads to";
    UIForceGuide::inst()->stop();
    step(2);
    EXPECT_EQ(shownAlpha(), 1);
    for (const auto& [guide, alpha] : {std::pair("Battle_Study", 1), {"FirstBattleGuide", 1}, {"GetGuideBox", 0}}) {
        UIWindowMgr::forceGuide(guide);
        step(2);
        // An alpha of 1 is also the value at rest, so without this check the first two cases would
        // pass with no guide running.
        ASSERT_TRUE(isGuiding());
        EXPECT_EQ(shownAlpha(), alpha) << guide;
        UIForceGuide::inst()->stop();
    }
}

TEST_F(ForceGuide, ALaterTasksGuideIsNotRepeatedAfterARestart) {
    server.player().state.guide.current_index = {1, 4};
    logIn();
    waitForText("Shields First");
    // Gives a guide time to appear before its absence is checked.
    wait(2);
    EXPECT_FALSE(isGuiding() || isShown("HandIcon"));
    EXPECT_TRUE(canTap(forceGuide::getName_MainButton_Button(E_g_function::worldMap)));
}

TEST_F(ForceGuide, LeadsToTheFirstChestAndBackToTown) {
    logIn();
    UIWindowMgr::forceGuide("GetGuideBox");
    openTheChestOfTheSecondBattle();
    EXPECT_FALSE(isGuiding());
}

TEST_F(ForceGuide, GivesUpOnATargetThatNeverComesOrGoesAway) {
    logIn();
    // The tip behind the missing target must not be reached: giving up ends the whole guide, not
    // just the step.
    play({{ForceGuideRoot::TopWindow, "nowhere"}, tip("fguide_dialog_0106f_01")});
    // One second short of the limit the guide is still looking, with the screen locked.
    wait(UIForceGuide::kGiveUpSeconds - 1);
    EXPECT_TRUE(isShown("lockScreen") && !isShown("Tips"));
    expectTheNextEventAndAFreeScreen();

    play({StepInfo(ForceGuideRoot::MainBtn, forceGuide::getName_MainButton_Button(E_g_function::back_pack))});
    guideSteps::waitForHand(*this, forceGuide::getName_MainButton_Button(E_g_function::back_pack));
    // Destroyed only after the hand has pointed at it, which makes this a target that goes away
    // and not one that never came.
    waitFor(forceGuide::getName_MainButton_Button(E_g_function::back_pack)).destroy();
    expectTheNextEventAndAFreeScreen();
}

// A box that opens over the town keeps its taps: the guide leaves the screen free for as long as the player reads it,
// longer than it would look for a missing target, and points once the box is closed.
TEST_F(ForceGuide, WaitsForABoxOverItsTargetAndLeavesTheBoxItsTaps) {
    logIn();
    const std::string backPack = forceGuide::getName_MainButton_Button(E_g_function::back_pack);
    tapText("First Top-up");
    waitFor("UI_FirstPay");
    settle();
    play({StepInfo(ForceGuideRoot::MainBtn, backPack)});
    wait(UIForceGuide::kGiveUpSeconds + 2);
    EXPECT_TRUE(isGuiding());
    EXPECT_FALSE(isShown("lockScreen")) << "the screen is not locked over the box";
    closeWindow();
    waitUntilGone("UI_FirstPay");
    guideSteps::follow(*this, backPack);
    waitFor("UI_BackPack");
}

TEST_F(ForceGuide, AnEmptyUnknownOrFailingGuideReleasesTheTown) {
    logIn();
    // With no steps the guide is over at once and the next event follows.
    play({});
    expectTheNextEventAndAFreeScreen();

    // Both errors are announced before the guides that raise them.
    const ExpectedError failed("A step of the forced guide failed"), unknown("ForceGuide method Nothing is null!");
    // A drag step that names no place to drag to, unlike the one in
    // ADragThatMissesEndsWhereItBegan, fails and still lets the next event play.
    play(
        {{ForceGuideRoot::MainBtn, forceGuide::getName_MainButton_Button(E_g_function::back_pack), OperateType::Drag}});
    expectTheNextEventAndAFreeScreen();
    UIWindowMgr::forceGuide("Nothing");
    EXPECT_FALSE(isGuiding());
}

TEST_F(ForceGuide, OnlyAPressAndAReleaseOnTheTargetTapIt) {
    logIn();
    // Two steps on the same target: the first only speaks, without hand or backdrop, and the tap
    // on the button moves the guide on without opening the map. The second waits for a real tap.
    play({tip("fguide_dialog_0106f_01", ForceGuideRoot::MainBtn,
              forceGuide::getName_MainButton_Button(E_g_function::worldMap)),
          {ForceGuideRoot::MainBtn, forceGuide::getName_MainButton_Button(E_g_function::worldMap)}});
    waitForText("left in a hurry");
    EXPECT_FALSE(isShown("HandIcon") || isShown("BackDrop"));
    tapAt(middleOf(waitFor(forceGuide::getName_MainButton_Button(E_g_function::worldMap))));
    const Vec2 target = guideSteps::waitForHand(*this, forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    // First a press on the target released elsewhere, then a press elsewhere released on the
    // target; neither counts, so the guide stays and the map remains closed.
    dragBetween(target, {500, 300});
    dragBetween({500, 300}, target);
    settle();
    EXPECT_TRUE(isGuiding() && !WorldMap::inst());
    // Resetting in the middle of a step must take the guide and its lock off the screen.
    UIWindowMgr::Reset();
    EXPECT_FALSE(isGuiding() || isShown("lockScreen"));
}

TEST_F(ForceGuide, ADragThatMissesEndsWhereItBegan) {
    logIn();
    Node& source = waitFor(forceGuide::getName_MainButton_Button(E_g_function::back_pack));
    std::vector<Vec2> ends;
    // Records where the dragged button itself is told that the drag ended, which may differ from
    // where the pointer was released.
    source.add<DragRelay>().ended.subscribe(&source, [&](const PointerEvent& end) { ends.push_back(end.position); });
    StepInfo drag(ForceGuideRoot::MainBtn, forceGuide::getName_MainButton_Button(E_g_function::back_pack),
                  OperateType::Drag);
    drag.DragTargetRectName = forceGuide::getName_MainButton_Button(E_g_function::worldMap);
    play({drag});
    waitFor("DragHand");
    dragBetween(middleOf(source), {500, 300});
    ASSERT_EQ(ends.size(), 1u);
    // The pointer was let go at (500, 300), yet the button hears of an end within one unit of its
    // own middle, as if it had been put back.
    EXPECT_LT(glm::distance(ends[0], middleOf(source)), 1);
    dragBetween(middleOf(source), middleOf(waitFor(forceGuide::getName_MainButton_Button(E_g_function::worldMap))));
    expectTheNextEventAndAFreeScreen();
}

TEST_F(ForceGuide, TheMainButtonWaitsForItsLevelAndGoesWithTheLine) {
    // The table rows can be changed once the manager has started, and have to be before logIn().
    startManager();
    g_guide task = g_guide_k.at(1, 2);
    task.need_player_level = 99;
    g_guide_k.put(task);
    server.player().state.guide.current_index = {1, 2};
    logIn();
    EXPECT_EQ(textOf("GuideContent"), "Opens at level 99");
    // Below the level the button explains and shows where experience comes from, instead of
    // opening the task's talk or battle.
    tapAt(middleOf(waitFor(forceGuide::getName_MainGuide())));
    waitForText("Battles on the map bring experience");
    waitFor("UI_SourceTrace");
    EXPECT_FALSE(isShown("UI_Talk") || isShown("UI_Story_Battle"));
    closeWindow();
    // An update without a guide state takes the button away.
    server.player().push<cs_s_push_type::guide_update>({});
    waitUntilGone(forceGuide::getName_MainGuide());
}

TEST_F(ForceGuide, ATaskThatWaitsForALevelIsNamedBesideIt) {
    startManager();
    g_guide next = g_guide_k.at(2, 1);
    // Only the task after {1, 5} is held back, so the name at log-in is still that of an open
    // task.
    next.need_player_level = 99;
    g_guide_k.put(next);
    server.player().state.guide.current_index = {1, 5};
    logIn();
    EXPECT_EQ(textOf("GuideName"), "The Watch");
    server.player().state.guide.current_index = {2, 1};
    server.player().push<cs_s_push_type::guide_update>(server.player().state.guide);
    settle();
    // The content gives way to the level while the name already belongs to the new task.
    EXPECT_EQ(textOf("GuideContent"), "Opens at level 99");
    EXPECT_EQ(textOf("GuideName"), "Into the Marsh") << "not the task that is done";
}

}  // namespace
}  // namespace legions
