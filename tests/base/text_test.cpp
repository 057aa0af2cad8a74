#include <gtest/gtest.h>

#include "base/system/files.h"
#include "base/text/format_text.h"
#include "base/text/names.h"
#include "base/text/unicode.h"

namespace legions {
namespace {

LEGIONS_ENUM(Element, int, None = -1, Fire, Water = 0x10, Steam = Water, Earth);

TEST(FormatText, PrintsNumbersByPattern) {
    const struct {
        const char* format;
        FormatArg value;
        const char* expected;
    } cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3, "0.3333333"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", uint8_t{65}, "65"},
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:F1}", 0.25f, "0.3"},
        {"{0:F2}", 2.675f, "2.68"},
        {"{0:F0}", 99.5f, "100"},
        {"{0:F1}", -0.004f, "0.0"},
        {"{0:N2}", 1234567, "1,234,567.00"},
        {"{0:P1}", 0.1234f, "12.3%"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:0.##}", 2.0f, "2"},
        {"{0:00}", 5, "05"},
        {"{0:0.#%}", 0.055f, "5.5%"},
        {"{0:X2}", 10, "0A"},
        {"{{{0,3}}}", "a", "{  a}"},
        {"{0}", Element::Earth, "Earth"},
        {"{0:yy/M/dd HH:mm}", DateTime::fromUnix(86400 + 3660), "70/1/02 01:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatText(c.format, c.value), c.expected) << c.format;
    EXPECT_THROW(formatText("{1}", 1), std::runtime_error);
    EXPECT_THROW(formatText("{0", 1), std::runtime_error);
}

TEST(EnumNames, FollowTheDeclaration) {
    EXPECT_EQ(enumName(Element::Fire), "Fire");
    EXPECT_EQ(enumName(Element::Steam), "Water");
    EXPECT_EQ(enumName(Element{5}), "5");
    EXPECT_EQ(parseEnum<Element>("None"), Element::None);
    EXPECT_FALSE(parseEnum<Element>("Air"));
}

TEST(Unicode, CountsAndCutsInUtf16Units) {
    const std::string text = "a军😀b";
    EXPECT_EQ(utf16Length(text), 5);
    EXPECT_EQ(utf16Substring(text, 0, 3), "a军");
    EXPECT_EQ(utf16Substring(text, 2, 99), "😀b");
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
    EXPECT_EQ(toUtf32("a\xE5\x86"), U"a\uFFFD\uFFFD");
}

/// What another player would read: nothing, a blank, a hidden character, or the name as it is.
TEST(Names, ANameOfBlanksOrHiddenCharactersShowsNothing) {
    const struct {
        const char* name;
        bool nothing;
        bool blank;
        bool hidden;
    } cases[] = {
        {"", true, false, false},
        {"   ", true, true, false},
        {"\u3000\u3000\u3000", true, true, false},
        {"\u00A0\u00A0\u00A0", true, true, false},
        {"\u3164\u3164", true, true, false},
        {"\u115F", true, true, false},
        {"\u2800", true, true, false},
        {"\u200B\u200B\u200B", true, false, true},
        {"\uFEFF", true, false, true},
        {"\u3000\u200D", true, true, true},
        {"Ro\u200Bwan", false, false, true},
        {"Rowan\uFE0F", false, false, true},
        {"Rowan\u2028", false, false, true},
        {"Rowan\u202E", false, false, true},
        {"Rowan\xF3\xA0\x80\x81", false, false, true},
        {"Rowan\u3000Ash", false, true, false},
        {"Ro\u115Fwan", false, true, false},
        {"Ro\u3164wan", false, true, false},
        {"Ro\U00016FE4wan", false, true, false},
        {"\U00016FE4", true, true, false},
        {"Ro\u200Awan", false, true, false},
        {"Rowan\uFFFC", false, false, true},
        {"\uFFFC", true, false, true},
        {"Ro\uE000wan", false, false, true},
        {"Rowan\U000F0000", false, false, true},
        {"Rowan\u0378", false, false, true},
        {"Rowan\u2029", false, false, true},
        {"Row\u00ADan", false, false, true},
        {"Cafe\u0301", false, false, false},
        {"Rowan", false, false, false},
        {"赵云·子龙", false, false, false},
        {"\xF0\x9F\x98\x80", false, false, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(showsNothing(each.name), each.nothing) << each.name;
        EXPECT_EQ(holdsBlank(each.name), each.blank) << each.name;
        EXPECT_EQ(holdsHidden(each.name), each.hidden) << each.name;
        // A name that may hold spaces refuses the blanks that are no space.
        const std::string_view name = each.name;
        const bool filler =
            std::ranges::any_of(std::initializer_list<std::string_view>{"\u115F", "\u2800", "\u3164", "\U00016FE4"},
                                [&](std::string_view one) { return name.find(one) != std::string_view::npos; });
        EXPECT_EQ(holdsHiddenOrFiller(each.name), each.hidden || filler) << each.name;
    }
}

/// A combining mark is drawn onto what stands before it: a name that begins with one, or holds no letter or digit,
/// leaves its neighbour accented, or is read as a part of the text beside it, and no name of its own.
TEST(Names, ANameThatBeginsWithAMarkOrHoldsNoLetterOrDigitLeansOnItsNeighbour) {
    const struct {
        const char* name;
        bool leans;
    } cases[] = {
        {"́́́", true},
        {"̖̀", true},
        {"⃝", true},
        {"ः", true},
        {"́Rowan", true},
        {"　́", true},
        {"́​", true},
        {"ㅤ́", true},
        {"", true},
        {"   ", true},
        {"​", true},
        {"Café", false},
        {"é́́", false},
        {"Ro wan", false},
        {"·", true},
        {"7", false},
        {"★", true},
        {"ʰ", false},
        {"कि", false},
        {"ð", false},
        {".\u0301\u0301", true},
        {".\u0301\u0301\u0301r", true},
        {"Ro \u0301wan", true},
        {"Rowan\u2605\u0301", true},
        {"e\u0301\u0301", false},
        {"7\u20E3", false},
        {"...", true},
        {"\U0001D159", true},
        {"\U0001D159\U0001D159", true},
        {"!?", true},
        {"\u2160", false},
        {"\u00BD", false},
        {"\u5F20", false},
        {"\u2605Rowan\u2605", false},
        {"\u3164\u00B7", true},
    };
    for (const auto& each : cases) EXPECT_EQ(leansOnItsNeighbour(each.name), each.leans) << each.name;
}

/// The game's type draws Latin, Greek, Cyrillic, Chinese, Japanese and Korean, marks and spaces of any width: a name
/// of a character that it lacks would read as an empty box, whatever the character is.
TEST(Names, ANameHoldingACharacterThatTheTypeDoesNotDrawIsUndrawn) {
    const struct {
        const char* name;
        bool undrawn;
    } cases[] = {
        {"Rowan", false},
        {"\u8D75\u4E91", false},
        {"Caf\u00E9", false},
        {"Cafe\u0301", false},
        {"Iron\u2009Wolves", false},
        {"\u0416\u0430\u0440", false},
        {"\uD55C\uAD6D", false},
        {"\u03A9", false},
        {"\u2605Rowan", false},
        {"", false},
        {"Rowan\U0001D159", true},
        {"\U0001F600", true},
        {"\u0915\u093F", true},
        {"\u02B0", true},
        {"\u05D0\u05D1", true},
        {"Ro\U00020000", true},
    };
    for (const auto& each : cases) EXPECT_EQ(holdsUndrawn(each.name), each.undrawn) << each.name;
}

/// Two names that read alike are one: the canonical form joins an accent typed apart to its letter, makes every
/// space a plain one, a run of them one, and drops them at either end; it changes nothing else.
TEST(Names, TwoNamesThatReadAlikeHaveOneCanonicalForm) {
    const struct {
        const char* typed;
        const char* canonical;
    } cases[] = {
        {"Iron Wolves", "Iron Wolves"},
        {"Iron Wolves ", "Iron Wolves"},
        {"  Iron Wolves", "Iron Wolves"},
        {"Iron\u00A0Wolves", "Iron Wolves"},
        {"Iron\u3000Wolves", "Iron Wolves"},
        {"Iron \u2009 Wolves", "Iron Wolves"},
        {"Ro\u200Awan", "Ro wan"},
        {"Cafe\u0301", "Caf\u00E9"},
        {"Caf\u00E9", "Caf\u00E9"},
        {"\u1112\u1161\u11AB", "\uD55C"},
        {"\u212B", "\u00C5"},
        {"\uFB01re", "\uFB01re"},
        {"Ro\u200Bwan", "Ro\u200Bwan"},
        {"   ", ""},
        {"", ""},
        {"a\xE5\x86", "a\uFFFD\uFFFD"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(canonicalName(each.typed), each.canonical) << each.typed;
        EXPECT_EQ(canonicalName(each.canonical), each.canonical) << each.typed << ": the form is its own";
        EXPECT_TRUE(sameName(each.typed, each.canonical)) << each.typed;
    }
    EXPECT_FALSE(sameName("Ro wan", "Rowan"));
    EXPECT_FALSE(sameName("Ro\u200Bwan", "Rowan")) << "refused as hidden rather than taken as another's";
}

TEST(Files, RefusePathsThatLeaveTheirFolder) {
    for (const char* path : {"", "/etc", "../a", "a/../../b", "a\\..\\b"}) EXPECT_FALSE(staysInside(path)) << path;
    EXPECT_TRUE(staysInside("a/b..c"));
    EXPECT_FALSE(isPlainFileName("a/b"));
}

}  // namespace
}  // namespace legions
