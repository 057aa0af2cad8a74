/*
 * Checks the tournament rules that can be asked without a server: the reward bracket a rank falls
 * in, the next better bracket, the podium's slots, and the markup and task texts. The fixture adds
 * five brackets for two templates to the rank table, and the bracket tests recognise the rows they
 * get back by id. The podium and progress tests work on plain numbers and take no fixture. The
 * task test changes one local task row between its checks.
 */
#include "modes/competition/competition_rules.h"

#include "core/text/string_util.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

namespace rules = competitionRules;

constexpr uint16_t kNarrow = 201;
constexpr uint16_t kWide = 202;

/// Two templates of their own, the second after the first in the table and with a first bracket wider than one rank.
class CompetitionRulesTest : public Journey {
protected:
    void SetUp() override {
        startManager();
        bracket(9001, kNarrow, 1, 1);
        bracket(9002, kNarrow, 2, 3);
        bracket(9003, kNarrow, 4, 8);
        bracket(9004, kWide, 1, 3);
        bracket(9005, kWide, 4, 16);
    }

    // Both ends count as inside: bracket(9002, kNarrow, 2, 3) holds ranks 2 and 3.
    static void bracket(uint32_t id, uint16_t templateId, uint16_t first, uint16_t last) {
        g_competition_rank_k.put(
            {.id = id, .competition_id = templateId, .start_rank = first, .end_rank = last, .reward_id = id});
    }

    // Zero stands for no row, so a missing bracket fails the comparison instead of being
    // dereferenced.
    static uint32_t idOf(const g_competition_rank* row) { return row ? row->id : 0; }
};

TEST_F(CompetitionRulesTest, ARankFindsTheBracketOfItsOwnTemplateOrNone) {
    EXPECT_EQ(idOf(rules::bracketOf(kNarrow, 1)), 9001u);
    EXPECT_EQ(idOf(rules::bracketOf(kNarrow, 3)), 9002u);
    EXPECT_EQ(idOf(rules::bracketOf(kNarrow, 8)), 9003u);
    EXPECT_EQ(idOf(rules::bracketOf(kWide, 2)), 9004u);
    // Beyond the template's brackets, and the rank of nobody yet, hold no bracket: no other template's row.
    EXPECT_EQ(rules::bracketOf(kNarrow, 9), nullptr);
    EXPECT_EQ(rules::bracketOf(kNarrow, 0), nullptr);
}

TEST_F(CompetitionRulesTest, TheBetterBracketStaysInTheTemplate) {
    // Rank 5 lies in 4 to 8, row 9003, and the next better bracket is 2 to 3, row 9002.
    EXPECT_EQ(idOf(rules::betterBracket(*rules::bracketOf(kNarrow, 5))), 9002u);
    EXPECT_EQ(rules::betterBracket(*rules::bracketOf(kNarrow, 1)), nullptr);
    // The row before the wide template's first bracket is the narrow one's last.
    EXPECT_EQ(rules::betterBracket(*rules::bracketOf(kWide, 1)), nullptr);
}

TEST_F(CompetitionRulesTest, TheEntryBoxIsTheTemplatesOwnLastBracket) {
    EXPECT_EQ(idOf(rules::lastBracket(kNarrow)), 9003u);
    EXPECT_EQ(idOf(rules::lastBracket(kWide)), 9005u);
    EXPECT_EQ(rules::lastBracket(203), nullptr);
    EXPECT_EQ(rules::bracketsOf(kNarrow).size(), 3u);
}

TEST(CompetitionRules, TheWinnerStandsInTheMiddleOfThePodium) {
    // Each pair is a rank and its slot: the winner takes slot 2, the second slot 1, and slot 0
    // means no place on the podium.
    const std::vector<std::pair<uint32_t, int>> places = {{1, 2}, {2, 1}, {3, 3}, {4, 0}, {0, 0}};
    for (const auto& [rank, slot] : places) {
        EXPECT_EQ(rules::podiumSlotOf(rank), slot) << rank;
        // Ranks 4 and 0 share slot 0, so only slots 1 to 3 can be traced back to one rank.
        if (slot != 0) {
            EXPECT_EQ(rules::rankOfPodiumSlot(slot), rank);
        }
    }
    EXPECT_EQ(rules::rankOfPodiumSlot(0), 0u);
}

TEST(CompetitionRules, ProgressIsRedBelowItsTargetAndAFullTournamentGrey) {
    EXPECT_EQ(rules::progressMarkup(2, 3), "<color=#FF0000FF>2</color>/3");
    EXPECT_EQ(rules::progressMarkup(3, 3), "<color=#00FF00FF>3</color>/3");
    EXPECT_EQ(rules::progressMarkup(4, 3), "<color=#00FF00FF>4</color>/3");
    EXPECT_EQ(rules::fillMarkup(8, 8), "<color=#646464FF>8</color>/8");
    EXPECT_EQ(rules::fillMarkup(7, 8), "<color=#07E000FF>7</color>/8");
}

TEST_F(CompetitionRulesTest, ATaskTellsItsValuesAndAClassTaskNamesTheClassByTwoDigits) {
    g_competition_task task{.id = 90,
                            .desc = "ui_champion_task_hero_type",
                            .type = static_cast<uint8_t>(E_g_competition_task_type::battle_dur),
                            .value1 = 30,
                            .value2 = 4};
    EXPECT_EQ(rules::GetTaskDes(task), StringUtil::ToLocal(task.desc, 30, 4));
    task.type = static_cast<uint8_t>(E_g_competition_task_type::hero_type);
    for (const auto& [profession, name] :
         {std::pair{E_g_profession::infantry, "Infantry"}, {E_g_profession::alchemist, "Alchemists"}}) {
        g_profession_k.put({.id = static_cast<uint8_t>(profession)});
        // For a task of this type value1 carries the class's number, where the battle length task
        // above had 30 in it.
        task.value1 = static_cast<uint16_t>(profession);
        EXPECT_NE(rules::GetTaskDes(task).find(name), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace legions
