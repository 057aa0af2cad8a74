// The ranking's headings of the power, score and wins stand over the rows' figures.

#include "engine/ui/layout/ui_rect.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

class RankingHeader : public Gallery {};

TEST_F(RankingHeader, EachHeadingStandsOverItsColumn) {
    pose("UI_SeaElectionRanking");
    // Only the first pair names its type; the list's element type is deduced from it, and the
    // other braces convert to it.
    for (const auto& [heading, column] :
         {std::pair{"powerHeading", "power"}, {"gradeText", "grade"}, {"winsHeading", "WinCount"}}) {
        Node* label = find(std::string("UI_SeaElectionRanking/") + heading);
        const std::vector<Node*> cells = findAll(std::string("UI_SeaElectionRanking/") + column);
        ASSERT_NE(label, nullptr) << heading;
        ASSERT_FALSE(cells.empty()) << "the alliances are ranked";
        const Rect over = UiRect::of(*label).worldBounds();
        // Right edges are compared, so a heading and figures of different widths can still line
        // up; a difference of up to 4 units passes.
        for (Node* cell : cells) EXPECT_NEAR(UiRect::of(*cell).worldBounds().xMax(), over.xMax(), 4) << heading;
    }
}

}  // namespace
}  // namespace legions
