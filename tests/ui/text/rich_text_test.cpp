/*
 * Checks how typed chat text turns into markup with pictures and links, and how long it counts.
 * The parser returns the markup and leaves the length in the static TotalCharacterCount, which the
 * next parse overwrites, so it has to be read or copied straight after the call it belongs to. The
 * last test feeds encoded link records instead of typed text.
 */
#include <gtest/gtest.h>

#include "protocol/codec/streams.h"
#include "protocol/messages/values.h"
#include "support/interface/interface_rig.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

class RichTextTest : public testing::Test, public InterfaceRig {
protected:
    static std::string emoji(std::string_view name) { return RichTextUtil::GenerateEmojiTag(name); }

    template <class Record>
    static Bytes linkOf(cs_chat_link_type type, const Record& record) {
        // A link payload is one byte for the kind, followed by the encoded record.
        Bytes link = codec::encode(record);
        link.insert(link.begin(), static_cast<uint8_t>(type));
        return link;
    }
};

TEST_F(RichTextTest, TypedEmojiBecomePicturesFromOneTo49AndCountTwo) {
    struct Case {
        std::string typed, shown;
        int counted;
    };
    // A picture counts two whatever its number, and a tag outside 1 to 49 counts as its plain
    // characters. So "a#[0]b#[99]c#[5]" gives 1 + 4 + 1 + 5 + 1 + 2 = 14.
    const Case cases[] = {
        {"hi#[3]", "hi" + emoji("3"), 4},
        {"#[0]#[50]#[]", "#[0]#[50]#[]", 12},
        {"#[49]#[07]", emoji("49") + emoji("07"), 4},
        {"a#[0]b#[99]c#[5]", "a#[0]b#[99]c" + emoji("5"), 14},
        {"#[x1]", "#[x1]", 5},
    };
    for (const auto& [typed, shown, counted] : cases) {
        EXPECT_EQ(RichTextUtil::ParseChatTag(typed, {}, "", false), shown) << typed;
        EXPECT_EQ(RichTextUtil::TotalCharacterCount, counted) << typed;
    }
}

// What a tag counts is what it is sent as: a picture's tag in its shortest form, anything else as it was typed.
TEST_F(RichTextTest, AnEmojiIsSentInTheShortFormOfItsNumber) {
    // Leading zeros go however many there are, but a number out of range keeps its typed form. In
    // "#[#[01]]" the inner tag is still found and shortened.
    const std::pair<std::string, std::string> cases[] = {
        {"#[007]a#[0000000000000000000049]", "#[7]a#[49]"},
        {"#[00]#[050]#[]#[0x1]#[#[01]]", "#[00]#[050]#[]#[0x1]#[#[1]]"},
        {"$[P_H_1_name]#[12] \u4E2D#", "$[P_H_1_name]#[12] \u4E2D#"},
    };
    for (const auto& [typed, sent] : cases) {
        EXPECT_EQ(RichTextUtil::ShortEmojiTags(typed), sent) << typed;
        RichTextUtil::ParseChatTagClient(typed, {}, false);
        // The count is copied because parsing the short form overwrites it. Both forms must count
        // the same, or the limit shown while typing would differ from the one for the sent text.
        const int counted = RichTextUtil::TotalCharacterCount;
        RichTextUtil::ParseChatTagClient(sent, {}, false);
        EXPECT_EQ(RichTextUtil::TotalCharacterCount, counted) << typed;
    }
}

TEST_F(RichTextTest, OnlyTheSharedThingsNameBecomesALinkAndOnceUnlessManyAreAllowed) {
    const LinkedThing sword{.rarity = 2, .name = "Sword", .nameKey = "item_name_sword"};
    const std::string link = RichTextUtil::GenerateLinkTag("Sword", "none", "green");
    EXPECT_EQ(RichTextUtil::ParseChatTag("$[Sword] $[Sword]#[1]", sword, "", false), link + " $[Sword]" + emoji("1"));
    // The link counts 4, the repeated name stays text and counts 9 with its space, and the picture
    // counts 2.
    EXPECT_EQ(RichTextUtil::TotalCharacterCount, 4 + 9 + 2);
    EXPECT_EQ(RichTextUtil::ParseChatTag("$[Sword] $[Sword]", sword, "", true), link + " " + link);
    EXPECT_EQ(RichTextUtil::ParseChatTag("$[Shield]", sword, "", false), "$[Shield]");
}

TEST_F(RichTextTest, AServerNoticeIsARedLinkOfItsKind) {
    using enum cs_chat_link_type;
    const auto notice = [](const Bytes& payload) {
        return RichTextUtil::ParseChatTag("", LinkPayload(payload), "", false);
    };
    EXPECT_EQ(notice(linkOf(union_redpacket, cs_uint8{})),
              RichTextUtil::GenerateLinkTag("A red packet waits for the alliance!", "union_redpacket", "red"));
    // The second number of the record picks the name: 1 is The Stone Warden, while the unknown 999
    // falls back to BOSS.
    EXPECT_EQ(notice(linkOf(union_boss, cs_uint32_double{3, 1})),
              RichTextUtil::GenerateLinkTag("Join the fight against The Stone Warden!", "union_boss", "red"));
    EXPECT_EQ(notice(linkOf(union_boss, cs_uint32_double{3, 999})),
              RichTextUtil::GenerateLinkTag("Join the fight against BOSS!", "union_boss", "red"));
    EXPECT_EQ(notice(linkOf(item, cs_uint16{7})), "") << "a typed link's kind is no notice";
    EXPECT_EQ(RichTextUtil::GetLinkColor("colorful"), "#ffffff");
}

}  // namespace
}  // namespace legions
