/*
 * Lays out small UI documents, takes a screenshot and checks the colours at chosen pixels or the
 * number of pixels of one colour. show builds the screen from markup, at reads an offset from the
 * middle, and count finds exact matches, so areas can be compared with plain arithmetic. Loops
 * over several documents destroy the screen after each, to keep one case from showing through in
 * the next. The last test takes no picture and watches the draw calls and layout counters instead.
 */
#include "engine/graphics/canvas_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/display.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/screen.h"
#include "support/engine/crowded_window.h"
#include "support/engine/ui_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions {
namespace {

constexpr Vec3 black(0), white(255), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);

class CanvasDrawing : public UiFixture {
protected:
    /// The colour at an offset from the middle of the screen, y up.
    static Vec3 at(const Picture& shot, int x = 0, int y = 0) {
        // Picture rows run downwards while offsets run upwards, hence the minus.
        return shot.at(shot.width() / 2 + x, shot.height() / 2 - y);
    }

    static auto looks(Vec3 color) { return IsWithin(4.f, color); }

    // Blended edge pixels do not match, since the colour has to be equal and fully opaque.
    static long count(const Picture& shot, Vec3 color) { return std::ranges::count(shot.pixels(), Pixel(color, 255)); }

    /// 30 pixels a side: red on the left, green on the right, and a blue band of 10 along the top.
    static Picture flag() {
        Picture picture({30, 30});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) picture.at(x, y) = Pixel(y < 10 ? blue : x < 15 ? red : green, 255);
        }
        return picture;
    }
};

TEST_F(CanvasDrawing, OrderAlphaGreyAndLightDecideAPixel) {
    // The numbers follow from the blending: 0x80 is 128 / 255, which leaves 127 of the red; pure
    // green turns into a grey of 0.587 * 255 = 150; two nested alphas of 0.5 leave a quarter of
    // white, 64. A canvas that sorts alone covers an image that comes after it.
    const std::pair<const char*, Vec3> cases[] = {
        {R"(<Image color="#f00"/><Image color="#00f"/>)", blue},
        {R"(<Image color="#f00"/><Image color="#0000ff80"/>)", {127, 0, 128}},
        {R"(<Image color="#f00"/><Image color="#00f" additive="true"/>)", red + blue},
        {R"(<Image color="#0f0" grey="true"/>)", Vec3(150)},
        {R"(<Image with="Button" interactable="false"><Image color="#0f0"/></Image>)", Vec3(150)},
        {R"(<Image with="Button"><Image color="#0f0"/></Image>)", green},
        {R"(<AlphaGroup alpha="0.5"><AlphaGroup alpha="0.5"><Image/></AlphaGroup></AlphaGroup>)", Vec3(64)},
        {R"(<Canvas sortsAlone="true" sortingOrder="1"><Image color="#f00"/></Canvas><Image/>)", red},
        {R"(<Image color="#f00"/><Canvas enabled="false"><Image/></Canvas>)", red},
        {R"(<Image active="false"/><Image enabled="false"/><TapArea/>)", black}};
    for (const auto& [elements, color] : cases) {
        show(elements);
        EXPECT_THAT(at(Display::screenshot()), looks(color)) << elements;
        screen->destroyNow();
    }
}

TEST_F(CanvasDrawing, ClipsAndFillsLeaveExactlyTheirPart) {
    struct Case {
        const char* elements;
        long area;
        glm::ivec2 shownAt;
    };
    // The areas are exact. Two clips of 40 that lie 30 apart share 10 by 10 pixels around (15,
    // 15); an image that is not maskable keeps its full 50 by 50; a fill of 0.3 leaves 30 of 100
    // columns or rows. A quarter turn starts at the top, so clockwise fills the upper right and
    // counterClockwise the upper left.
    const Case cases[] = {
        {R"(<Clip size="40 20"><Image size="200"/></Clip>)", 800, {0, 0}},
        {R"(<Clip size="40"><Clip size="40" pos="30 30"><Image size="200"/></Clip></Clip>)", 100, {15, 15}},
        {R"(<Clip size="10"><Image size="50" maskable="false"/></Clip>)", 2500, {20, 20}},
        {R"(<Image size="100" fillAmount="0.3"/>)", 3000, {-40, 0}},
        {R"(<Image size="100" fillAmount="0.3" fill="top"/>)", 3000, {0, 40}},
        {R"(<Image size="100" fillAmount="0.25" fill="clockwise"/>)", 2500, {25, 25}},
        {R"(<Image size="100" fillAmount="0.25" fill="counterClockwise"/>)", 2500, {-25, 25}}};
    for (const auto& [elements, area, shownAt] : cases) {
        show(elements);
        const Picture shot = Display::screenshot();
        EXPECT_EQ(count(shot, white), area) << elements;
        EXPECT_THAT(at(shot, shownAt.x, shownAt.y), looks(white)) << elements;
        screen->destroyNow();
    }
}

// A text that runs past its rectangle is drawn where it runs, even when the rectangle itself lies outside the clip.
TEST_F(CanvasDrawing, AClipShowsTheTextThatRunsIntoItFromALabelOutside) {
    show(
        R"(<Clip size="100 40"><Label text="WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW" size="40" pos="-100 0" align="left" wrap="false"
                               fontSize="30"/></Clip>)");
    const Picture shot = Display::screenshot();
    EXPECT_GT(count(shot, white), 100);
    // The label's rectangle spans x from -120 to -80, wholly left of the clip, which ends at 50 to
    // each side and 20 up and down. White pixels can therefore come from overrunning text alone,
    // and none may lie beyond the clip.
    for (int x = -80; x < 80; ++x) {
        for (int y = -30; y < 30; ++y) {
            if (x < -50 || x >= 50 || y < -20 || y >= 20) EXPECT_THAT(at(shot, x, y), looks(black)) << x << " " << y;
        }
    }
}

TEST_F(CanvasDrawing, ANineSliceKeepsItsBorderAndAUvRectangleItsPart) {
    show(R"(<Image name="sliced" size="300"/><TextureImage name="part" size="100" pos="400 0"/>)");
    // The border keeps the top 12 rows at their own size, so the blue band stays 10 high in an
    // image of 300. Stretched as a whole it would be 100 high, and the point at 130, 20 below the
    // top edge, would be blue instead of red.
    named<Image>("sliced").setSprite(std::make_shared<Sprite>("flag", Vec2(30), Vec4(0, 0, 0, 12), flag));
    named<TextureImage>("part").setTexture(std::make_shared<Texture>(flag()));
    // The part starts at column 18 of 30 and covers the lower half, where the flag is green. Its
    // native size is 0.4 * 30 by 0.5 * 30, so 12 by 15.
    named<TextureImage>("part").setUvRect({0.6f, 0, 0.4f, 0.5f});
    const Picture shot = Display::screenshot();
    EXPECT_THAT(at(shot, -100, 145), looks(blue));
    EXPECT_THAT(at(shot, -100, 130), looks(red));
    EXPECT_THAT(at(shot, 100, -140), looks(green));
    EXPECT_THAT(at(shot, 355, 45), looks(green));

    named<Image>("sliced").setNativeSize();
    named<TextureImage>("part").setNativeSize();
    EXPECT_THAT(named<UiRect>("sliced").size(), IsAt(Vec2(30)));
    EXPECT_THAT(named<UiRect>("part").size(), IsAt(Vec2(12, 15)));
}

// A scene behind a panel of another shape keeps its shape: the square flag, stretched along a wide band, would show
// its blue top a third of the band's height; fitted, it leaves the band's sides empty; covering, it fills the band
// with its middle and draws nothing beyond.
TEST_F(CanvasDrawing, APictureThatCoversItsRectangleKeepsItsShapeAndStaysInside) {
    show(R"(<Image name="band" size="300 100" covers="true"/>)");
    // To fill a width of 300 the flag grows tenfold to 300 by 300, and the band shows the middle
    // 100. Those are rows 10 to 20 of the flag, just below its blue ones.
    named<Image>("band").setSprite(std::make_shared<Sprite>("flag", Vec2(30), Vec4(0), flag));
    const Picture shot = Display::screenshot();
    EXPECT_THAT(at(shot, -100, 45), looks(red));
    EXPECT_THAT(at(shot, 100, -45), looks(green));
    EXPECT_THAT(at(shot, -140, 0), looks(red)) << "the band is filled to its ends";
    EXPECT_THAT(at(shot, 0, 60), looks(black)) << "nothing is drawn past the band";
    EXPECT_EQ(count(shot, blue), 0) << "the flag's top band lies above the middle that is shown";
}

// A part of a texture, as a portrait's cut, drawn to cover a rectangle of another shape shows the middle of that part
// in its own shape: the flag's red half, laid along a wide band, loses its blue top and never reaches the green.
TEST_F(CanvasDrawing, ACutThatCoversItsRectangleShowsTheMiddleOfTheCut) {
    show(R"(<TextureImage name="card" size="200 50" covers="true"/>)");
    TextureImage& card = named<TextureImage>("card");
    card.setTexture(std::make_shared<Texture>(flag()));
    card.setUvRect({0, 0, 0.5f, 1});
    Picture shot = Display::screenshot();
    EXPECT_EQ(count(shot, blue), 0);
    EXPECT_EQ(count(shot, green), 0);
    EXPECT_GT(count(shot, red), 200 * 50 * 9 / 10) << "the band is red to its edges";
    const Rect shown = card.shownUv();
    // The cut is 15 pixels wide, and a shape of 4 to 1 allows 3.75 of its 30 rows, 0.125 of the
    // height. Centred, that begins at 0.5 - 0.0625 = 0.4375.
    EXPECT_THAT(Vec4(shown.x, shown.y, shown.width, shown.height), IsWithin(1e-5f, Vec4(0, 0.4375f, 0.5f, 0.125f)));

    card.setCovers(false);
    shot = Display::screenshot();
    EXPECT_GT(count(shot, blue), 0) << "stretched, the cut shows its whole height";
}

TEST_F(CanvasDrawing, ASoftMaskFadesByItsPictureWhichStaysUnseen) {
    Picture mask({30, 30}, Pixel(255));
    for (int y = 0; y < 15; ++y) {
        // The upper half is clear on the left and half opaque on the right; the lower half stays
        // opaque. The white of the mask must not show up in any of the points checked below.
        for (int x = 0; x < 30; ++x) mask.at(x, y).a = x < 15 ? 0 : 128;
    }
    show(R"(<TextureImage name="mask" with="SoftMask" size="100"><Image color="#f00" size="300"/></TextureImage>)");
    named<TextureImage>("mask").setTexture(std::make_shared<Texture>(mask));
    const Picture shot = Display::screenshot();
    EXPECT_THAT(at(shot, 0, -25), looks(red));
    EXPECT_THAT(at(shot, 25, 25), looks({128, 0, 0}));
    EXPECT_THAT(at(shot, -25, 25), looks(black));
    EXPECT_THAT(at(shot, 0, -70), looks(black));
}

TEST_F(CanvasDrawing, TextShowsItsColoursAndSurvivesAFullGlyphPage) {
    show(R"(<Label text="H&lt;color=#0f0&gt;军" fontSize="80" align="center" outline="#f00 3" shadow="#00f 9 -9"/>)");
    const Picture before = Display::screenshot();
    // White comes from the H, green from the coloured character, red from the outline and blue
    // from the shadow.
    for (const Vec3 color : {white, green, red, blue}) EXPECT_GT(count(before, color), 200) << glm::to_string(color);

    const int generation = Font::textureGeneration();
    // Each code asks for another large glyph until the page overflows and the generation changes.
    // The label's old places on the page are then out of date, and it has to fetch its glyphs anew
    // to look the same.
    for (char32_t code = U'一'; Font::textureGeneration() == generation; ++code)
        Font::standard().glyph({.code = code, .pixelSize = 200});
    EXPECT_TRUE(std::ranges::equal(Display::screenshot().pixels(), before.pixels()));
}

TEST_F(CanvasDrawing, ALargerScreenScalesImagesAndRedrawsGlyphsSharp) {
    show(R"(<Image size="50" color="#f00" at="left"/><Label text="H" fontSize="60" align="center"/>)");
    const Picture small = Display::screenshot();
    Screen::setSize(2272, 1280);
    const Picture large = Display::screenshot();
    EXPECT_EQ(count(large, red), 100 * 100);
    // Both sides double, so the area is four times as large. A glyph drawn afresh keeps its thin
    // soft edge and gains at least that many pure white pixels.
    EXPECT_GE(count(large, white), 4 * count(small, white));
}

TEST_F(CanvasDrawing, ACrowdedWindowTakesFewDrawCallsAndNoWorkWhileItRests) {
    show(crowdedWindow());
    EXPECT_THAT(prepareScreenCanvases(), testing::AllOf(testing::Ge(1), testing::Le(30)));
    const auto work = [] { return std::pair(Layout::rebuildCount(), Label::layoutCount()); };
    // Counted after the first preparation, which may still lay things out; from then on, idle
    // frames must add nothing.
    const auto before = work();
    ui.step(3);
    prepareScreenCanvases();
    EXPECT_EQ(work(), before);
}

}  // namespace
}  // namespace legions
