#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/failure.h"
#include "base/log.h"
#include "protocol/codec/streams.h"
#include "protocol/enums.h"
#include "tables/enums.h"

namespace legions {

class Node;

/// What a chat link shows of an item, hero, equipment or treasure.
struct LinkedThing {
    int rarity = 0;
    std::string name;
    std::string nameKey;
};

/// A link's type in the first byte, then the record of that type.
using LinkPayload = std::span<const std::uint8_t>;

/// What the links of a text may refer to: nothing, a received payload, or the thing that the player is about to share.
using LinkObject = std::variant<std::monostate, LinkPayload, LinkedThing>;

/// Writes the tags of rich text, and turns chat texts into rich text.
struct RichTextUtil {
    /// The length of the last chat text, an emoji counting 2 and a link 4.
    static inline int TotalCharacterCount = 0;

    static std::string GenerateLinkTag(std::string_view text, std::string_view metaData, std::string_view colorName);
    static std::string GetLinkColor(std::string_view colorName);
    static std::string GenerateSpriteTag(std::string_view atlas, std::string_view sprite);
    static std::string GenerateEmojiTag(std::string_view name);
    /// Another player's text as it may stand inside markup: its tags and picture marks do nothing.
    static std::string Inert(std::string_view foreign);
    static std::string GenerateCoinIconTag(E_g_res_type type);
    static std::string GenerateCoinIconTag(std::uint8_t type);

    /// The only tags of the result are those of emoji and links: markup in the text or the name is made inert.
    static std::string ParseChatTag(std::string_view text, const LinkObject& link, std::string_view senderName,
                                    bool allowMultiLink);
    static std::string ParseChatTagServer(std::string_view text, LinkPayload payload, std::string_view senderName);
    static std::string ParseChatTagClient(std::string_view text, const LinkObject& link, bool allowMultiLink);
    /// The text with each emoji tag that becomes a picture written with no zeros before its number, "#[007]" as
    /// "#[7]": a tag counts 2 characters however it is typed, and the short form is what those 2 stand for in bytes.
    static std::string ShortEmojiTags(std::string_view text);
    /// What an emoji that became a picture counts toward a chat input's limit, however its tag is spelt.
    static constexpr int EmojiCharacterCount = 2;
    /// Where the text ends in an emoji's tag begun and not closed ("#[", "#[4", "#[49"), which more digits or a "]"
    /// could still make a picture: the place of its "#". None when it ends otherwise.
    static std::optional<std::size_t> OpenEmojiTag(std::string_view text);
    /// The text ends in an open emoji's tag that a "]" closes into a picture.
    static bool ClosesEmojiTag(std::string_view text);

    /// None when the payload describes nothing that can be linked.
    static std::optional<std::string> BytesToLink(LinkPayload payload, std::string_view text);
    /// The text unchanged unless it names the thing: by its key when `isLoc`, else by its shown name.
    static std::string ComInfoToLink(const LinkedThing& thing, std::string_view text, cs_chat_link_type type,
                                     bool isLoc);

    template <class Record>
    static std::optional<Record> ParseLinkData(LinkPayload payload, std::size_t offset) {
        try {
            Record record;
            if (offset <= payload.size() && codec::decode(payload.subspan(offset), record)) return record;
        } catch (const std::exception& error) {
            logError("error code : 1  param : {}\t{}", readableName(typeid(Record)), error.what());
        }
        return std::nullopt;
    }
};

/// A static object by which a feature says what the payloads of one link type describe, and what a tap on such a link
/// opens beside the node that shows it.
struct ChatLinkKind {
    using Describe = std::function<std::optional<LinkedThing>(LinkPayload)>;
    using Open = std::function<void(LinkPayload, Node& at)>;

    ChatLinkKind(cs_chat_link_type type, Describe describe, Open open = {});

    static bool opens(std::string_view linkId);
    /// Nothing for an id that names no kind, or a payload of another type.
    static void open(std::string_view linkId, LinkPayload payload, Node& at);
};

}  // namespace legions
