/*
 * Checks how a score turns into boxes and bar fill, then what the panel shows during a running
 * battle. The fixture steps the simulation by hand and reads the panel's texts and box states back
 * from the node tree. Depending on the record and the table rows, the panel shows plunder with
 * boxes, a count of kills, or a health percentage.
 */
#include "../interface/battle_interface_fixture.h"
#include "battle/results/score/battle_score.h"
#include "player/widgets/ui_box_cell.h"
#include "support/base/recorded_log.h"
#include "tables/rows.h"

namespace legions {
namespace {

// With needs {100, 500} each box owns half the line: a score of 300 is halfway from 100 to 500, so
// the fill is 0.5 + 0.25 = 0.75. A need of 0 is met at once but adds nothing to the fill, and an
// empty list gives zeros.
TEST(ScoreProgress, EachBoxHasAnEqualStretchOfTheLine) {
    const struct {
        std::vector<std::int64_t> needs;
        float score;
        std::size_t boxes;
        float fill;
    } cases[] = {
        {{100, 500}, 0, 0, 0},   {{100, 500}, 50, 0, 0.25f}, {{100, 500}, 100, 1, 0.5f}, {{100, 500}, 300, 1, 0.75f},
        {{100, 500}, 500, 2, 1}, {{0, 100}, 0, 1, 0},        {{0, 100}, 50, 1, 0.25f},   {{}, 50, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.needs) + " at " + std::to_string(c.score));
        EXPECT_EQ(progressOf(c.score, c.needs).boxes, c.boxes);
        EXPECT_FLOAT_EQ(progressOf(c.score, c.needs).fill, c.fill);
    }
}

class ScorePanel : public BattleInterface {
public:
    std::vector<UI_BoxCell::state> boxes() const {
        std::vector<UI_BoxCell::state> states;
        for (Node* box : findAll("m_BoxCell")) states.push_back(box->get<UI_BoxCell>().getState());
        return states;
    }

    /// Fights on to the first kill of the player's side, which the panel counts.
    void expectTheKillsCounted() {
        EXPECT_EQ(textOf("killHeroText"), "0");
        while (field->getPlayerBSAllKillNum(true) == 0 && !field->isDecided()) step();
        // Gives the panel time to catch up; the kill count is read again afterwards because the
        // battle may have gone on.
        wait(0.2f);
        ASSERT_NE(field->getPlayerBSAllKillNum(true), 0) << "the battle ended without a kill";
        EXPECT_EQ(textOf("killHeroText"), std::to_string(field->getPlayerBSAllKillNum(true)));
    }
};

TEST_F(ScorePanel, ABattleWithoutBoxesCountsKills) {
    logIn();
    cs_battle_field_info record = sampleBattleRecord();
    record.data_collection_type = idOf(E_g_battle_data_collect_type::kill_legion_score);
    enter(record);
    EXPECT_FALSE(isShown("offBar"));
    expectTheKillsCounted();
}

TEST_F(ScorePanel, DamageEarnsBoxesThatShowTheirRewards) {
    using enum UI_BoxCell::state;
    logIn();
    enter(scoredBattleRecord());
    EXPECT_EQ(textOf("m_Text"), "Plundered: 0%");
    EXPECT_THAT(boxes(), testing::ElementsAre(unopened, unopened, unopened));
    // A full health of 0 must give a share of 0, not a division by zero.
    EXPECT_EQ(damageShare(*field, 0), 0);

    while (damageShare(*field, defendersFullHealth(*field)) < 0.2f && !field->isDecided()) step();
    wait(0.2f);
    // The loop stops at the first step that reaches 20%, so the last digit is left open for what
    // that step overshoots.
    EXPECT_THAT(textOf("m_Text"), testing::MatchesRegex("Plundered: 2[0-9]%"));
    EXPECT_THAT(boxes(), testing::ElementsAre(openable, unopened, unopened));
    EXPECT_NEAR(waitFor("m_Bar").get<Image>().fillAmount(), 0.43f, 0.06f);

    tap(*findAll("m_BoxCell").front());
    waitForText("Rewards");
    tapText("OK");
    waitUntilGone("UI_Reward_Box");
}

TEST_F(ScorePanel, BoxesWithoutARowAreLoggedAndTheKillsCounted) {
    // The log has to be recording, and the row erased, before the battle is entered.
    const RecordedLog log;
    logIn();
    g_battle_score_box_k.erase(g_battle_k.at(scoredBattleRecord().battle_id).score_box_id);
    enter(scoredBattleRecord());
    EXPECT_TRUE(log.contains("g_battle_score_box"));
    EXPECT_FALSE(isShown("m_Text"));
    expectTheKillsCounted();
}

TEST_F(ScorePanel, AHeroTrialShowsTheHealthLeft) {
    logIn();
    cs_battle_field_info record = scoredBattleRecord();
    record.battle_type = idOf(E_g_battle_type::trial_hero);
    enter(record);
    EXPECT_THAT(textOf("m_Text"), testing::MatchesRegex(".+'s health: 100%"));
}

}  // namespace
}  // namespace legions
