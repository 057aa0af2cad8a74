// The rows of the two wars' fighter lists keep each figure apart from the next: a power of six figures, cheers and
// wins once ran into each other, since the row had less room than they asked for and squeezed its gaps.

#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_rect.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// The least room between two figures of a row, in design units; the rows ask for 10.
constexpr float kLeastGap = 8;

class FighterRows : public Gallery, public testing::WithParamInterface<const char*> {
protected:
    /// The figures of every shown row, in the order that they stand.
    std::vector<std::array<Node*, 3>> figures(const std::string& window) const {
        std::vector<std::array<Node*, 3>> rows;
        for (Node* power : findAll(window + "/m_Power")) {
            Node& row = *power->parent();
            rows.push_back({power, row.findChild("m_InspireNum").get(), row.findChild("m_WinNum").get()});
        }
        return rows;
    }
};

TEST_P(FighterRows, KeepTheirFiguresApart) {
    const std::string window = GetParam();
    pose(window);
    const auto rows = figures(window);
    ASSERT_FALSE(rows.empty()) << "the fighters are listed";
    for (const auto& row : rows) {
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            ASSERT_NE(row[i + 1], nullptr);
            UiRect& left = UiRect::of(*row[i]);
            const float wanted = Layout::contentLength(left, AxisX);
            EXPECT_GE(left.currentSize().x + 0.5f, wanted) << row[i]->name() << " has the room its text asks for";
            const float gap = UiRect::of(*row[i + 1]).worldBounds().x - left.worldBounds().xMax();
            EXPECT_GE(gap, kLeastGap) << row[i]->name() << " and " << row[i + 1]->name() << " in " << window;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWars, FighterRows, testing::Values("UI_AllianceWar_BattleInfo", "UI_GAB_BattleInfo"));

}  // namespace
}  // namespace legions
