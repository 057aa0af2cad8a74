#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "base/text/enum_names.h"
#include "engine/text/markup.h"

namespace legions {

class Font;

LEGIONS_ENUM(FontStyle, int, Normal, Bold, Italic, BoldAndItalic);

/// A line's height and the part of it above the baseline, as multiples of the font size.
constexpr float lineHeightPerSize = 1.2F;
constexpr float ascentPerSize = 0.94F;

struct TextSettings {
    /// None for the standard font.
    Font* font = nullptr;
    int fontSize = 20;
    FontStyle fontStyle = FontStyle::Normal;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Design units added between characters.
    float characterSpacing = 0;
    /// Where the text gathers in its box; (0, 0) is the lower left corner.
    glm::vec2 align{0, 0.5F};
    bool wrap = true;
    /// Drops the lines that do not fit the box, except the first.
    bool truncate = false;
    /// Ends a first line that is too long for the box with an ellipsis where it is cut (a `Label` does it).
    bool ellipsis = false;
    /// Takes the largest whole size from `minSize` to `fontSize` at which the text fits.
    bool bestFit = false;
    int minSize = 10;

    bool operator==(const TextSettings&) const = default;
};

struct PlacedCharacter {
    /// The left end of its baseline.
    glm::vec2 position{0};
    float advance = 0;
    float size = 0;
    bool bold = false;
    bool italic = false;
};

struct TextLine {
    /// Its characters are those from `first` up to `end`, the line break included.
    std::size_t first = 0;
    std::size_t end = 0;
    float left = 0;
    /// Without trailing spaces.
    float width = 0;
    float top = 0;
    float height = 0;
};

/// Where a text's characters lie: in design units from the upper left corner of its box, y pointing up.
struct TextLayout {
    /// In the order of the text's characters; those of dropped lines are left out.
    std::vector<PlacedCharacter> characters;
    /// Never empty.
    std::vector<TextLine> lines;
    /// The room that all lines take, dropped ones included.
    glm::vec2 size{0};
    float fontSize = 0;
    /// Whether a word had to be cut because no line holds it.
    bool cutsWord = false;

    /// The line that holds a character, or the last one.
    const TextLine& lineOf(std::size_t character) const;
    /// The line at a height, or the nearest.
    const TextLine& lineAt(float y) const;
};

/// The result does not depend on the screen's resolution.
TextLayout layOutText(const StyledText& text, const TextSettings& settings, glm::vec2 box);

}  // namespace legions
