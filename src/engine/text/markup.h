#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/picture.h"

namespace legions {

class Sprite;

/// The character that stands for an inline picture.
constexpr char32_t pictureCharacter = 0xFFFC;

/// One character with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    /// Where it begins in the source text, in bytes.
    std::uint32_t offset = 0;
    /// Its size is the text's size times `scale`, plus `extraSize`.
    float scale = 1;
    float extraSize = 0;
    Pixel color{255};
    /// Indexes into `StyledText::links` and `StyledText::sprites`, or -1.
    int link = -1;
    int sprite = -1;
    bool hasColor = false;
    bool bold = false;
    bool italic = false;
    bool noBreak = false;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    /// The id of each link.
    std::vector<std::string> links;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

/// Reads a text with the tags `color`, `size`, `b`, `i`, `link`, `sprite` and `nobr`, in either case and with quoted
/// or bare values. Whatever is no such tag stays text, a tag left open lasts to the end, and bytes that are not
/// UTF-8 become U+FFFD.
StyledText parseMarkup(std::string_view text);
/// Reads a text in which nothing is a tag.
StyledText parsePlainText(std::string_view text);

/// The text as a reader sees it, without tags and pictures.
std::string stripMarkup(std::string_view text);

/// Makes foreign text, such as another player's name, inert: it looks the same, but nothing in it is a tag.
std::string escapeMarkup(std::string_view text);

}  // namespace legions
