/*
 * Draws a ColorfulText element on the test screen and judges it by the pixels of a screenshot. One
 * test follows the gradient down the middle of a tall letter, the other counts pixels of a colour
 * set by a tag inside the text.
 */
#include "ui/text/colorful_text.h"

#include "engine/platform/display.h"
#include "support/engine/ui_fixture.h"

namespace legions {
namespace {

class ColorfulTexts : public UiFixture {
protected:
    /// The lit pixels of the screen's middle column, from top to bottom.
    static std::vector<Pixel> litColumn(const Picture& shot, int x) {
        std::vector<Pixel> lit;
        for (int y = 0; y < shot.height(); ++y) {
            const Pixel pixel = shot.at(x, y);
            // An even mix of red and blue still sums to about 255, so the whole gradient passes
            // while dark pixels drop out.
            if (pixel.r + pixel.g + pixel.b > 150) lit.push_back(pixel);
        }
        return lit;
    }
};

TEST_F(ColorfulTexts, AVerticalGradientRunsFromTheStartColourAtTheTopToTheEndColourAtTheBottom) {
    show(R"(<ColorfulText text="I" fontSize="200" align="center" StartColor="#ff0000" EndColor="#0000ff"/>)");
    const Picture shot = Display::screenshot();
    const std::vector<Pixel> column = litColumn(shot, shot.width() / 2);
    ASSERT_GT(column.size(), 60u);
    // Sampling two pixels in from either end avoids the blended edges of the letter. The size
    // check above keeps these indexes valid.
    const Pixel top = column[2], middle = column[column.size() / 2], bottom = column[column.size() - 3];
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 55);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 55);
    EXPECT_NEAR(middle.r, 128, 30) << "halfway, half of each";
    EXPECT_NEAR(middle.b, 128, 30);
    for (const Pixel& pixel : column) EXPECT_LT(pixel.g, 30) << "nothing but the two colours mixed";
}

TEST_F(ColorfulTexts, AGlyphColouredByATagKeepsItsColour) {
    show(R"(<ColorfulText text="I&lt;color=#00ff00&gt;I" fontSize="200" align="center" StartColor="#ff0000"
                          EndColor="#0000ff"/>)");
    const Picture shot = Display::screenshot();
    // The exact match counts fully covered glyph pixels, and a gradient laid over the tag's colour
    // would leave none.
    const long green = std::ranges::count(shot.pixels(), Pixel(0, 255, 0, 255));
    EXPECT_GT(green, 500);
}

}  // namespace
}  // namespace legions
