/*
 * Drives the battle screen through taps and checks what the panels show against the battle running
 * beneath them. The fixture logs in, enters a battle and keeps it in the shared field pointer, so
 * the helpers that read the panels work only after a battle has been entered. The cases cover the
 * opening, speed, leaving, names and portraits, the countdown, tips and touches on the ground.
 * Speed is read from the global time scale, which is why several cases check that it returns to 1.
 */
#include "battle/interface/battle_interface_hooks.h"
#include "battle/interface/tips/battle_ui_tips_mgr.h"
#include "battle/interface/tools/battle_scene_input.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "battle/runtime/battle_mgr.h"
#include "battle_interface_fixture.h"
#include "core/config/client_build.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/services/preferences.h"
#include "script/files/lua_file.h"
#include "simulation/headless/headless_battle.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using testing::ElementsAre;

class BattlePanels : public BattleInterface {
public:
    // The server's record is changed before logging in, so that the game starts with this level.
    // Clearing vip leaves the level as the only thing that differs between the speed tests.
    void logInAtLevel(std::uint8_t level) {
        server.player().state.player_info.level = level;
        server.player().state.player_info.vip = 0;
        logIn();
    }
    // Records the time scale straight after each tap, so the result has one entry per tap and does
    // not include the speed before the first.
    std::vector<float> speedsOfTaps(int taps) {
        std::vector<float> speeds;
        for (int i = 0; i < taps; ++i) {
            tap("SpeedBtn");
            speeds.push_back(Time::scale());
        }
        return speeds;
    }
    // Each digit is an image, so it is read from the last character of its sprite's name. The
    // result has no colon: 2:59 gives "259".
    std::string clock() {
        std::string digits;
        for (const char* place : {"m_Minute", "m_Second1", "m_Second2"}) {
            digits += waitFor(place).get<Image>().sprite()->name().back();
        }
        return digits;
    }
};

TEST_F(BattlePanels, TheOpeningHoldsTheBattleAndItsButtonsBack) {
    logIn();
    field = &enterBattle(*this);
    waitForText("To Battle!");
    EXPECT_FALSE(isShown("ExitBtn"));
    // Still frame 0, so the simulation has not moved while the opening is on screen.
    EXPECT_EQ(field->frameId(), 0u);
    waitForPanels(*this, *field);
    EXPECT_EQ(clock(), "259");
    EXPECT_EQ(textOf("DefPlayerName"), "Gao Xiong");

    waitUntilGone("BattleOpening");
    EXPECT_TRUE(field->listeners().starting->isFinished());
    wait(6);
    // The bar may lag a little behind the simulation, hence the tolerance of 0.05. The check below
    // it makes sure that damage was done, as a bar that stayed full could otherwise agree by
    // chance.
    EXPECT_NEAR(waitFor("defBar").get<Image>().fillAmount(), field->getOffPlayer(false).getHpPercent(), 0.05);
    EXPECT_LT(waitFor("defBar").get<Image>().fillAmount(), 0.9f);
}

TEST_F(BattlePanels, SpeedCyclesAndIsRemembered) {
    logInAtLevel(30);
    enter(sampleBattleRecord());
    // From 1 the taps go to 1.5, 2, back to 1 and on to 1.5, so the fourth tap proves that the
    // cycle closes and leaves 1.5 as the speed to remember.
    EXPECT_THAT(speedsOfTaps(4), ElementsAre(1.5f, 2, 1, 1.5f));
    leave();
    EXPECT_EQ(Time::scale(), 1);
    enter(sampleBattleRecord());
    EXPECT_EQ(Time::scale(), 1.5f);
    // The label names the speed that the next tap brings, not the present one: at 1.5 it reads ×2.
    EXPECT_EQ(textOf("SpeedBtn"), "×2");
}

TEST_F(BattlePanels, AStoredSpeedIsLimitedToWhatIsUnlocked) {
    logInAtLevel(5);
    // Stored before the battle is entered, where it is read. At level 5 the stored 3 comes out as
    // 1.5, and the taps then alternate between 1 and 1.5 without reaching 2.
    Preferences::setInt(BattleUITools::preferenceKey("~BattleSpeed"), 3);
    enter(sampleBattleRecord());
    EXPECT_EQ(Time::scale(), 1.5f);
    EXPECT_THAT(speedsOfTaps(2), ElementsAre(1, 1.5f));
}

TEST_F(BattlePanels, ALockedSpeedButtonSaysWhy) {
    logInAtLevel(1);
    enter(sampleBattleRecord());
    EXPECT_TRUE(isShown("speedLock"));
    EXPECT_FALSE(isShown("m_Auto"));
    // The tap on the locked button leaves the speed at 1 and brings up the text that names the
    // level.
    EXPECT_THAT(speedsOfTaps(1), ElementsAre(1));
    waitForText("evel 3");
}

TEST_F(BattlePanels, TheExitQuestionPausesUntilItIsAnsweredOrTakenAway) {
    begin();
    // Raises the speed to 1.5 first, so that resuming at the player's speed can be told from
    // falling back to 1.
    tap("SpeedBtn");
    pressBack();
    waitForText("Leave this battle?");
    const auto pausedAt = field->frameId();
    wait(1);
    EXPECT_EQ(field->frameId(), pausedAt);
    tapText("No");
    EXPECT_EQ(Time::scale(), 1.5f);

    tap("otherBattleBack");
    // Takes the box away without an answer, which has to resume the battle just as No does.
    UIDlgMgr::hideAll();
    settle();
    EXPECT_EQ(Time::scale(), 1.5f) << "once the box has faded out";

    leave();
    EXPECT_FALSE(BattleMgr::inst());
}

TEST_F(BattlePanels, AModeRetreatsBeforeTheBattleIsLeft) {
    std::function<void()> answer;
    // The callback keeps the leave function instead of running it, so the test decides when the
    // retreat is complete. It holds answer by reference, so answer must be declared first and
    // outlive it.
    const BattleRetreat retreat(E_g_battle_type::competition, [&](std::function<void()> leave) { answer = leave; });
    logIn();
    enterAs(E_g_battle_type::competition);
    tap("otherBattleBack");
    waitForText("Retreat?");
    tapText("Yes");
    settle();
    // Yes alone must not end the battle. The assertion also stops the test before an empty
    // function could be called, which would throw.
    ASSERT_TRUE(BattleMgr::inst() && answer);
    answer();
    settle();
    EXPECT_FALSE(BattleMgr::inst());
}

TEST_F(BattlePanels, ARealTimeBattleKeepsItsOwnSpeedAndGoesOnWhileTheGiveUpIsAsked) {
    logInAtLevel(30);
    const std::string speedKey = BattleUITools::preferenceKey("~BattleSpeed");
    // A stored speed that this battle must neither use nor overwrite: the scale stays at 1
    // throughout, and the last line finds the 3 still there.
    Preferences::setInt(speedKey, 3);
    enterAs(E_g_battle_type::pvp);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(isShown("SpeedBtn"));
    EXPECT_FALSE(isShown("otherBattleBack"));
    tapText("Give up");
    waitForText("The battle will count as lost.");
    const auto askedAt = field->frameId();
    wait(1);
    // The frames go on while the question is open, unlike in a battle against the computer, where
    // the exit box holds them still.
    EXPECT_GT(field->frameId(), askedAt);
    tapText("No");
    EXPECT_EQ(Time::scale(), 1);
    tapText("Give up");
    tapText("Yes");
    settle();
    EXPECT_EQ(Preferences::getInt(speedKey), 3);
}

TEST_F(BattlePanels, AReplayIsLeftPlainlyWhateverItsMode) {
    bool retreated = false;
    // Registered for the same mode as the record, so only the fact that this is a replay can keep
    // the callback from running.
    const BattleRetreat retreat(E_g_battle_type::competition, [&](std::function<void()>) { retreated = true; });
    logIn();
    cs_battle_field_info record = sampleBattleRecord();
    record.battle_type = idOf(E_g_battle_type::competition);
    LuaFile::SetResourceDirectory(ClientBuild::resourceDirectory().string());
    field = &enterReplay(*this, playAndRecord(record));
    waitForPanels(*this, *field);
    tap("otherBattleBack");
    waitForText("Leave this battle?");
    tapText("Yes");
    settle();
    EXPECT_FALSE(retreated);
    EXPECT_FALSE(BattleMgr::inst());
}

TEST_F(BattlePanels, TheFirstBattleIsSkippedNotLeft) {
    logIn();
    enterAs(E_g_battle_type::first_battle);
    EXPECT_EQ(textOf("OffPlayerName"), "The Allied Lords");
    EXPECT_FALSE(isShown("m_HeroIcon") || isShown("m_DoubleClickCameraBtn"));
    tapText("Skip");
    tapText("Yes");
    // Skipping ends the battle at once but stays in it, so field may still be read here.
    EXPECT_TRUE(field->isUltraBattleEnd());
    EXPECT_FALSE(isShown("ExitBtn"));
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(BattlePanels, ARivalPlayersNameIsShownAsItStands) {
    logInAtLevel(30);
    cs_battle_field_info record = sampleBattleRecord();
    record.battle_type = idOf(E_g_battle_type::arena);
    // The names hold markup and bracketed letters on purpose. They must come out character for
    // character, not as styled or replaced text.
    record.off_player.name = "<i>Me</i> [N]";
    record.def_player.name = "<b>Bold</b> [C]";
    enter(record);
    EXPECT_EQ(textOf("OffPlayerName"), "<i>Me</i> [N]");
    EXPECT_EQ(textOf("DefPlayerName"), "<b>Bold</b> [C]");
}

// The editor's battle names its sides in its own words and shows no portraits, not even empty frames.
TEST_F(BattlePanels, OnlyABattleWithPortraitsShowsTheirFrames) {
    logIn();
    enterAs(E_g_battle_type::battleED);
    EXPECT_EQ(textOf("OffPlayerName"), "我军");
    EXPECT_EQ(textOf("DefPlayerName"), "敌军");
    EXPECT_FALSE(isShown("m_OffPlayerIconWrapper"));
    EXPECT_FALSE(isShown("m_DefPlayerIconWrapper"));
    // The second battle is entered only after the first is left, and shows that the frames come
    // back once portraits are wanted.
    leave();

    enterAs(E_g_battle_type::arena);
    EXPECT_TRUE(isShown("m_OffPlayerIconWrapper"));
    EXPECT_TRUE(isShown("m_DefPlayerIconWrapper"));
}

TEST_F(BattlePanels, TheCountdownWarnsAndCountsTheLastSeconds) {
    struct Music : IBattleAudio {
        void PlayBGM_Lastminute() override { ++starts; }
        int starts = 0;
    };
    logIn();
    cs_battle_field_info record = sampleBattleRecord();
    // Twelve seconds lie under the 30 second mark but above the 10 second one, so the first
    // warning is up at once and the second is still to come.
    record.duration = 12;
    enter(record);
    const auto music = std::make_shared<Music>();
    // Put in after entering, since the listeners belong to the battle. The counter then sees only
    // what happens from here on.
    field->listeners().audMgr = music;
    EXPECT_TRUE(showsText("30 seconds left!"));
    EXPECT_FALSE(isShown("countdown10"));

    waitUntil([&] { return clock() == "005"; });
    EXPECT_EQ(textOf("seconds10Text"), "5");
    EXPECT_FALSE(isShown("countdown30"));
    // The music starts when the last countdown goes away, not when it appears: no start at five
    // seconds, one at the end.
    EXPECT_EQ(music->starts, 0);
    waitUntilGone("countdown10");
    EXPECT_EQ(music->starts, 1);
}

TEST_F(BattlePanels, TipsComeInTurnAndGo) {
    begin();
    // The battle stands still so that its own events add no tips, while the tips keep running on
    // their own time.
    field->setPause(true);
    BattleUITipsMgr& tips = part<BattleUITipsMgr>();
    tips.ShowQingLongCultivate("first lesson");
    // Lessons queue up: the second waits until the first has gone. A scene state is different, as
    // the old one is hidden and the new one shown in its place.
    tips.ShowQingLongCultivate("second lesson");
    tips.ShowSceneState("old state");
    tips.HideSceneStateText();
    step(3);
    tips.ShowSceneState("new state");
    hero(archer).hudAs<BattleHUD>()->skillTipsEffect(hero(archer).activeSkill()->script);
    wait(1);
    EXPECT_EQ(textOf("m_HeroSkill_Local"), "Rain of Fire Qiao Yun");
    EXPECT_EQ(textOf("tips_QingLongCultivate"), "first lesson");
    wait(3);
    EXPECT_EQ(textOf("tips_QingLongCultivate"), "second lesson");
    EXPECT_TRUE(showsText("new state"));
    EXPECT_FALSE(isShown("m_HeroSkill_Local"));
    waitUntilGone("tips_QingLongCultivate");

    std::vector<Ref<Node>> sliding;
    // The heights repeat after three tips, so the fourth, at index 3, lands level with the first.
    for (int i = 0; i < 4; ++i) tips.tween(true, *sliding.emplace_back(Node::create("tip", &tips.node())));
    EXPECT_NE(sliding[1]->localPosition().y, sliding[0]->localPosition().y);
    EXPECT_EQ(sliding[3]->localPosition().y, sliding[0]->localPosition().y);
    wait(2.7f);
    // The references turn false once their nodes are destroyed, so this checks that the tips
    // remove themselves.
    EXPECT_FALSE(sliding[0] || sliding[3]);
}

class TouchRecorder final : public Component {
public:
    // Ties the private methods to the names under which they are called. The spelling of each
    // string has to match the caller's, odd or not.
    void describe(Fields& f) override {
        f.method("OnSceneUp", &TouchRecorder::up);
        f.method("OnDoubleClick", &TouchRecorder::twice);
        f.method("OnScenRemoveListener", &TouchRecorder::removed);
    }
    std::string heard;

private:
    void up(const PointerEvent&) { heard += "up "; }
    void twice() { heard += "double "; }
    void removed() { heard += "removed "; }
};
LEGIONS_COMPONENT(TouchRecorder);

TEST_F(BattlePanels, TheBattlefieldTellsDoubleTapsFromOthers) {
    begin();
    field->setPause(true);
    auto& recorder = Node::create("recorder").add<TouchRecorder>();
    BattleSceneInput::inst()->addListener(recorder.node());
    for (int i = 0; i < 3; ++i) tapAt(openGround);
    // The second tap completes a pair and reports the double before its own up. The third begins
    // afresh instead of pairing with the second. The exchange empties the record for the next
    // part.
    EXPECT_EQ(std::exchange(recorder.heard, ""), "up double up up ");

    wait(1);
    tapAt(openGround);
    tapAt(openGround);
    dragBetween(openGround, openGround + Vec2(200, 0));
    tapAt(openGround);
    tap("SpeedBtn");
    BattleSceneInput::inst()->removeAllListener();
    tapAt(openGround);
    EXPECT_EQ(recorder.heard, "up up up up removed ");
}

}  // namespace
}  // namespace legions
