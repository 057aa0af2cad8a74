/*
 * Parses rich-text markup and checks the styled characters that result, partly through the layout
 * that resolves their sizes. It also checks that malformed tags and broken UTF-8 survive as text,
 * and that escaping makes any text inert.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "base/math/random.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text_layout.h"

namespace legions {
namespace {

TEST(Markup, ReadsColoursInAllTheirForms) {
    // Names ignore case, while the hash and the quotes may be left out. Four digits include alpha,
    // each digit doubled, so 8 becomes 0x88. A bad colour is still taken as a tag: its closing tag
    // ends it alone, and the outer red goes on.
    const std::pair<const char*, std::optional<Pixel>> cases[] = {
        {"<color=#1FC209>x</color>", Pixel(0x1f, 0xc2, 9, 255)},
        {"<Color=FFFFFF>x</Color>", Pixel(255)},
        {"<COLOR=\"#f008\">x", Pixel(255, 0, 0, 0x88)},
        {"<color='Red'>x", Pixel(255, 0, 0, 255)},
        {"<color=>x</color>", std::nullopt},
        {"<color=#12345>x", std::nullopt},
        {"<color=red><color=></color>x</color>", Pixel(255, 0, 0, 255)},
        {"<color=red><color=blue></color></color></color>x", std::nullopt},
    };
    for (const auto& [text, color] : cases) {
        SCOPED_TRACE(text);
        const auto characters = parseMarkup(text).characters;
        ASSERT_EQ(characters.size(), 1U);
        EXPECT_EQ(characters[0].hasColor ? std::optional(characters[0].color) : std::nullopt, color);
    }
}

TEST(Markup, ReadsSizesLinksAndPictures) {
    const StyledText text = parseMarkup(R"(<size=30>a<size=50%>b</size></size><link="PlayerId7">c</link>)"
                                        R"(<sprite="Expression" name="12"><sprite=Nowhere name=nothing>)");
    ASSERT_EQ(text.characters.size(), 5U);
    const TextLayout layout = layOutText(text, {.fontSize = 20}, {500, 50});
    EXPECT_EQ(layout.characters[0].size, 30);
    // A percentage refers to the label's size of 20, not to the enclosing 30, so 50% gives 10.
    EXPECT_EQ(layout.characters[1].size, 10);
    EXPECT_EQ(layout.characters[2].size, 20);
    EXPECT_EQ(text.links.at(static_cast<std::size_t>(text.characters[2].link)), "PlayerId7");
    EXPECT_EQ(text.characters[3].link, -1);
    EXPECT_EQ(text.sprites.at(0)->name(), "12");
    // An unknown picture still takes up a character, shown by the placeholder.
    EXPECT_EQ(text.sprites.at(1), Sprite::placeholder());
}

TEST(Markup, KeepsWhatIsNoTag) {
    for (const char* text : {"a < b > c", "<unknown>", "<color=red", "<>", "1<2"}) EXPECT_EQ(stripMarkup(text), text);
    // The first bracket opens no tag and stays, while the complete tag right after it is removed.
    EXPECT_EQ(stripMarkup("<<b>x"), "<x");
    // Each broken byte becomes one replacement character, and the intact z after the torn sequence
    // is kept.
    EXPECT_EQ(stripMarkup("a\xE4\xB8z\xFF"), "a\uFFFD\uFFFDz\uFFFD");
}

TEST(Markup, EscapedTextReadsAsTypedWhateverItHolds) {
    const char* pieces[] = {"<", ">",  "</",     "color", "=", "size", "999999999999", "-5", "link", "sprite",  "nobr",
                            "b", "\"", " name=", "#f00",  " ", "\n",   "饕餮",         "%",  "\xE4", "\xF0\x9F"};
    // A fixed seed makes every run try the same texts.
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = random.range(0, 14); i > 0; --i) text += pieces[random.range(0, std::ssize(pieces))];
        SCOPED_TRACE(text);
        const StyledText styled = parseMarkup(text);
        EXPECT_EQ(layOutText(styled, {}, {40, 40}).characters.size(), styled.characters.size());
        EXPECT_EQ(parseMarkup(escapeMarkup(text)).characters.size(), parsePlainText(text).characters.size());
        // Escaping again changes nothing, so text that is already escaped may pass through once
        // more.
        EXPECT_EQ(escapeMarkup(escapeMarkup(text)), escapeMarkup(text));
    }
}

}  // namespace
}  // namespace legions
