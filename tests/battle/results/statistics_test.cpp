/*
 * Compares the statistics panel with the figures the battle field itself holds. A battle is fought
 * to its first kill or paused at its start, the panel is opened with a chosen outcome, and its
 * labels and bars are read back from the node tree. Both tabs use the same labels, so what a
 * figure means depends on the tab tapped last.
 */
#include "../interface/battle_interface_fixture.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/text/label.h"
#include "support/game/shown_statistics.h"

namespace legions {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class BattleStatistics : public BattleInterface {
public:
    std::vector<std::string> textsOf(std::string_view name) const {
        std::vector<std::string> texts;
        for (Node* node : findAll(name)) texts.push_back(node->get<Label>().text());
        return texts;
    }
    /// The figures of one side, from the top down.
    std::vector<int> shownFigures(bool isOffensive) {
        // The value labels of both sides share one name, so each label's parents are climbed until
        // the side's grid is met; a climb that ends at the root belongs to the other side. The
        // order found is kept, since the ranking is under test.
        std::vector<int> figures;
        Node& grid = waitFor(isOffensive ? "m_LocalGrid" : "m_EnemyGrid");
        for (Node* value : findAll("m_ValueText")) {
            Node* above = value;
            while (above && above != &grid) above = above->parent();
            if (above) figures.push_back(std::stoi(value->get<Label>().text()));
        }
        return figures;
    }
    std::vector<int> trueFigures(bool isOffensive, bool isDealt) const {
        std::vector<int> figures;
        for (const auto& [legion, info] : field->getPlayerBS(isOffensive)) {
            // Dealt counts damage and healing together, while taken is the hurt alone. Both are
            // rounded to whole numbers as the labels show them.
            figures.push_back(static_cast<int>(std::lround((isDealt ? info.dmg + info.heal : info.hurt).toFloat())));
        }
        std::ranges::sort(figures, std::greater{});
        return figures;
    }
};

TEST_F(BattleStatistics, EachTabRanksTheLegionsOfBothSides) {
    begin();
    BattleMgr::inst()->SetPowers(true, 4321);
    fightToFirstKill(*this, *field);
    Node& panel = showStatistics(*this, *field, cs_battle_result_type::off_win);
    EXPECT_EQ(textOf("m_DefName"), "Gao Xiong");
    EXPECT_THAT(textOf("m_LeftPower"), HasSubstr("4321"));
    for (const bool side : {true, false}) EXPECT_EQ(shownFigures(side), trueFigures(side, true));
    EXPECT_THAT(textsOf("m_KillNumText"), Contains("1"));
    EXPECT_FALSE(isShown("m_DieDescText"));

    tap("m_Dfn");
    for (const bool side : {true, false}) EXPECT_EQ(shownFigures(side), trueFigures(side, false));
    EXPECT_FALSE(isShown("m_KillNumText"));
    // The tab of damage taken describes one death for each kill, whichever side made it.
    EXPECT_EQ(std::ssize(findAll("m_DieDescText")),
              field->getPlayerBSAllKillNum(true) + field->getPlayerBSAllKillNum(false));
    // The bars of one side add up to 1, so both sides together give 2.
    float shares = 0;
    for (Node* bar : findAll("m_BarImage")) shares += bar->get<Image>().fillAmount();
    EXPECT_NEAR(shares, 2, 0.001f);

    tap("closeStatistics");
    EXPECT_FALSE(isShown("m_LocalGrid"));
    // Closing hides the panel without destroying it, so the same node can be shown again and its
    // tabs still work.
    panel.setActive(true);
    tap("m_Atk");
    EXPECT_EQ(shownFigures(true), trueFigures(true, true));
}

TEST_F(BattleStatistics, BadgesFollowTheOutcomeAndIdleSidesHaveEmptyBars) {
    using enum cs_battle_result_type;
    begin();
    // Paused before a blow falls, so the totals stay 0 and the bars must show 0 instead of the
    // result of 0 / 0.
    field->setPause(true);
    const std::tuple<cs_battle_result_type, const char*, const char*> cases[] = {{off_win, "Victory", "Defeat"},
                                                                                 {def_win, "Defeat", "Victory"},
                                                                                 {defeated, "Defeat", "Defeat"},
                                                                                 {draw, "Draw", "Draw"}};
    for (const auto& [outcome, left, right] : cases) {
        showStatistics(*this, *field, outcome);
        EXPECT_THAT(textsOf("caption"), ElementsAre(left, right));
        EXPECT_THAT(shownFigures(true), Each(0));
        for (Node* bar : findAll("m_BarImage")) EXPECT_EQ(bar->get<Image>().fillAmount(), 0);
        // Closed before the next outcome, because exactly two captions are expected each time.
        tap("closeStatistics");
    }
}

}  // namespace
}  // namespace legions
