/*
 * Checks the helpers that build displayed text: durations, numbers, looked-up texts, colours and
 * the descriptions of aims. Most cases are pairs of an actual and an expected string handed to
 * expectAll. Tests that need their own texts or rows put them into the global tables, which the
 * fixture loads before and again after each test.
 */
#include <gmock/gmock.h>

#include "base/system/files.h"
#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"

namespace legions {
namespace {

using namespace StringUtil;

class Texts : public testing::Test {
protected:
    Texts() { loadAllTables(packedContentFolder() / "resources"); }
    ~Texts() override { loadAllTables(packedContentFolder() / "resources"); }

    static void define(const std::string& key, const std::string& text) { loc_text_k.put({key, text, text}); }

    // The whole list is built before the first comparison, so a helper that throws ends the test
    // with none of the pairs compared. A mismatch does not stop the remaining pairs.
    static void expectAll(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    }
};

TEST_F(Texts, Durations) {
    // A full day leaves out a time of zero but keeps the space behind "1d". TimeDurDayStr shows at
    // most two units: 86,460 seconds are a day and a minute, and the minute is lost in "1d 0h",
    // while 30 seconds are raised to "1m".
    expectAll({{TimeDurationStr(0), "00:00"},
               {TimeDurationStr(3600), "1:00:00"},
               {TimeDurationStr(86'400), "1d "},
               {TimeDurationStr(86'401), "1d 0:00:01"},
               {TimeDurHourStr(90'061), "25:01:01"},
               {TimeDurDayStr(30), "1m"},
               {TimeDurDayStr(3660), "1h 1m"},
               {TimeDurDayStr(86'460), "1d 0h"},
               {TimePassedStr(59), "just now"},
               {TimePassedStr(7300), "2h ago"}});
}

TEST_F(Texts, Numbers) {
    // Shortening starts at 100,000. 99,999,999 is cut to four figures, 9999 and 0K, and not
    // rounded up to 100M. RetainDecimal does round, 2.5 to 3, and adds no trailing zeros.
    // ParseCN_Num writes the count of tens before the ten, so 30 is III and X.
    expectAll({{ToUnit(99'999), "99999"},
               {ToUnit(100'000), "100K"},
               {ToUnit(99'999'999, 12), "<size=12>9999</size>0K"},
               {ToUnit(100'000'000), "100M"},
               {ToPercent(0.125f, 1), "12.5%"},
               {RetainDecimal(3, 2), "3"},
               {RetainDecimal(2.5f, 0), "3"},
               {ParseCN_Num(10), "X"},
               {ParseCN_Num(19), "XIX"},
               {ParseCN_Num(30), "IIIX"},
               {ParseNumLocText(7, true), "Sunday"}});
    EXPECT_EQ(ToUint("-1"), 0);
    // The largest 32-bit unsigned value, with spaces around it that are ignored. ParseInt instead
    // gives nothing for trailing letters or for 2147483648, one above the largest int.
    EXPECT_EQ(ToUint(" 4294967295 "), 4294967295);
    EXPECT_EQ(ParseInt("12a"), std::nullopt);
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
}

TEST_F(Texts, LookUpsMarkersAndCuts) {
    define("long1", "a[N]{0}");
    define("long2", "b");
    // long3 is missing, and the joining of numbered parts stops at the first gap, so this one must
    // not appear.
    define("long4", "lost");
    // Markers without a name stay as they are, and an unclosed one does not swallow the good one
    // behind it. Truncate counts characters, not bytes, and adds the ellipsis after the four it
    // keeps. A guide's index is padded to two digits, 3 and 7 giving 307, but a longer one is kept
    // whole.
    expectAll({{ParseSplitLocText("long"), "a\n{0}b"},
               {ToLocal("long1", true), "a\nTrue"},
               {ParseSkillBuff("x[img=fire]y[img=][img=[img=a]"),
                R"(x<sprite="SkillBuff" name="fire">y[img=][img=<sprite="SkillBuff" name="a">)"},
               {Truncate("ab中def", 4), "ab中d…"},
               {Truncate("abcd", 4), "abcd"},
               {Append("a", 1, "b"), "a1b"},
               {ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e"},
               {GetGuideName({.stage = 3, .index = 7}), "guide_name_307"},
               {GetGuideName({.stage = 3, .index = 112}), "guide_name_3112"},
               {FuncName(uint8_t{255}), "ui_functionName_255"}});
    // The UTF-8 bytes add up to this: 1 + 3 + 1 + 4.
    EXPECT_EQ(GetCharLength("a中\x7F😀"), 9);
}

TEST_F(Texts, Colours) {
    EXPECT_EQ(ColorUtil::HexToRGB("#ff000080"), (Color32{255, 0, 0, 128}));
    // Without the # a string that is too short gives the default colour; with it, the same digits
    // throw.
    EXPECT_EQ(ColorUtil::HexToRGB("12345"), Color32{});
    EXPECT_THROW(ColorUtil::HexToRGB("#12345"), std::runtime_error);
    EXPECT_THROW(ColorUtil::HexToRGB("12345g"), std::runtime_error);
    EXPECT_THROW(ColorUtil::GetColorCode(0), std::runtime_error);
    // Parts are limited to 0 to 1 and then cut, not rounded: 0.999 * 255 is 254.7 and becomes fe,
    // 2 becomes ff and -1 becomes 00.
    expectAll({{ToColor("a", Color{0.999f, 2, -1}), "<color=#feff00>a</color>"},
               {ToColor("a", 6), "<color=#FF7F00>a</color>"}});
    // The character of three bytes is wrapped whole. The colours are matched by length alone.
    EXPECT_THAT(ColorUtil::FillStrFullColor("a中"),
                testing::MatchesRegex("<color=#.{6}>a</color><color=#.{6}>中</color>"));
}

TEST_F(Texts, AnAimIsDescribedByItsTypeAndItsFullId) {
    const auto addAim = [](uint32_t id, E_g_amass_aim_type type, uint32_t v0, uint32_t v1, uint32_t v2) {
        // The code name ends the key of the description, so the three aims share the one text
        // defined below.
        g_amass_aim_type_k.put({.id = idOf(type), .code_name = "test"});
        g_amass_aim_k.put({.id = id, .type = idOf(type), .need_value0 = v0, .need_value1 = v1, .need_value2 = v2});
    };
    define("ui_amass_activity_MissionIntruduce_test", "{0}|{1}|{2}|{3}");
    define("reward 3 9", "Gold");
    const auto names = rewardNameKey.fill([](uint32_t type, uint32_t id) { return Fmt("reward {0} {1}", type, id); });
    // Battles 1 to 3 are of type 0 and 4 to 5 of type 1. Battle 5 is thus the second of its type,
    // which is why the first description says 2 and Elite.
    for (uint8_t index = 1; index <= 5; ++index) {
        g_story_battle battle{.stage_id = 250, .index = index};
        battle.type = index <= 3 ? 0 : 1;
        g_story_battle_k.put(battle);
    }
    // The ids are above 65,535, so one cut to 16 bits would miss its row.
    addAim(70'001, E_g_amass_aim_type::story_win_several, 250, 5, 0);
    addAim(70'002, E_g_amass_aim_type::recruit_shop, 3, 9, 4);
    addAim(70'003, static_cast<E_g_amass_aim_type>(1), 0, 8, 0);
    // The second aim shows the name of reward 3 9 in place of its numbers. In the third, needs of
    // zero are left blank.
    expectAll({{GetMissionDesc(70'001), "250|2||Elite"},
               {GetMissionDesc(70'002), "Gold|||"},
               {GetMissionDesc(70'003), "|8||"}});
}

}  // namespace
}  // namespace legions
