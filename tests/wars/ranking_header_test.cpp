// The ranking's label of the score stands over the rows' scores, not over their wins.

#include "engine/ui/layout/ui_rect.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

class RankingHeader : public Gallery {};

TEST_F(RankingHeader, StandsOverTheScores) {
    pose("UI_SeaElectionRanking");
    Node* label = find("UI_SeaElectionRanking/gradeText");
    const std::vector<Node*> scores = findAll("UI_SeaElectionRanking/grade");
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(scores.empty()) << "the alliances are ranked";
    const Rect over = UiRect::of(*label).worldBounds();
    for (Node* score : scores) EXPECT_NEAR(UiRect::of(*score).worldBounds().xMax(), over.xMax(), 4);
}

}  // namespace
}  // namespace legions
