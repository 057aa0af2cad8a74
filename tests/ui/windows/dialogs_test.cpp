/*
 * Drives message boxes, the waiting and loading screens, short messages, purchases and sounds
 * through a running interface, and checks what the player sees and which callbacks run. Callbacks
 * made by noting() append a word to ran, so the final list tells which answers arrived and in what
 * order; a word that is missing from it belongs to a callback that had to stay silent. Boxes fade
 * out, so a check that something is gone comes after settle() or a wait, and a check made sooner
 * looks at the fading itself.
 */
#include <gmock/gmock.h>

#include "core/config/setting_util.h"
#include "engine/audio/sound_source.h"
#include "engine/input/hit_test.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/screen_query.h"
#include "support/base/expected_error.h"
#include "support/interface/interface_rig.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/loading_screen.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/player_hooks.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/util/object_util.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Res = E_g_res_type;

class Dialogs : public testing::Test, public InterfaceRig {
protected:
    // The closure keeps a pointer to the fixture, so it must not run once the test is over. The
    // word is added when it runs, not when it is made.
    std::function<void()> noting(std::string what) {
        return [this, what] { ran.push_back(what); };
    }

    std::vector<std::string> ran;
};

TEST_F(Dialogs, ABoxReplacesThatOfItsSlotAndLiesUnderAStrongerOne) {
    // The important box opens first and still covers the ordinary one, as the first OK answers it.
    // Of the two ordinary boxes the later takes the slot, and the callback of the earlier is
    // dropped without running.
    UIDlgMgr::MessageBoxImportant(noting("important"), "ui_ok");
    UIDlgMgr::messageBox(noting("replaced"), "ui_ok");
    // The answer itself opens the next box, in the slot that is just being left.
    UIDlgMgr::messageBox([&] { UIDlgMgr::messageBox(noting("chained"), "{0} and {1}", false, {1, "two"}); }, "");
    tapText("OK");
    wait(0.3f);
    tap("ButtonOK");
    wait(0.3f);
    waitForText("1 and two");
    tap("ButtonOK");
    EXPECT_THAT(ran, ElementsAre("important", "chained"));
    EXPECT_TRUE(UIDlgMgr::isOpenMessageBox()) << "fading out";
    settle();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox());
}

TEST_F(Dialogs, TheBackKeyAnswersNoOnceAndHidingAnswersNothing) {
    UIDlgMgr::messageBoxYN([&](bool yes) { ran.push_back(yes ? "yes" : "no"); }, "ui_ok");
    UIDlgMgr::CloseNormalMessageBox();
    // The first call has used up the answer, so this one adds no second "no".
    UIDlgMgr::CloseNormalMessageBox();
    UIDlgMgr::messageBox(noting("hidden"), "ui_ok");
    UIDlgMgr::hideMessageBox();
    // Hiding has dropped the callback, so closing afterwards finds nothing to answer.
    UIDlgMgr::CloseNormalMessageBox();
    EXPECT_THAT(ran, ElementsAre("no"));
}

/// A question about something that can go goes with it, unanswered, and so does the next question that its answer
/// puts; what the answer only tells, and a box asked outside, stand for themselves.
TEST_F(Dialogs, AQuestionAskedOverANodeGoesUnansweredWithIt) {
    const std::pair<std::function<void(Node&)>, const char*> goings[] = {
        {[](Node& cell) { cell.setActive(false); }, "switched off"},
        {[](Node& cell) { cell.destroy(); }, "destroyed"},
    };
    for (const auto& [go, how] : goings) {
        // Held by a Ref: a destroyed cell is gone at the end of the frame, and a bare reference would outlive it.
        const Ref<Node> cell = Node::create("cell");
        {
            // Binds the question to the cell while this block lasts; the important box asked after
            // it is independent of the cell.
            const AskedOver asked(*cell);
            UIDlgMgr::messageBoxYN(
                [&](bool yes) {
                    if (!yes) return;
                    // Both boxes are asked long after the block above has ended. The second still
                    // belongs to the cell, because it is a question that follows from a bound one.
                    UIDlgMgr::messageBox(noting("told"), "ui_ok");
                    UIDlgMgr::messageBoxWithIgnore(noting("paid"), DlgTypeWithIgnore::explore_go, "ui_ok");
                },
                "ui_ok");
        }
        UIDlgMgr::MessageBoxImportant(noting("outside"), "ui_ok");
        tap("ImportantBox/ButtonOK");
        tap("NormalBox/ButtonYes");
        settle();
        // Shows that the question was up before the cell goes; without this, its absence
        // afterwards would prove nothing.
        ASSERT_TRUE(isShown("IgnorableBox/ButtonYes")) << how;
        go(*cell);
        settle();
        EXPECT_FALSE(isShown("IgnorableBox")) << how;
        tap("NormalBox/ButtonOK");
        settle();
        EXPECT_FALSE(UIDlgMgr::isOpenMessageBox()) << how;
        // A cell that was switched off still exists and has to be removed here; for a destroyed
        // one the Ref is empty by now.
        if (cell) cell->destroy();
    }
    EXPECT_THAT(ran, ElementsAre("outside", "told", "outside", "told"));
}

TEST_F(Dialogs, ABoxTakenAwayKeepsTheTapsThatReachItAsItFades) {
    UIDlgMgr::messageBoxYN([&](bool) { ran.push_back("answered"); }, "ui_ok");
    settle();
    // Taken while the box stands, so that the same spot can be tried after it is hidden.
    const std::optional<Vec2> yes = tapPointOf(*find("ButtonYes"));
    ASSERT_TRUE(yes);
    UIDlgMgr::hideMessageBox();
    step();
    // While it fades, the box still catches the tap and keeps it from whatever lies beneath,
    // although its answer has been dropped.
    const Node* hit = hitTest(*yes);
    EXPECT_TRUE(hit && hit->name() == "ButtonYes") << (hit ? hit->name() : "nothing");
    tapAt(*yes);
    settle();
    EXPECT_EQ(hitTest(*yes), nullptr) << "gone once faded";
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(Dialogs, ATickIsStoredWhicheverButtonFollows) {
    const auto ask = [&](DlgTypeWithIgnore type) { UIDlgMgr::messageBoxWithIgnore(noting("done"), type, "ui_ok"); };
    ask(DlgTypeWithIgnore::explore_go);
    tap("IgnoreToggle");
    // No keeps the callback from running, yet the tick is stored under the name of the type.
    tapText("No");
    EXPECT_THAT(ran, IsEmpty());

    ask(DlgTypeWithIgnore::explore_recall);
    EXPECT_TRUE(SettingUtil::GetBool("DlgTypeIgnore_explore_go"))
        << "clearing the tick for another type stores nothing";
    tapText("No");
    // With the tick stored, no box opens and the callback runs at once, as if confirmed.
    ask(DlgTypeWithIgnore::explore_go);
    EXPECT_THAT(ran, ElementsAre("done"));
    settle();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox());
}

TEST_F(Dialogs, WaitingBlocksAtOnceButShowsOnlyAfterItsDelay) {
    open("UI_Explain");
    UIDlgMgr::showWaiting(true, 1);
    // A second call neither lifts the block nor brings the text forward: half a second in, OK is
    // out of reach and the text not yet there. A single hideWaiting() then ends both calls.
    UIDlgMgr::showWaiting(false);
    wait(0.5f);
    EXPECT_FALSE(canTap("=OK"));
    EXPECT_FALSE(showsText("Loading"));
    waitForText("Loading. .");
    UIDlgMgr::hideWaiting();
    wait(0.2f);
    EXPECT_TRUE(canTap("=OK"));
    EXPECT_FALSE(showsText("Loading"));
}

TEST_F(Dialogs, ADroppedCallbackLowersOnlyTheWaitingThatItRaised) {
    std::function<void(cs_error)> first = whileWaiting(onSuccess(noting("agreed")));
    // The result is dropped at once, which takes back just the waiting that this call raised. The
    // first callback is still pending, so the block has to stay until that one is called.
    whileWaiting();
    EXPECT_TRUE(UIDlgMgr::isWaiting());
    // The error ends the waiting and is told to the player, while onSuccess keeps "agreed" from
    // being noted.
    first(cs_error::order_invalid);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    waitForText("The order is not valid.");
    whileWaiting();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(Dialogs, ACallbackThatTakesNothingRunsAfterEveryAnswerAndARefusalIsToldFirst) {
    std::function<void(const Verdict&)> done = whileWaiting(noting("done"));
    done(Verdict());
    settle();
    EXPECT_FALSE(isShown("Message")) << "a done answer tells nothing";

    std::function<void(const Verdict&, int)> refused = whileWaiting(noting("refused"));
    // The callback takes no arguments, so it runs after a refusal as well, and the extra int is
    // ignored.
    refused(Refusal(serverWords, cs_error::amass_advance_bought), 0);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_THAT(visibleTexts(), ElementsAre(Localization::findLocText("ui_failTips_amass_advance_bought")));

    // Even with no callback given, an error is still told.
    std::function<void(cs_error)> coded = whileWaiting();
    coded(cs_error::order_invalid);
    waitForText("The order is not valid.");
    EXPECT_THAT(ran, ElementsAre("done", "refused"));
}

TEST_F(Dialogs, ASecondMessageStartsItsThreeSecondsAnew) {
    UIDlgMgr::showMessage("ui_yes");
    wait(2);
    UIDlgMgr::showMessage("{0} left", false, {3});
    // This is 4.9 seconds after the first message, which alone would have gone at 3, and 2.9 after
    // the second. Another 0.8 makes 3.7, past the second one's time.
    wait(2.9f);
    EXPECT_THAT(visibleTexts(), ElementsAre("3 left"));
    wait(0.8f);
    EXPECT_FALSE(isShown("Message"));
}

TEST_F(Dialogs, ARefusalIsToldInItsWordsUnlessTheSessionHasToldItAsACommonTip) {
    tell(Refusal(serverWords, cs_error::COMMON_TIPS_invalid_request));
    EXPECT_FALSE(isShown("Message")) << "the session's tip \"ui_failTips_common_invalid_request\" stands alone";
    // More than a comparison: for an error it returns false and also tells the player.
    EXPECT_FALSE(succeeded(cs_error::amass_advance_bought));
    EXPECT_THAT(visibleTexts(), ElementsAre(Localization::findLocText("ui_failTips_amass_advance_bought")));

    // No text is found for this prefix and code, so the general sentence appears, here in a box.
    constexpr RefusalWords unknownWords{"ui_failTips_nobody_"};
    tell(Refusal(unknownWords, "nothingKnown").with({2}), FailureAs::Box);
    waitForText("Something went wrong. Please try again.");
}

TEST_F(Dialogs, TheLoadingScreenShowsAReachedTipAndEndsEvenWithoutItsPicture) {
    g_loading_tips_l.clear();
    g_loading_tips_l.put({.guide_stage = 1, .content = "ui_yes"});
    // Twenty tips of stage 3 stand against one of stage 1. With the guide at stage 2, a pick that
    // ignored the stage would seldom come out as "Yes".
    for (int i = 0; i < 20; ++i) g_loading_tips_l.put({.guide_stage = 3, .content = "ui_no"});
    const auto guide = playerHooks::guidePosition.fill([] { return playerHooks::GuidePosition{2, 0}; });
    const auto progress = sceneLoadingProgress.fill([] { return 0.25f; });
    const ExpectedError missing("UI/Loading/nothing");

    const RoutineHandle showing = startRoutine(engineOwner(), UIDlgMgr::showLoading("first", "nothing"));
    // A call during loading is done at once and leaves the first screen running, but its context
    // replaces the first one.
    EXPECT_TRUE(startRoutine(engineOwner(), UIDlgMgr::showLoading("second")).isDone());
    waitUntil([&] { return showing.isDone(); });
    EXPECT_THAT(visibleTexts(), ElementsAre("Yes", "25%"));
    EXPECT_EQ(UIDlgMgr::showLoadingContext, "second");
    UIDlgMgr::hideLoading();
    EXPECT_FALSE(UIDlgMgr::isLoading());
}

TEST_F(Dialogs, ACostFallsThroughDiamondsToRealOnesAndThenToTheStore) {
    std::map<Res, uint32_t> purse;
    // Looking up a type that the purse lacks gives 0, so the player begins with nothing.
    const auto values = playerHooks::resourceValue.fill([&](Res type) { return purse[type]; });
    const auto store =
        playerHooks::openFunction.fill([&](E_g_function function) { ran.push_back(enumName(function)); });
    const auto trace = playerHooks::traceResource.fill([&](Res type) { ran.push_back("trace " + enumName(type)); });

    UIUtil::TryCostRes(Res::money, 500, Res::diamond, 5, noting("paid"));
    // Three agreements: diamonds for the missing money, real diamonds for the missing diamonds,
    // then the store, which notes "pay". Nothing could be spent, so "paid" is not noted yet.
    for (int box = 0; box < 3; ++box) tapText("Yes");
    purse[Res::diamond_real] = 5;
    UIUtil::TryCostDiamond(5, noting("paid"));
    tapText("Yes");
    // The price is 1 money, which the purse lacks, so the trace of money opens without a box and
    // nothing is paid.
    UITools::TryCostByDiamondReal(noting("paid"), DlgTypeWithIgnore::None, Res::money, 1);
    EXPECT_THAT(ran, ElementsAre("pay", "paid", "trace money"));
    settle();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox());
}

TEST_F(Dialogs, OnlyTheLastActionWaitsForTheNextClose) {
    open("UI_Explain");
    open("UI_Explain");
    UITools::ExecuteWhenAnyWindowClose(noting("first"));
    // Replaces the action before it. The first close runs it and uses it up; the second window is
    // there to show that another close runs nothing.
    UITools::ExecuteWhenAnyWindowClose(noting("second"));
    UIWindowMgr::close();
    UIWindowMgr::close();
    EXPECT_THAT(ran, ElementsAre("second"));
}

TEST_F(Dialogs, ATintKeepsAlphaAndABarIsClamped) {
    templates.add(
        "Bars", R"(<Image size="200 20" color="#ffffff80"><Image name="fill" with="UI_IgnoreGraphicColor"/></Image>)");
    open("Bars");
    Node& bar = *windows().getTopWindow();
    // The tint's alpha of 0 is ignored: the image keeps its hexadecimal 80, which is 128. The
    // child marked with UI_IgnoreGraphicColor stays white.
    ObjectUtil::SetAllGraphicColor(bar, {1, 0, 0, 0});
    EXPECT_EQ(bar.get<Image>().color(), Color::fromBytes(255, 0, 0, 128));
    EXPECT_EQ(bar.child("fill").get<Image>().color(), Color::white());
    // 1.5 is cut to 1, the full width of the parent.
    ObjectUtil::SetRectFillAmount(UiRect::of(bar.child("fill")), 1.5f);
    EXPECT_EQ(UiRect::of(bar.child("fill")).width(), 200);
}

TEST_F(Dialogs, SoundsStartMutedWhenThePlayerSaidSoAndOnlyThePlayerUnmutes) {
    using enum UISoundMgr::PlayType;
    SettingUtil::SetBool(SettingUtil::System_Music, true);
    UISoundMgr::Play(Music, "TownBGM/town");
    const SoundSource& music = *SoundSource::allRunning().back();
    EXPECT_EQ(music.volume, 0.25f);
    UISoundMgr::Mute(Music, MuteType::GameSystem, true);
    // Ending the GameSystem mute leaves the music silent, since the player's setting still holds;
    // the Application call below lifts that one.
    UISoundMgr::Mute(Music, MuteType::GameSystem, false);
    EXPECT_TRUE(music.mute);
    UISoundMgr::Mute(Music, MuteType::Application, false);
    EXPECT_FALSE(music.mute);

    // The error has to be expected before the call that reports it.
    const ExpectedError missing("no such sound:nothing");
    UISoundMgr::Play(UniqueSound, "nothing");
}

}  // namespace
}  // namespace legions
