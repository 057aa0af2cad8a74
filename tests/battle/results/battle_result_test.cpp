/*
 * Fights prepared battles to their end and checks what the player sees, what the server is told
 * and where the way out leads. ResultJourney logs in and serves the story report, keeping what was
 * reported and answering as the test has chosen. The fixtures built on it add other battle types,
 * while the guide and lesson fixtures enter from the world map and serve answers of their own.
 * Most tests share one path: build a record, fight, wait for the panel, leave, and check the
 * arrival.
 */
#include "base/text/strings.h"
#include "battle/results/battle_report.h"
#include "battle/results/battle_stopping.h"
#include "battle/results/panels/info_cell.h"
#include "engine/object/easy_caller.h"
#include "engine/services/preferences.h"
#include "engine/templates/tree_builder.h"
#include "engine/ui/layout/ui_rect.h"
#include "flow/game_flow.h"
#include "goods/shops/mystic_shop_state.h"
#include "player/identity/player_info.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_state.h"
#include "simulation/field/battle_field.h"
#include "simulation/headless/headless_battle.h"
#include "support/game/journey.h"
#include "support/game/sample_battle.h"
#include "town/room/room.h"
#include "town/world_map/world_map.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ResultJourney : public Journey {
protected:
    void SetUp() override {
        logIn();
        server.serve<cs_request_type::story_battle_result>(
            [this](localserver::Player&, const cs_battle_result& result) {
                reported = result;
                localserver::require(answer == cs_error::ok, answer);
                return RwdUtil::RwdInfo2CSRwds(E_g_reward_type::item, 201, result.star);
            });
    }

    // Returns once the battle is over; the panel may still be on its way, so callers wait for the
    // part they need.
    BattleField& fight(const cs_battle_field_info& record) {
        BattleField& field = enterToTheResult(*this, record);
        fightToTheEnd(*this, field);
        return field;
    }

    void expectTown() {
        // The room's existence marks the arrival, and settling lets windows that open on arrival
        // appear before the test looks for them.
        waitUntil([] { return static_cast<bool>(Room::inst()); }, "the town");
        settle();
    }

    // Empty as long as no story report has reached the server, which is how tests prove that a
    // battle went unreported.
    std::optional<cs_battle_result> reported;
    // Set before the fight to make the server refuse the report with this error.
    cs_error answer = cs_error::ok;
};

TEST_F(ResultJourney, AWinIsReportedWithALogThatReplaysAndIsShownBeforeItCanBeLeft) {
    BattleField& field = fight(sampleBattleRecord());
    waitFor("m_WinGo");
    // Pressed while the result is still being presented, this must not leave the battle: the
    // button of the finished panel has to appear all the same.
    pressBack();
    waitFor("m_CotinueBtn");
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->type, cs_battle_result_type::off_win);
    EXPECT_NE(reported->off_input_logs, cs_battle_input_logs{});
    // Running the recorded inputs without display must give the very result that was sent, stars
    // included.
    EXPECT_EQ(runReplay(field.recordReplay()).result, *reported);

    // Each visible star counts as 1, so a result of two stars needs 1 + 1 + 0.
    EXPECT_EQ(isShown("star1") + isShown("star2") + isShown("star3"), reported->star);
    EXPECT_EQ(findAll("m_ScrollRect/m_Grid/ui_item(Clone)").size(), 1u);
    tap("m_StateBtn");
    waitFor("m_State");
    // The first press closes the statistics and keeps the result; the second, after a pause,
    // leaves for the town.
    pressBack();
    waitUntilGone("m_State");
    wait(1);
    pressBack();
    expectTown();
}

TEST_F(ResultJourney, TheHeroOfTheDayHasTheFigureOfTheStatistics) {
    fight(sampleBattleRecord());
    waitFor("m_WinGo");
    pressBack();
    waitFor("m_CotinueBtn");
    const std::string best = textOf("m_HeroLevelText");
    tap("m_StateBtn");
    waitFor("m_State");
    std::vector<std::string> figures;
    // A figure may be drawn as several texts, so its pieces are joined before the comparison with
    // the hero's figure.
    for (Node* value : findAll("m_State/m_ValueText")) figures.push_back(join(visibleTexts(*value), ""));
    EXPECT_THAT(figures, testing::Contains(best));
}

TEST_F(ResultJourney, ADefeatComparesPowersAndOffersWaysOut) {
    cs_battle_field_info record = oneSidedBattleRecord(false);
    // Unusual figures, so the two lines can be traced to this record and not to the player's own
    // state.
    record.recommend_power = 4321;
    record.off_player.legions.front().power = 77;
    fight(record);
    waitFor("m_CotinueBtn");
    EXPECT_EQ(textOf("m_LoseInfoCell(Clone)#0"), "Your power 77");
    EXPECT_EQ(textOf("m_LoseInfoCell(Clone)#1"), "Recommended power 4321");
    EXPECT_FALSE(isShown("m_StateBtn"));
    // The video is a way out that is not open yet: it answers with a notice and leaves the panel
    // up for the steps below.
    tap("m_LoseGo/video");
    waitForText("That is not open yet.");

    tap("whyLost");
    waitForText("not strong enough this time");
    tapText("Grow stronger");
    waitFor("UI_Strong");
    tap("UI_Strong/" + forceGuide::getName_Window_CloseBtn());
    waitUntilGone("UI_Strong");
    tap("UI_BattleFailed/Shade");
    waitUntilGone("UI_BattleFailed");
    tap("m_CotinueBtn");
    expectTown();
}

TEST_F(ResultJourney, ADrawCountsAsADefeat) {
    cs_battle_field_info record = sampleBattleRecord();
    // The time runs out before either side has won.
    record.duration = 4;
    fight(record);
    waitFor("m_CotinueBtn");
    ASSERT_TRUE(reported);
    // The server still hears of a draw; it is the panel that treats it as a defeat.
    EXPECT_EQ(reported->type, cs_battle_result_type::draw);
    EXPECT_TRUE(isShown("m_LoseGo"));
    tap("m_CotinueBtn");
    expectTown();
}

TEST_F(ResultJourney, ARefusedReportIsExplainedAndLeadsHome) {
    answer = cs_error::battle_timeout;
    fight(oneSidedBattleRecord(true));
    waitForText("The battle has taken too long");
    // The battle was won, yet without the server's consent no win may be shown.
    EXPECT_FALSE(isShown("m_WinGo"));
    tapText("OK");
    expectTown();
}

TEST_F(ResultJourney, ACommonRefusalHasAWordOfItsOwn) {
    // This error has a text for general use that would not fit here, so the battle must give its
    // own.
    answer = cs_error::COMMON_TIPS_temp_is_full;
    fight(oneSidedBattleRecord(true));
    waitForText("The server has not accepted this battle.");
    tapText("OK");
    expectTown();
}

TEST_F(ResultJourney, AWinAnnouncesAMerchantWhoHasJustCome) {
    // He comes after the one before him has gone.
    cs_mystic_shop_items goods = server.player().state.mystic_shop_items;
    // A timer at zero ends the visit of the merchant before, so the one pushed next counts as new.
    goods.timer = server.player().timer(0);
    server.player().push<cs_s_push_type::new_mystic_shop_items>(goods);
    // 65 * 60 + 30 = 3930 seconds, a little over 65 minutes, so he is still there after two
    // battles.
    goods.timer = server.player().timer(65 * 60 + 30);
    server.player().push<cs_s_push_type::new_mystic_shop_items>(goods);
    settle();
    ASSERT_TRUE(player().feature<MysticShopState>().CheckCanOpenGuid());
    // The defeat comes first, to show that it neither announces him nor uses up the notice that
    // the win must bring.
    fight(oneSidedBattleRecord(false));
    tap("m_CotinueBtn");
    expectTown();
    EXPECT_FALSE(isShown("UI_NPCNotice"));

    fight(oneSidedBattleRecord(true));
    tap("m_CotinueBtn");
    expectTown();
    waitForText("more minutes");
}

TEST_F(ResultJourney, AWayToGrowLeadsToItsWindowInTown) {
    fight(oneSidedBattleRecord(false));
    // The tap has to do two things: leave the battle, and have the window open once the town is
    // there.
    tap("m_LoseGo/strengthen");
    expectTown();
    waitFor("UI_Strong");
}

TEST_F(ResultJourney, TheWayToTheLineUpLeadsThere) {
    fight(oneSidedBattleRecord(false));
    tap("m_LoseGo/embattle");
    expectTown();
    waitFor("UI_Lineup");
}

TEST_F(ResultJourney, ATypeWithoutAReportStillShowsItsResult) {
    cs_battle_field_info record = oneSidedBattleRecord(true);
    // No report is registered for this type, so nothing is sent and the plain lines, kills among
    // them, are shown.
    record.battle_type = idOf(E_g_battle_type::ava);
    fight(record);
    waitForText("Legions defeated");
    tap("m_CotinueBtn");
    expectTown();
    EXPECT_FALSE(reported);
}

TEST_F(ResultJourney, AReplayEndsOnItsOwnPanelUnreported) {
    BattleField& field = enterToTheResult(*this, oneSidedReplay());
    fightToTheEnd(*this, field);
    EXPECT_THAT(missingTextsUntil([this] { return isShown("m_RichObj/left/=Victory"); }, "the badges"), IsEmpty())
        << "while the health counts up";
    EXPECT_THAT(textOf("m_RichObj/right"), HasSubstr("Defeat"));
    // The beaten side has lost everything, so its health must have counted down to zero by now.
    EXPECT_EQ(textOf("m_RichObj/right/hp"), "0");
    tap("leaveReplay");
    waitUntil([&] { return field.result() != nullptr; });
    EXPECT_FALSE(reported);
}

/// The modes that will come register how their battles end; these stand in for them.
class ModeResultJourney : public ResultJourney {
protected:
    // Takes the record by value, so the caller's one keeps its type.
    static cs_battle_field_info recordOf(E_g_battle_type type, cs_battle_field_info record) {
        record.battle_type = idOf(type);
        return record;
    }
};

TEST_F(ModeResultJourney, AModeThatTellsDrawsFromDefeatsShowsTheDrawPanel) {
    // Kept in a named object for the whole test, because the mode's rules must still be in force
    // when the battle ends.
    const BattleReportKind mode(E_g_battle_type::rob, {.showsDraws = true});
    cs_battle_field_info record = recordOf(E_g_battle_type::rob, sampleBattleRecord());
    record.duration = 4;
    fight(record);
    waitFor("m_DrawGo");
    waitForText("Tap anywhere to continue");
    EXPECT_FALSE(isShown("m_LoseGo"));
    EXPECT_FALSE(isShown("m_CotinueBtn"));
    tap("tapToContinue");
    expectTown();
}

TEST_F(ModeResultJourney, AModeAddsItsOwnLinesAndBlockToTheWinPanel) {
    cs_rewards gained;
    gained.player_exp = 1;
    // Stands in for the server: it answers at once with a default verdict and the rewards above.
    // It hides the fixture's member of the same name, which plays no part here.
    const auto answer = [&](const BattleField&, const cs_battle_result&, BattleReport::Answered answered) {
        answered(Verdict(), gained);
    };
    const auto rank = [](ResultLines& lines, const BattleField&, const cs_battle_result&) {
        lines.InstantiateInfoCell(BattleStopping_InfoCell::type::rankings, {"Rank", "12", "7"});
    };
    // The experience of 1 is gained but switched off, so it must not add a line. The time taken
    // and the rank make the two lines counted below, and the block lands under the mode panel.
    const BattleReportKind mode(
        E_g_battle_type::rob,
        {.send = answer, .showsExperience = false, .lines = rank, .panel = [](Node& place, const BattleField&) {
             TreeBuilder::makeChild(place, "team");
         }});
    fight(recordOf(E_g_battle_type::rob, oneSidedBattleRecord(true)));
    waitFor("m_CotinueBtn");
    EXPECT_THAT(textOf("m_InfoCell(Clone)#0"), HasSubstr("Time taken"));
    EXPECT_EQ(textOf("m_InfoCell(Clone)#1"), "Rank 12 7");
    EXPECT_EQ(findAll("m_InfoCell(Clone)").size(), 2u);
    EXPECT_TRUE(isShown("m_ModePanel/team"));
}

TEST_F(ModeResultJourney, TheStoryTellsItsStarsInThePlaceOfTheKills) {
    fight(oneSidedBattleRecord(true));
    waitFor("m_CotinueBtn");
    EXPECT_THAT(textOf("m_InfoCell(Clone)#0"), HasSubstr("Time taken"));
    // The rewards from SetUp hold an item and no experience, so the time taken stands alone.
    EXPECT_EQ(findAll("m_InfoCell(Clone)").size(), 1u);
    EXPECT_FALSE(showsText("Legions defeated"));
    EXPECT_FALSE(isShown("m_ModePanel"));
}

TEST_F(ModeResultJourney, TheExperienceGainedHasTheLastLine) {
    // Takes the place of the answer from SetUp, so that experience is gained and its line follows
    // the time taken.
    server.serve<cs_request_type::story_battle_result>(
        [](localserver::Player&, const cs_battle_result&) { return cs_rewards{.player_exp = 120}; });
    fight(oneSidedBattleRecord(true));
    waitFor("m_CotinueBtn");
    EXPECT_EQ(textOf("m_InfoCell(Clone)#1"), "Experience 120");
}

/// The boss of an alliance's team is fought for the stars that it gives the team, and neither won nor lost.
TEST_F(ModeResultJourney, TheAllianceBossEndsInItsStarsWhoeverIsLeftStanding) {
    server.serve<cs_request_type::alliance_boss_battle_result>([](localserver::Player&, const cs_battle_result&) {});
    // The attackers lose, yet the title must be neutral and the stars must show.
    fight(recordOf(E_g_battle_type::alliance_boss, oneSidedBattleRecord(false)));
    waitFor("m_CotinueBtn");
    EXPECT_TRUE(isShown("m_WinGo/=Battle Over"));
    EXPECT_FALSE(isShown("m_LoseGo"));
    EXPECT_TRUE(isShown("m_BiographyGo_Cell_Top"));
}

// A boss that brings nothing left the panel empty below its "Time taken"; a win with rewards keeps its title on top.
TEST_F(ModeResultJourney, AWinWithoutRewardsStandsInTheMiddleOfItsPanel) {
    const auto middleOf = [&](const char* name) { return UiRect::of(*find(name)).worldBounds().center().y; };
    const auto topOf = [&](const char* name) { return UiRect::of(*find(name)).worldBounds().yMax(); };

    server.serve<cs_request_type::alliance_boss_battle_result>([](localserver::Player&, const cs_battle_result&) {});
    fight(recordOf(E_g_battle_type::alliance_boss, oneSidedBattleRecord(false)));
    waitFor("m_CotinueBtn");
    // The middle of the visible block: halfway between the top of the title and the bottom of the
    // lowest row. Without rewards it must lie within 8 units of the panel's own middle.
    const float block = (topOf("m_WinGo/title") + UiRect::of(*find("m_BiographyGo_Cell_Grid")).worldBounds().y) / 2;
    EXPECT_NEAR(block, middleOf("m_WinGo"), 8);
    EXPECT_FALSE(isShown("m_ScrollRect"));
    tap("m_CotinueBtn");
    settle();

    // Now there are rewards, so the list is shown and the title has to move up to within 40 units
    // of the panel's top.
    server.serve<cs_request_type::story_battle_result>(
        [](localserver::Player&) { return RwdUtil::RwdId2CSRwds(910001); });
    fight(oneSidedBattleRecord(true));
    waitFor("m_CotinueBtn");
    EXPECT_TRUE(isShown("m_ScrollRect"));
    EXPECT_GT(topOf("m_WinGo/title"), topOf("m_WinGo") - 40) << "the title stands at the top";
}

TEST_F(ModeResultJourney, AModeMayShowTheResultInItsOwnWay) {
    BattleReport::Leave leave;
    const BattleReportKind mode(
        E_g_battle_type::rob, {.show = [&](Node& place, const BattleField&, const cs_battle_result&, const cs_rewards&,
                                           BattleReport::Leave done) {
            TreeBuilder::makeChild(place, "ownResult");
            // Kept outside the callback, so the test decides when the battle is left. Until it is
            // called, the mode's own result stays on the screen.
            leave = std::move(done);
        }});
    BattleField& field = fight(recordOf(E_g_battle_type::rob, oneSidedBattleRecord(true)));
    waitFor("ownResult");
    EXPECT_FALSE(isShown("m_WinGo"));
    leave();
    // Checked straight after leave() and before the wait for the town, while the battle's field
    // can still be asked.
    EXPECT_TRUE(field.listeners().stopping->isFinished());
    expectTown();
}

TEST_F(ModeResultJourney, ATemplateMayAskForThePlainPanel) {
    const BattleReportKind mode(
        E_g_battle_type::rob,
        {.show = [](Node& place, const BattleField&, const cs_battle_result&, const cs_rewards&, BattleReport::Leave) {
            // The panel that holds the place is its parent. Calling its method by name, as a
            // template would, makes it show the plain result.
            ASSERT_TRUE(EasyCaller::CallMethod(*place.parent(), "None"));
        }});
    BattleField& field = fight(recordOf(E_g_battle_type::rob, oneSidedBattleRecord(true)));
    waitForText("Tap anywhere to continue");
    EXPECT_TRUE(isShown("m_WinGo/=Battle Over"));
    EXPECT_EQ(textOf("m_InfoCell(Clone)#1"), "Legions defeated " + std::to_string(field.getPlayerBSAllKillNum(false)));
    EXPECT_TRUE(isShown("m_BiographyGo_Cell_Top"));
    tap("tapToContinue");
    expectTown();
}

TEST_F(ModeResultJourney, APushedResultIsShownByItsMode) {
    fight(recordOf(E_g_battle_type::pvp, oneSidedBattleRecord(true)));
    // Time enough for a panel or a report to appear, if this type wrongly had one of its own.
    wait(3);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(isShown("m_WinGo"));
    std::function<void()> leave;
    // The battle waits for this call. It hands over the place to draw in and the way out, which is
    // kept so that the test can leave later.
    BattleStopping::result([&](Node& place, std::function<void()> done) {
        TreeBuilder::makeChild(place, "pvpResult");
        leave = std::move(done);
    });
    waitFor("pvpResult");
    leave();
    expectTown();
    // With the battle gone there is nothing to show the result on, so the callback must be dropped
    // without being run.
    BattleStopping::result([](Node&, std::function<void()>) { FAIL() << "no battle is on the screen"; });
}

/// A battle entered from the world map returns there, unless it has won the guide's battle and the guide's next task
/// is in town.
class GuideExitJourney : public Journey {
protected:
    /// Whether the player is back in town.
    bool winsOrLosesAGuideBattle(bool isWon, bool guideMovesOn) {
        // Set before the login, so the client starts with the guide at this task.
        server.player().state.guide.current_index = {1, 3};
        logIn();
        server.serve<cs_request_type::story_battle_result>(
            [guideMovesOn](localserver::Player& player, const cs_battle_result&) {
                // Pushed from within the answer to the report, so the guide has moved on before
                // the player can leave the panel.
                if (guideMovesOn) player.push<cs_s_push_type::guide_update>({{1, 4}});
                return cs_rewards{};
            });
        // Entering from the map matters: it is the place to which the battle returns by default.
        GameFlow::inst().initWorldMap({}, true);
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
        fightToTheEnd(*this, enterToTheResult(*this, oneSidedBattleRecord(isWon)));
        tap("m_CotinueBtn");
        // Either place ends the wait, so a wrong way out shows as a wrong return value and not as
        // a timeout.
        waitUntil([] { return WorldMap::inst() || Room::inst(); }, "the world map or the town");
        settle();
        return static_cast<bool>(Room::inst());
    }
};

TEST_F(GuideExitJourney, AWonGuideBattleGoesHomeWhenTheGuideHasMovedOn) {
    EXPECT_TRUE(winsOrLosesAGuideBattle(true, true));
}

TEST_F(GuideExitJourney, AGuideBattleGoesBackToTheMapWhenTheGuideWaits) {
    EXPECT_FALSE(winsOrLosesAGuideBattle(true, false));
}

// The guide moves on here as well, so the defeat alone must be what sends the player back to the
// map.
TEST_F(GuideExitJourney, ALostGuideBattleGoesBackToTheMap) {
    EXPECT_FALSE(winsOrLosesAGuideBattle(false, true));
}

/// After battle 10014, a player who has missed a star is taught once which troops counter riders.
class LessonJourney : public Journey {
protected:
    void begin(uint32_t power) {
        logIn();
        // The server counts the line-up's power; this one stands for a weaker or a stronger player.
        server.player().state.player_info.power = power;
        // The client has already logged in with the old power, so the new one has to be pushed to
        // it.
        server.player().push<cs_s_push_type::player_info_update>(server.player().state.player_info);
        settle();
        server.serve<cs_request_type::story_battle_result>(
            [this](localserver::Player&, const cs_battle_result& result) {
                stars = result.star;
                return cs_rewards{};
            });
    }

    void playTheNarrowRoad(bool isWon) {
        // A second round starts on the map where the first one ended, so the map is opened just
        // once.
        if (!WorldMap::inst()) GameFlow::inst().initWorldMap({}, true);
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
        cs_battle_field_info record = oneSidedBattleRecord(isWon);
        // The lesson depends on this battle's id; the legions are still those of the one-sided
        // record, so the outcome is certain.
        record.battle_id = 10014;
        BattleField& field = enterToTheResult(*this, record);
        fightToTheEnd(*this, field);
        tap("m_CotinueBtn");
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
    }

    // Reads the mark that the lesson leaves in the preferences, under a key made of server and
    // player. The tests expect 0 before any lesson, 1 for a player who is sent back and 2 for one
    // who is told to grow stronger.
    static int lessonMark() {
        const PlayerState& player = GameMgr::playerState();
        return Preferences::getInt(
            fmt::format("{}|{}~Battle10014Guide", player.playerInfo().ServerID(), player.playerId()));
    }

    int stars = 0;
};

TEST_F(LessonJourney, AWeakPlayerIsToldToGrowStrongerOnce) {
    // One below the limit: 12499 counts as weak, while 12500, used in the next test, counts as
    // strong.
    begin(12499);
    playTheNarrowRoad(false);
    waitForText("These foes are hardened");
    EXPECT_EQ(lessonMark(), 2);
    // The lesson covers the screen and has to be tapped away before the map can be used again.
    tap("lockScreen");
    settle();

    // Lost in the same way, but the mark is now set, so the lesson must not come again.
    playTheNarrowRoad(false);
    EXPECT_FALSE(showsText("These foes are hardened"));
}

TEST_F(LessonJourney, AStrongPlayerWithRiderCountersIsSentBack) {
    begin(12500);
    playTheNarrowRoad(false);
    waitForText("Our army is strong enough");
    EXPECT_EQ(lessonMark(), 1);
}

TEST_F(LessonJourney, ThreeStarsNeedNoLesson) {
    // Weak enough for the lesson, so that the three stars are the one thing that keeps it away.
    begin(12499);
    playTheNarrowRoad(true);
    ASSERT_EQ(stars, 3);
    EXPECT_FALSE(showsText("These foes are hardened"));
    // No mark is left either, so the lesson is not counted as given.
    EXPECT_EQ(lessonMark(), 0);
}

}  // namespace
}  // namespace legions
