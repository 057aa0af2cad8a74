#include "engine/text/label.h"

#include "engine/text/font.h"
#include "engine/text/rich_label.h"
#include "engine/ui/controls/pointer_relays.h"
#include "engine/ui/screen.h"
#include "support/engine/asset_folder.h"
#include "support/engine/ui_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A Chinese character is as wide as its font size, which makes these tests' sums plain.
class Labels : public UiFixture {
protected:
    Label& label(std::string text, std::string_view attributes = "") {
        show(fmt::format(R"(<Label name="it" size="60 48" fontSize="20" {}/>)", attributes));
        // Set by code and not in the XML above, where the tags inside the text would be read as
        // elements.
        named<Label>("it").setText(std::move(text));
        return named<Label>("it");
    }
};

TEST_F(Labels, MeasuresFollowTheTextTheSettingsAndTheBox) {
    Label& it = label("一二<color=red>三四</color>五");
    const auto wanted = [&] { return Vec2(it.preferredWidth(), it.preferredHeight()); };
    // The preferred width is that of the unwrapped line, 5 x 20 = 100. The height depends on the
    // box: three characters to a line make two lines of 24, and a box 40 wide makes three, 72.
    EXPECT_THAT(wanted(), IsAt(Vec2(100, 48)));
    it.rect().setSize({40, 48});
    EXPECT_THAT(wanted(), IsAt(Vec2(100, 72)));
    it.setFontSize(10);
    EXPECT_THAT(wanted(), IsAt(Vec2(50, 24)));
    it.setWrap(false);
    EXPECT_THAT(wanted(), IsAt(Vec2(50, 12)));
    it.setText("");
    EXPECT_EQ(it.preferredWidth(), 0);
    EXPECT_TRUE(it.mesh().empty());
}

TEST_F(Labels, BestFitIsWorkedOutAgainInANewBox) {
    Label& it = label("一二三四", R"(fit="8" wrap="false")");
    // Four characters in a width of 60 leave 15 for each. In the wider box the size grows back,
    // but not past the label's own 20.
    EXPECT_EQ(it.layout().fontSize, 15);
    it.rect().setSize({200, 48});
    EXPECT_EQ(it.layout().fontSize, 20);
}

// A line too long for its box keeps its size and ends with an ellipsis in the colour of the text that it cuts; in a
// box that holds it, the whole line comes back.
TEST_F(Labels, ALineTooLongEndsWithAnEllipsisAtItsOwnSize) {
    Label& it = label("一<color=#f00>二三四五</color>六", R"(wrap="false" ellipsis="true" color="#00ff00")");
    const auto glyphColours = [&] {
        std::vector<Color> colours;
        // Each glyph has four vertices, so every fourth one gives the colour of one glyph.
        for (size_t i = 0; i < it.glyphVertices().size(); i += 4) colours.push_back(it.glyphVertices()[i].color);
        return colours;
    };
    EXPECT_EQ(it.layout().fontSize, 20);
    EXPECT_LE(it.layout().lines.front().width, 60);
    const std::vector<Color> cut = glyphColours();
    ASSERT_GE(cut.size(), 2u);
    EXPECT_LE(cut.size(), 4u) << "three characters fit, the ellipsis takes the place of one or more";
    EXPECT_EQ(cut.back(), (Color{1, 0, 0, 1})) << "the ellipsis is red, as the words it stands for";
    EXPECT_EQ(it.shownText(), "一二三四五六") << "what the label says is still the whole";

    it.rect().setSize({200, 48});
    EXPECT_EQ(glyphColours().size(), 6u);
    EXPECT_EQ(glyphColours().back(), (Color{0, 1, 0, 1}));
}

TEST_F(Labels, TagsColourGlyphsButNotTheirOutlineAndAllFadeTogether) {
    Label& it = label("a <color=#f00>b", R"(outline="#00f" color="#00ff00")");
    it.setAlpha(0.5f);
    std::vector<Color> quads;
    for (size_t i = 0; i < it.mesh().vertices.size(); i += 4) quads.push_back(it.mesh().vertices[i].color);
    const Color outline{0, 0, 1, 0.5f};
    // The outlines are drawn first, so that they lie beneath the glyphs, and the space yields no
    // quad. The unclosed tag colours the text to its end, and the label's alpha halves all four
    // quads.
    EXPECT_THAT(quads, ElementsAre(outline, outline, Color{0, 1, 0, 0.5f}, Color{1, 0, 0, 0.5f}));

    it.setRichText(false);
    EXPECT_EQ(it.shownText(), "a <color=#f00>b");
}

TEST_F(Labels, ACaretAndAPointFindEachOtherAcrossLines) {
    Label& it = label("一二三四\n五");
    // Indices count UTF-8 bytes, three to a Chinese character. The fourth character wraps, so 9
    // lies at the wrap, 12 before the line break and 13 after it.
    for (const size_t index : {0, 3, 6, 9, 12, 13, 16}) EXPECT_EQ(it.indexAt(it.caretPosition(index)), index);
    // One character in on the second line: 20 to the right and 24 down, with y pointing up.
    EXPECT_THAT(it.caretPosition(12) - it.caretPosition(0), IsWithin(0.01f, Vec2(20, -24)));
    EXPECT_EQ(it.indexAt({-999, 999}), 0U);
    EXPECT_EQ(it.indexAt({999, -999}), it.text().size());
}

TEST_F(Labels, ALinkTakesItsTapsOnEveryLineAndPassesOnTheRest) {
    show(R"(<PressRelay name="cell"><RichLabel name="it" size="60 48" takesTaps="true"/></PressRelay>)");
    std::vector<std::string> heard;
    named<PressRelay>("cell").tapped.subscribe(nullptr, [&] { heard.push_back("cell"); });
    named<RichLabel>("it").onLink.subscribe(nullptr, [&](const std::string& id) { heard.push_back(id); });
    named<RichLabel>("it").setText("一<link=lu>二三四</link><LINK='cao'>五</LINK>");
    // The link starts on the first line and wraps onto the second, so the taps hit plain text, the
    // link twice, the other link, and the empty end of the line. The first and last pass through
    // to the cell.
    for (const Vec2 offset : {Vec2(-20, 12), Vec2(0, 12), Vec2(-20, -12), Vec2(0, -12), Vec2(20, -12)})
        ui.tapAt(Screen::designSize / 2.f + offset);
    EXPECT_THAT(heard, ElementsAre("cell", "lu", "lu", "cao", "cell"));
}

TEST_F(Labels, HostileTextStillGivesASoundMesh) {
    Label& it = label("", R"(outline="#000" fit="1")");
    // The explicit length of 10 bytes is needed because the text starts with a zero byte, which
    // would otherwise end it.
    for (const std::string& text : {std::string("<size=2147483647>W<size=-2147483648>W<size=0%>W"),
                                    std::string("\xFF\xC0\x80\xED\xA0\x80z"), std::string("\0\U0010FFFF\t\u200Bz", 10),
                                    std::string("<sprite=><sprite= name=></link></size>"), std::string(2000, '<')}) {
        it.setText(text);
        ASSERT_FALSE(it.mesh().empty());
        // The length is infinite or not a number as soon as one coordinate is, so one check covers
        // the whole position.
        for (const UiVertex& vertex : it.mesh().vertices) ASSERT_TRUE(std::isfinite(glm::length(vertex.position)));
    }
}

TEST_F(Labels, AFontBorrowsWhatItLacksAndABadOneIsNamed) {
    EXPECT_NE(Font::named("title").advance(U'i'), Font::standard().advance(U'i'));
    // An advance of 1 is a full font size. The title font has its own letter widths, yet still
    // answers for this character.
    EXPECT_EQ(Font::named("title").advance(U'军'), 1);
    const AssetFolder assets;
    assets.put("fonts/torn.ttf", "not a font");
    // A file that is there but can't be read and a file that isn't there give different messages,
    // each with the file's name.
    EXPECT_THAT([] { Font::named("torn"); }, ThrowsMessage<std::exception>(HasSubstr("torn.ttf is corrupt")));
    EXPECT_THAT([] { Font::named("absent"); }, ThrowsMessage<std::exception>(HasSubstr("absent.ttf is missing")));
}

}  // namespace
}  // namespace legions
