/*
 * Fights battles to their end and follows each from its report to the result window and back to
 * town. A handler on the local server keeps the report and replies with a reward or, if a test has
 * set `answer`, with an error. Tests that expect no report check that `reported` is still empty at
 * the end.
 */
#include "battle/simulation/field/battle_field.h"
#include "battle/simulation/headless/headless_battle.h"
#include "flow/game_flow.h"
#include "player/rewards/rwd_util.h"
#include "support/game/journey.h"
#include "support/game/sample_battle.h"
#include "town/room/room.h"

namespace legions {
namespace {

using testing::HasSubstr;

class ResultJourney : public Journey {
protected:
    void SetUp() override {
        logIn();
        server.serve<cs_request_type::story_battle_result>(
            [this](localserver::Player&, const cs_battle_result& result) {
                // Stored before the answer is checked, so a refused report is kept as well.
                reported = result;
                localserver::require(answer == cs_error::ok, answer);
                return RwdUtil::RwdInfo2CSRwds(E_g_reward_type::item, 201, result.star);
            });
    }

    BattleField& fight(const cs_battle_field_info& record) {
        BattleField& field = enterToTheResult(*this, record);
        fightToTheEnd(*this, field);
        return field;
    }

    void expectTown() {
        waitUntil([] { return static_cast<bool>(Room::inst()); }, "the town");
        settle();
    }

    std::optional<cs_battle_result> reported;
    cs_error answer = cs_error::ok;
};

TEST_F(ResultJourney, AWinIsReportedWithALogThatReplaysAndIsShownBeforeItCanBeLeft) {
    BattleField& field = fight(sampleBattleRecord());
    waitFor("m_WinGo");
    // Pressed before the continue button is there: the result must stay, or the wait for that
    // button would fail.
    pressBack();
    waitFor("m_CotinueBtn");
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->type, cs_battle_result_type::off_win);
    EXPECT_NE(reported->off_input_logs, cs_battle_input_logs{});
    // The recorded battle is run again without the game's windows and must come to the very result
    // that was sent.
    EXPECT_EQ(runReplay(field.recordReplay()).result, *reported);

    // Each visible star adds one, so two stars give 1 + 1 + 0 = 2.
    EXPECT_EQ(isShown("star1") + isShown("star2") + isShown("star3"), reported->star);
    EXPECT_EQ(findAll("m_ScrollRect/m_Grid/ui_item(Clone)").size(), 1u);
    tap("m_StateBtn");
    waitFor("m_State");
    pressBack();
    waitUntilGone("m_State");
    // Sets the two keys apart: the first closes only the statistics, the second leaves the result.
    wait(1);
    pressBack();
    expectTown();
}

TEST_F(ResultJourney, ADefeatComparesPowersAndOffersWaysOut) {
    cs_battle_field_info record = oneSidedBattleRecord(false);
    // Two unlike numbers, so that the texts below show which field each one was taken from.
    record.recommend_power = 4321;
    record.off_player.legions.front().power = 77;
    fight(record);
    waitFor("m_CotinueBtn");
    EXPECT_EQ(textOf("currentCombat"), "77");
    EXPECT_EQ(textOf("recommendCombat"), "4321");
    EXPECT_FALSE(isShown("m_StateBtn"));
    tap("m_LoseGo/video");
    waitForText("That is not open yet.");
    tap("m_CotinueBtn");
    expectTown();
}

TEST_F(ResultJourney, ARefusedReportIsExplainedAndLeadsHome) {
    // The handler reads this when the report arrives, so it must be set before the battle ends.
    answer = cs_error::battle_timeout;
    fight(oneSidedBattleRecord(true));
    waitForText("The battle has taken too long");
    EXPECT_FALSE(isShown("m_WinGo"));
    tapText("OK");
    expectTown();
}

TEST_F(ResultJourney, ATypeWithoutAReportStillShowsItsResult) {
    cs_battle_field_info record = oneSidedBattleRecord(true);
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
    waitFor("m_RichObj/left/=Victory");
    EXPECT_THAT(textOf("m_RichObj/right"), HasSubstr("Defeat"));
    EXPECT_EQ(textOf("m_RichObj/right/hp"), "0");
    tap("leaveReplay");
    // Waits for the field to have its result, so that the check for a report does not come too
    // soon.
    waitUntil([&] { return field.result() != nullptr; });
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace legions
