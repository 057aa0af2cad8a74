#include <map>

#include "heroes/views/genius_details_data.h"
#include "support/game/hero_journey.h"
#include "ui/text/colorful_text.h"

namespace legions {
namespace {

using GeniusCells = HeroJourney;

/// The colours at the foot and at the head of a label's glyphs.
std::pair<Color, Color> footAndHead(ColorfulText& label) {
    const std::span<const UiVertex> glyphs = label.glyphVertices();
    const auto [foot, head] = std::ranges::minmax(glyphs, {}, [](const UiVertex& vertex) { return vertex.position.y; });
    return {foot.color, head.color};
}

/// A hero at stage 5 has the geniuses of stages 2 and 4, gains that of 6 at the next break, and waits longer for 8 and
/// 10: each of the three looks draws the attribute's name in a gradient of its own.
TEST_F(GeniusCells, EachLookDrawsTheAttributesNameInAGradientOfItsOwn) {
    open("UI_GeniusDetails", UI_HeroGeniusDetails::Data(giveHero(15001, 50, 5)));
    std::map<std::string, std::vector<std::pair<Color, Color>>> drawn;
    for (Node* cell : findAll("Cell(Clone)")) {
        const char* look = cell->child("OwnedBg").activeSelf()       ? "owned"
                           : cell->child("NextBreakBg").activeSelf() ? "at the next break"
                                                                     : "further off";
        drawn[look].push_back(footAndHead(cell->findDescendant("AttrName")->get<ColorfulText>()));
    }
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn["owned"].size(), 2u);
    EXPECT_EQ(drawn["at the next break"].size(), 1u);
    EXPECT_EQ(drawn["further off"].size(), 2u);
    std::vector<std::pair<Color, Color>> looks;
    for (const auto& [look, cells] : drawn) {
        EXPECT_NE(cells.front().first, cells.front().second) << look << " is drawn in one colour";
        for (const auto& cell : cells) EXPECT_EQ(cell, cells.front()) << look;
        looks.push_back(cells.front());
    }
    EXPECT_NE(looks[0], looks[1]);
    EXPECT_NE(looks[1], looks[2]);
    EXPECT_NE(looks[0], looks[2]);
}

}  // namespace
}  // namespace legions
