/*
 * Turns chat texts and link payloads into rich text markup. ParseChatTag sends a typed text to the
 * client parser, which walks it once from the front, swaps emoji and link tags for markup and
 * makes the rest inert; an empty text goes to the server parser, which builds a notice from the
 * payload's type byte. Links draw on a registry that ChatLinkKind objects fill, and a tap finds
 * its way back to it through the type name written as the link's id. TotalCharacterCount is shared
 * static state that ParseChatTag overwrites on every call.
 */
#include "ui/text/rich_text_util.h"

#include <array>
#include <map>

#include "base/failure.h"
#include "base/text/format_text.h"
#include "base/text/strings.h"
#include "base/text/unicode.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/text/markup.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/values.h"
#include "tables/rows/alliance_activity.h"
#include "tables/rows/rewards.h"

namespace legions {
namespace {

constexpr int lastEmoji = 49;
constexpr int emojiLength = RichTextUtil::EmojiCharacterCount;
constexpr int linkLength = 4;

struct LinkKind {
    ChatLinkKind::Describe describe;
    ChatLinkKind::Open open;
};

// The map is built on first use, so ChatLinkKind objects in other files can register during static
// initialisation, in whatever order those files run.
std::map<cs_chat_link_type, LinkKind>& linkKinds() {
    static std::map<cs_chat_link_type, LinkKind> kinds;
    return kinds;
}

/// What stands between the brackets when the text starts with `opening`, as in "#[12]" or "$[Sword]".
std::optional<std::string_view> typedTagAt(std::string_view text, std::string_view opening) {
    if (!text.starts_with(opening)) return std::nullopt;
    // The string is a set of characters, not a pattern. The first "[", "^" or "]" ends the search
    // and only a "]" completes a tag, so "$[a[b]" has none at its start.
    const std::size_t end = text.find_first_of("[^]", opening.size());
    if (end == std::string_view::npos || text[end] != ']') return std::nullopt;
    return text.substr(opening.size(), end - opening.size());
}

/// The number of an emoji tag's digits, when they name one of the pictures.
std::optional<int> emojiNumber(std::string_view digits) {
    // Checking for digits first keeps out signs and spaces. "007" gives 7, while "0" and "50" give
    // none.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto number = parseInteger(digits);
    if (!number || *number < 1 || *number > lastEmoji) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> emojiFor(std::string_view digits) {
    if (!emojiNumber(digits)) return std::nullopt;
    return RichTextUtil::GenerateEmojiTag(digits);
}

std::optional<std::string> linkFor(std::string_view text, const LinkObject& link) {
    std::optional<std::string> tag;
    if (const auto* thing = std::get_if<LinkedThing>(&link)) {
        tag = RichTextUtil::ComInfoToLink(*thing, text, cs_chat_link_type::none, false);
    } else if (const auto* payload = std::get_if<LinkPayload>(&link)) {
        tag = RichTextUtil::BytesToLink(*payload, text);
    }
    // ComInfoToLink hands the text back unchanged when it does not name the thing. That counts as
    // no link here, so the caller leaves the typed characters as plain text.
    return tag == text ? std::nullopt : tag;
}

std::string inert(std::string_view foreign) {
    return RichTextUtil::Inert(foreign);
}

std::string noticeLink(std::string_view text, cs_chat_link_type type) {
    // The link's id is the name of the enum value, which ChatLinkKind parses back when the link is
    // tapped.
    return RichTextUtil::GenerateLinkTag(text, enumName(type), "red");
}

std::string bossName(std::uint32_t type) {
    const auto* boss = g_alliance_boss_type_k.find(type);
    return boss ? StringUtil::ToLocal(boss->boss_name) : "BOSS";
}

}  // namespace

ChatLinkKind::ChatLinkKind(cs_chat_link_type type, Describe describe, Open open) {
    // Assignment means that a second object for the same type replaces the first.
    linkKinds()[type] = {std::move(describe), std::move(open)};
}

bool ChatLinkKind::opens(std::string_view linkId) {
    const std::optional<cs_chat_link_type> type = parseEnum<cs_chat_link_type>(linkId);
    const auto kind = type ? linkKinds().find(*type) : linkKinds().end();
    // A kind registered without an Open function can still be described and shown, but does not
    // count as one that opens.
    return kind != linkKinds().end() && kind->second.open;
}

void ChatLinkKind::open(std::string_view linkId, LinkPayload payload, Node& at) {
    const std::optional<cs_chat_link_type> type = parseEnum<cs_chat_link_type>(linkId);
    // The id comes from the markup and the first byte from the payload. Both must name the same
    // type, or an Open function would read a record of another kind.
    if (!type || payload.empty() || payload.front() != static_cast<uint8_t>(*type)) return;
    const auto kind = linkKinds().find(*type);
    if (kind != linkKinds().end() && kind->second.open)
        guarded("opening a chat link", [&] { kind->second.open(payload, at); });
}

std::string RichTextUtil::GenerateLinkTag(std::string_view text, std::string_view metaData,
                                          std::string_view colorName) {
    return fmt::format("<color={}><link={}>[{}]</link></color>", GetLinkColor(colorName), metaData, text);
}

std::string RichTextUtil::GetLinkColor(std::string_view colorName) {
    constexpr std::array<std::pair<std::string_view, const char*>, 6> codes{{{"green", "#1FC209"},
                                                                             {"yellow", "#E6FF00"},
                                                                             {"red", "#F91616"},
                                                                             {"blue", "#0099FF"},
                                                                             {"purple", "#E932FE"},
                                                                             {"gold", "#FF7F00"}}};
    for (const auto& [name, code] : codes) {
        if (name == colorName) return code;
    }
    return "#ffffff";
}

std::string RichTextUtil::GenerateSpriteTag(std::string_view atlas, std::string_view sprite) {
    return fmt::format(R"(<sprite="{}" name="{}">)", atlas, sprite);
}

std::string RichTextUtil::GenerateEmojiTag(std::string_view name) {
    return GenerateSpriteTag("Expression", name);
}

// Besides the tags, the picture marks that a text expands for itself must not work either.
std::string RichTextUtil::Inert(std::string_view foreign) {
    // The invisible word joiner after the bracket breaks the match with "[img=" while the text
    // looks the same to the reader.
    return replaceAll(escapeMarkup(foreign), "[img=", "[\u2060img=");
}

std::string RichTextUtil::GenerateCoinIconTag(E_g_res_type type) {
    return GenerateSpriteTag("CoinIcon", g_res_type_k.at(type).icon);
}

std::string RichTextUtil::GenerateCoinIconTag(std::uint8_t type) {
    return GenerateCoinIconTag(static_cast<E_g_res_type>(type));
}

std::string RichTextUtil::ParseChatTag(std::string_view text, const LinkObject& link, std::string_view senderName,
                                       bool allowMultiLink) {
    // Only the client parser counts characters, so after a notice the length stays at zero.
    TotalCharacterCount = 0;
    if (!text.empty()) return ParseChatTagClient(text, link, allowMultiLink);
    const auto* payload = std::get_if<LinkPayload>(&link);
    return ParseChatTagServer(text, payload ? *payload : LinkPayload(), senderName);
}

std::string RichTextUtil::ParseChatTagServer(std::string_view text, LinkPayload payload, std::string_view senderName) {
    const auto type = payload.empty() ? cs_chat_link_type::none : static_cast<cs_chat_link_type>(payload.front());
    // The offset of 1 skips the type byte. The record is decoded only to see that it is readable;
    // nothing in the notice is taken from it.
    if (type == cs_chat_link_type::battle_replay && ParseLinkData<cs_msg_battleReplay>(payload, 1)) {
        const std::string link = noticeLink(StringUtil::ToLocal("ui_social_msglink_battleReplay_link"), type);
        // Only the sender's name is made inert. The link is markup written here and has to keep
        // working.
        return StringUtil::ToLocal("ui_social_msglink_battleReplay", inert(senderName), link);
    }
    if (type == cs_chat_link_type::union_redpacket) {
        return noticeLink(StringUtil::ToLocal("social_msglink_allianceredpacket"), type);
    }
    if (type == cs_chat_link_type::union_boss) {
        // When the record cannot be decoded, control falls through to the end and the text is
        // returned as it came.
        if (const auto team = ParseLinkData<cs_uint32_double>(payload, 1)) {
            return noticeLink(StringUtil::ToLocal("social_msglink_allianceboss", bossName(team->value2)), type);
        }
    }
    return std::string(text);
}

std::string RichTextUtil::ParseChatTagClient(std::string_view text, const LinkObject& link, bool allowMultiLink) {
    // The count starts as the full typed length, and each converted tag then corrects it.
    TotalCharacterCount = utf16Length(text);
    std::string result;
    const auto convert = [&](std::string_view opening, int countsAs, auto makeTag) {
        const auto inside = typedTagAt(text, opening);
        const auto tag = inside ? makeTag(*inside) : std::nullopt;
        if (!tag) return false;
        const std::size_t typed = opening.size() + inside->size() + 1;
        // "hi#[12]" starts at 7. Its tag was typed with 5 characters and counts as 2, so the total
        // drops by 3 to 4.
        TotalCharacterCount += countsAs - utf16Length(text.substr(0, typed));
        result += *tag;
        text.remove_prefix(typed);
        return true;
    };
    // Without allowMultiLink the first link that converts clears takesLink, and later "$[" tags
    // stay plain text. A tag that fails to convert does not use up the one link.
    for (bool takesLink = true; !text.empty();) {
        if (convert("#[", emojiLength, emojiFor)) continue;
        if (takesLink && convert("$[", linkLength, [&](std::string_view name) { return linkFor(name, link); })) {
            takesLink = allowMultiLink;
            continue;
        }
        // The search starts at index 1, so at least one character is consumed each time. A "#" or
        // "$" that begins no valid tag thus passes as plain text instead of stalling the loop.
        const std::string_view plain = text.substr(0, text.find_first_of("#$", 1));
        result += inert(plain);
        text.remove_prefix(plain.size());
    }
    return result;
}

std::string RichTextUtil::ShortEmojiTags(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto inside = typedTagAt(text, "#[");
        if (const auto number = inside ? emojiNumber(*inside) : std::nullopt) {
            result += fmt::format("#[{}]", *number);
            // The 3 covers "#[" and "]": for "#[007]" it removes 3 + 3 characters and "#[7]" has
            // been written.
            text.remove_prefix(inside->size() + 3);
            continue;
        }
        const std::string_view plain = text.substr(0, text.find('#', 1));
        result += plain;
        text.remove_prefix(plain.size());
    }
    return result;
}

std::optional<std::size_t> RichTextUtil::OpenEmojiTag(std::string_view text) {
    const std::size_t at = text.rfind("#[");
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(at + 2);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // A bare "#[" is read as 0, which leaves it open. "#[0" stays open too, since "#[07" may
    // follow, but "#[50" does not, because more digits only make the number larger.
    const auto number = digits.empty() ? std::optional<std::int64_t>(0) : parseInteger(digits);
    if (!number || *number > lastEmoji) return std::nullopt;
    return at;
}

bool RichTextUtil::ClosesEmojiTag(std::string_view text) {
    const auto at = OpenEmojiTag(text);
    // Being open is not enough: "#[0" could still grow into a picture, but closing it now would
    // give none.
    return at && emojiNumber(text.substr(*at + 2)).has_value();
}

std::optional<std::string> RichTextUtil::BytesToLink(LinkPayload payload, std::string_view text) {
    if (payload.empty()) return std::nullopt;
    const auto kind = linkKinds().find(static_cast<cs_chat_link_type>(payload.front()));
    if (kind == linkKinds().end()) return std::nullopt;
    // The payload is another player's, and may name a thing that the tables do not have.
    std::optional<LinkedThing> thing;
    // The result is left empty if the description fails, and the link is then dropped.
    guarded("reading a chat link", [&] { thing = kind->second.describe(payload); });
    if (!thing) return std::nullopt;
    return ComInfoToLink(*thing, text, kind->first, true);
}

std::string RichTextUtil::ComInfoToLink(const LinkedThing& thing, std::string_view text, cs_chat_link_type type,
                                        bool isLoc) {
    // A received text carries the name's key, which is translated for whoever reads it. A text
    // about to be shared carries the shown name, compared after the same Wildcard step that the
    // thing's name goes through.
    if (text != (isLoc ? thing.nameKey : StringUtil::Wildcard(thing.name))) return std::string(text);
    return GenerateLinkTag(isLoc ? StringUtil::ToLocal(thing.nameKey) : std::string(text), enumName(type),
                           ColorUtil::GetColorName(thing.rarity));
}

}  // namespace legions
