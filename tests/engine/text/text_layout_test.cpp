/*
 * Checks how laid-out text is cut into lines, measured, aligned and fitted to a box. Markup is
 * parsed first, and the layout works on the characters that come out of it. Line breaks are
 * compared as text, sizes and positions as numbers. By default a CJK character is 20 units wide,
 * and many of the expected numbers rest on that.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "base/text/unicode.h"

namespace legions {
namespace {

using testing::ElementsAre;

std::vector<std::string> linesOf(std::string_view markup, glm::vec2 box, const TextSettings& settings = {}) {
    const StyledText text = parseMarkup(markup);
    std::vector<std::string> lines;
    for (const TextLine& line : layOutText(text, settings, box).lines) {
        std::u32string codes;
        for (std::size_t i = line.first; i < line.end; ++i) codes += text.characters[i].code;
        lines.push_back(toUtf8(codes));
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    EXPECT_THAT(linesOf("one two three", {85, 100}), ElementsAre("one two ", "three"));
    // Three characters fill the 60 units, but 。 may not begin a line, so 三 moves down with it.
    EXPECT_THAT(linesOf("一二三。四五", {60, 100}), ElementsAre("一二", "三。四", "五"));
    EXPECT_THAT(linesOf("a\n\nb\n", {100, 100}), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_THAT(linesOf("WWW", {1, 100}), ElementsAre("W", "W", "W"));
    EXPECT_THAT(linesOf("one two\u00A0six", {85, 100}), ElementsAre("one ", "two\u00A0six"));
    EXPECT_THAT(linesOf("one <nobr>two six</nobr>", {85, 100}), ElementsAre("one ", "two six"));
    // Text kept together that is wider than the box still breaks at its spaces.
    EXPECT_THAT(linesOf("<nobr>one two three", {85, 100}), ElementsAre("one two ", "three"));
    EXPECT_THAT(linesOf("one two three", {85, 100}, {.wrap = false}), ElementsAre("one two three"));
    // Lines are 24 high: two take 48 of the 50 units, a third would need 72 and is dropped.
    EXPECT_THAT(linesOf("a\nb\nc", {85, 50}, {.truncate = true}), ElementsAre("a\n", "b\n"));
    EXPECT_THAT(linesOf("one\uFFFF two three", {85, 100}), ElementsAre("one\uFFFF ", "two ", "three"));
}

TEST(TextLayout, MeasuresWithSpacingAndAligns) {
    const TextSettings settings{.lineSpacing = 1.5F, .characterSpacing = 2, .align = {1, 0}};
    const TextLayout layout = layOutText(parseMarkup("一二三\n四"), settings, {100, 100});
    EXPECT_NEAR(layout.size.x, 64, 0.01);
    // The first line advances by 24 * 1.5 = 36, while the last counts its bare 24.
    EXPECT_NEAR(layout.size.y, 36 + 24, 0.01);
    EXPECT_NEAR(layout.characters.back().position.x, 80, 0.01);
    EXPECT_NEAR(layout.lines.back().top - layout.lines.back().height, -100, 0.01);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    const TextSettings settings{.fontSize = 30, .bestFit = true, .minSize = 12};
    const auto sizeIn = [&](glm::vec2 box) { return layOutText(parseMarkup("一二三四"), settings, box).fontSize; };
    EXPECT_EQ(sizeIn({500, 50}), 30);
    EXPECT_EQ(sizeIn({80, 30}), 20);
    // At 25 the text wraps into two lines of two characters, 50 wide and 2 * 30 high.
    EXPECT_EQ(sizeIn({50, 60}), 25);
    EXPECT_EQ(sizeIn({5, 5}), 12);
}

}  // namespace
}  // namespace legions
