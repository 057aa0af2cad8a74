/*
 * Opens the result panels of duels and competitions over a battle that was really fought, but with
 * results made up by the test. The fixture fights the battle to its end, hands a panel to the
 * stopping code, fills it and finally leaves through its button to the town. The panels reveal
 * their parts over time, so the tests check the cards at once and wait for a later element before
 * reading titles and scores.
 */
#include "battle/formation/launch/embattle_info.h"
#include "battle/results/battle_stopping.h"
#include "battle/results/versus/versus_result_panels.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "support/game/journey.h"
#include "support/game/sample_battle.h"
#include "town/room/room.h"

namespace legions {
namespace {

class VersusPanels : public Journey {
protected:
    void SetUp() override { logIn(); }

    /// A duel's battle fought to its end, which waits for the pushed result.
    BattleField& fightADuel(bool attackersWin) {
        cs_battle_field_info record = oneSidedBattleRecord(attackersWin);
        record.battle_type = idOf(E_g_battle_type::pvp);
        BattleField& field = enterToTheResult(*this, record);
        fightToTheEnd(*this, field);
        wait(1);
        return field;
    }

    // Runs the stopping step with a callback that creates the panel, fills it and passes on the
    // leave action, without which the button would have nothing to call. The callback captures
    // locals by reference, so it has to run before the stopping call returns; the check on the
    // pointer shows that it did.
    template <class Panel, class Fill>
    Panel& show(Fill fill) {
        Panel* shown = nullptr;
        BattleStopping::result([&](Node& place, std::function<void()> leave) {
            shown = &Panel::create(place);
            fill(*shown);
            shown->setLeave(std::move(leave));
        });
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    // Inactive children add 0, so spare cards kept in a row are not counted.
    static size_t cardsIn(Node& row) {
        size_t cards = 0;
        for (Node* child : row.childrenNow()) cards += child->activeSelf();
        return cards;
    }

    // A missing node, image or sprite gives an empty name, so a comparison fails with a readable
    // message instead of a crash.
    static std::string spriteOf(std::string_view path, const Journey& journey) {
        Node* node = journey.find(path);
        const Ref<Image> image = node ? node->find<Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }

    void leaveToTown() {
        tap("m_CotinueBtn");
        waitUntil([] { return static_cast<bool>(Room::inst()); }, "the town");
        settle();
    }
};

TEST_F(VersusPanels, ADuelsResultLaysOutBothSidesMarksTheFallenAndCountsTheScore) {
    BattleField& field = fightADuel(true);
    auto& panel = show<BattleStopping_PVP>([](BattleStopping_PVP& shown) {
        shown.result({.rank = 7, .isWin = true, .scoreDelta = 12},
                     {.offLevel = 2, .defLevel = 3, .level = 2, .score = 140});
    });
    const size_t attackers = field.getPlayerBS(true).size();
    ASSERT_EQ(attackers, 7u);
    ASSERT_EQ(field.getPlayerBS(false).size(), 1u);
    EXPECT_EQ(cardsIn(panel.GetGrid(0, true)), 3u) << "three cards in the top row";
    // The grid is asked for by a card's index: with three cards in the top row, card 3 opens the
    // next one, which takes the remaining 7 - 3 = 4 attackers.
    EXPECT_EQ(cardsIn(panel.GetGrid(3, true)), attackers - 3);
    EXPECT_EQ(cardsIn(panel.GetGrid(0, false)), 1u);
    EXPECT_EQ(cardsIn(panel.GetGrid(3, false)), 0u);
    EXPECT_FALSE(isShown("m_ResultImage")) << "the title waits for the fallen";
    EXPECT_FALSE(isShown("m_ScoreDesc"));

    // The rank text appears late in the reveal, so once it is there the masks, title and score can
    // be read.
    waitFor("m_RankText");
    for (bool isOff : {true, false}) {
        for (const VersusResultPanel::BLHS& card : panel.cards(isOff)) {
            EXPECT_EQ(card.mask->node().activeInTree(), card.bl->isDead()) << card.bl->info().template_id;
        }
    }
    EXPECT_TRUE(panel.cards(false).front().mask->node().activeInTree()) << "the one defender fell";
    EXPECT_EQ(textOf("m_ResultText"), "Victory");
    EXPECT_EQ(textOf("m_ScoreDeltaText"), "12");
    EXPECT_EQ(textOf("m_ScoreText"), "140");
    EXPECT_EQ(textOf("m_RankText"), "Rank 7");
    EXPECT_EQ(textOf("m_PeerageText"), "Veteran");
    // Each side wears its own rank title, beside its own name: the attacker on the left.
    EXPECT_EQ(spriteOf("m_LeftTitleImage", *this), "title_sword_2");
    EXPECT_EQ(spriteOf("m_RightTitleImage", *this), "title_shield");
    EXPECT_EQ(textOf("m_LeftPlayerName"), field.info().off_player.name);
    leaveToTown();
}

TEST_F(VersusPanels, ALostDuelCountsItsScoreInTheColourOfLoss) {
    fightADuel(false);
    show<BattleStopping_PVP>([](BattleStopping_PVP& shown) {
        shown.result({.rank = 0, .isWin = false, .scoreDelta = -9}, {.offLevel = 1, .defLevel = 9, .level = 1});
    });
    waitFor("m_ResultImage");
    EXPECT_EQ(textOf("m_ResultText"), "Defeat");
    EXPECT_FALSE(isShown("m_RightTitleImage")) << "a level without a title wears none";
    waitFor("m_RankText");
    EXPECT_EQ(textOf("m_ScoreDeltaText"), "-9");
    // Rank 0 stands for no rank and is written as a dash.
    EXPECT_EQ(textOf("m_RankText"), "Rank -");
    leaveToTown();
}

TEST_F(VersusPanels, ACompetitionsResultTellsItsTaskAndTheScoreWon) {
    fightADuel(true);
    show<BattleStopping_Competition>([](BattleStopping_Competition& shown) {
        cs_battle_result result;
        result.type = cs_battle_result_type::off_win;
        shown.init({.win_score = 0, .task_is_finished = false}, result, {.curScore = 30, .taskDesc = "Win quickly"});
    });
    // Found by the name of its node, as the created copy carries the \"(Clone)\" ending.
    auto& panel = *find("BattleStopping_Competition(Clone)")->find<BattleStopping_Competition>();
    EXPECT_EQ(cardsIn(panel.GetGrid(0, true)), 4u) << "four cards in the top row";
    EXPECT_EQ(cardsIn(panel.GetGrid(4, true)), 3u);
    waitFor("m_ScoreGo");
    // Lets the running score reach its final value: 30 + 0 = 30 here, and 0 + 25 = 25 in the next
    // test, which passes no competition data.
    wait(1);
    EXPECT_EQ(textOf("m_TaskDesc"), "Win quickly");
    EXPECT_EQ(spriteOf("m_TaskResult", *this), "glyph_close");
    EXPECT_EQ(textOf("m_CurScore"), "30") << "nothing won adds nothing";
    EXPECT_EQ(textOf("m_WinScore"), "0");
    leaveToTown();
}

TEST_F(VersusPanels, ACompetitionsResultOutsideACompetitionCountsFromNothing) {
    fightADuel(true);
    show<BattleStopping_Competition>([](BattleStopping_Competition& shown) {
        cs_battle_result result;
        // The battle was won by the attackers, yet the title has to follow the result passed in,
        // so the panel says Defeat.
        result.type = cs_battle_result_type::def_win;
        shown.init({.win_score = 25, .task_is_finished = true}, result);
    });
    waitFor("m_ScoreGo");
    wait(1);
    EXPECT_EQ(textOf("m_ResultText"), "Defeat");
    EXPECT_EQ(spriteOf("m_TaskResult", *this), "glyph_check");
    EXPECT_EQ(textOf("m_CurScore"), "25");
    EXPECT_EQ(textOf("m_WinScore"), "25");
    leaveToTown();
}

}  // namespace
}  // namespace legions
