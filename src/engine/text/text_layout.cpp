/*
 * Sets a text into lines inside a box, at one font size or at falling sizes until it fits. A pass
 * measures the characters, breaks them into lines, stacks the lines, drops hidden ones if asked
 * and aligns the rest; the order matters, as breaking reads the advances and aligning reads the
 * widths and heights that stacking wrote. Positions start out relative to the text's own upper
 * left corner and move into the box last. The typesetter refers to the text and settings without
 * copying them, so both must outlive it.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace legions {
namespace {

constexpr float largestSize = 300;
constexpr float tabPerSize = 2;
constexpr float boldWidening = 0.03F;
/// A text that was given exactly its measured width must not wrap on a rounding error.
constexpr float slack = 0.05F;

bool isSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r';
}

/// For each character, whether a line may end after it.
std::vector<bool> breakChances(const StyledText& text) {
    // A static initializer, so the library's tables are set up once, before the first query.
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    codes.reserve(text.characters.size());
    // The library takes U+FFFF for the end of the text and stops on an assertion; a noncharacter breaks like U+FFFD.
    for (const StyledCharacter& character : text.characters)
        codes.push_back(character.code == U'\uFFFF' ? U'\uFFFD' : character.code);
    std::vector<char> verdicts(codes.size());
    if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, verdicts.data());
    std::vector<bool> chances(codes.size());
    // The library orders its verdicts as must break, may break, no break and inside a character,
    // so the comparison takes in the first two.
    for (std::size_t i = 0; i < codes.size(); ++i) chances[i] = verdicts[i] <= LINEBREAK_ALLOWBREAK;
    return chances;
}

class Typesetter {
public:
    Typesetter(const StyledText& text, const TextSettings& settings, glm::vec2 box)
        : text_(text), settings_(settings), font_(settings.font ? *settings.font : Font::standard()), box_(box) {}

    TextLayout set(float fontSize) {
        // The previous pass moved the layout out, and `cutsWord` and the lines must not carry over
        // to the next size.
        layout_ = {};
        layout_.fontSize = fontSize;
        layout_.characters.reserve(text_.characters.size());
        for (const StyledCharacter& character : text_.characters) layout_.characters.push_back(measure(character));
        breakLines();
        stackLines();
        if (settings_.truncate) dropHiddenLines();
        align();
        return std::move(layout_);
    }

private:
    PlacedCharacter measure(const StyledCharacter& character) const {
        const FontStyle style = settings_.fontStyle;
        // At font size 20, a scale of 1.5 and an extra size of 4 give 34. The clamp keeps tags
        // from making a size of zero, a negative one or a huge one.
        PlacedCharacter placed{
            .size = std::clamp(layout_.fontSize * character.scale + character.extraSize, 1.F, largestSize),
            .bold = character.bold || style == FontStyle::Bold || style == FontStyle::BoldAndItalic,
            .italic = character.italic || style == FontStyle::Italic || style == FontStyle::BoldAndItalic};
        const float perSize = advancePerSize(character, placed.bold);
        // A character without an advance gets no spacing either, so it adds nothing to the line's
        // width.
        if (perSize > 0) placed.advance = perSize * placed.size + settings_.characterSpacing;
        return placed;
    }

    float advancePerSize(const StyledCharacter& character, bool bold) const {
        if (character.sprite >= 0) {
            const glm::vec2 size = text_.sprites[static_cast<std::size_t>(character.sprite)]->size();
            // A picture is as tall as a line and keeps its proportions: 64 by 32 gives 2.4 per
            // size, which is 48 units wide at size 20.
            return lineHeightPerSize * size.x / size.y;
        }
        if (character.code == U'\t') return tabPerSize;
        const float advance = font_.advance(character.code);
        return advance > 0 && bold ? advance + boldWidening : advance;
    }

    char32_t code(std::size_t index) const { return text_.characters[index].code; }

    void breakLines() {
        const std::size_t count = text_.characters.size();
        std::size_t first = 0;
        while (first < count) {
            const std::size_t end = lineEnd(first);
            layout_.lines.push_back({.first = first, .end = end});
            first = end;
        }
        if (count == 0 || code(count - 1) == U'\n') layout_.lines.push_back({.first = count, .end = count});
    }

    std::size_t lineEnd(std::size_t first) {
        // Each advance includes the spacing after it, but the last one on a line does not count.
        // Three advances of 10 with a spacing of 2 make -2 + 36 = 34.
        float width = -settings_.characterSpacing;
        for (std::size_t i = first; i < text_.characters.size(); ++i) {
            if (code(i) == U'\n') return i + 1;
            width += layout_.characters[i].advance;
            // Spaces may hang over the edge without causing a break. The first character is
            // accepted however wide it is, so a line holds at least one and `breakLines` moves on.
            if (settings_.wrap && i > first && !isSpace(code(i)) && width > box_.x + slack) return breakUpTo(first, i);
        }
        return text_.characters.size();
    }

    /// A run that is not to be broken, yet longer than the line, still breaks between words rather than within one.
    std::size_t breakUpTo(std::size_t first, std::size_t limit) {
        // Worked out at the first line that is too long and kept for later passes, since the
        // chances do not depend on the font size.
        if (chances_.empty()) chances_ = breakChances(text_);
        std::optional<std::size_t> reluctant;
        // Goes back from the character that overflowed to the latest chance. `limit` is the index
        // of an existing character, so `end` can be used as an index too.
        for (std::size_t end = limit; end > first; --end) {
            if (!chances_[end - 1]) continue;
            // A break is forbidden only between two characters that are both marked; before or
            // after such a run it is free.
            if (!text_.characters[end - 1].noBreak || !text_.characters[end].noBreak) return end;
            if (!reluctant) reluctant = end;
        }
        // Without any chance the line is cut right before the overflowing character, and the flag
        // makes a best fit try a smaller size.
        if (!reluctant) layout_.cutsWord = true;
        return reluctant.value_or(limit);
    }

    void stackLines() {
        float top = 0;
        for (TextLine& line : layout_.lines) {
            // A line without characters has no size to take the maximum of, so it gets the height
            // of the base font size.
            float size = line.first == line.end ? layout_.fontSize : 0;
            for (std::size_t i = line.first; i < line.end; ++i) size = std::max(size, layout_.characters[i].size);
            line.top = top;
            line.height = size * lineHeightPerSize;
            placeCharacters(line, top - size * ascentPerSize);
            // The last line counts with its plain height, whatever the line spacing: two lines of
            // height 24 at spacing 1.5 have their tops at 0 and -36 and take 60 in all.
            layout_.size = {std::max(layout_.size.x, line.width), line.height - top};
            top -= line.height * settings_.lineSpacing;
        }
    }

    void placeCharacters(TextLine& line, float baseline) {
        float x = 0;
        for (std::size_t i = line.first; i < line.end; ++i) {
            layout_.characters[i].position = {x, baseline};
            x += layout_.characters[i].advance;
            // Updated at visible characters only, so trailing spaces stay out of the width and do
            // not push the line aside when it is aligned.
            if (!isSpace(code(i))) line.width = x - settings_.characterSpacing;
        }
    }

    // Leaves `size` as it was measured, so a best fit still sees that the text was too tall and
    // tries a smaller size.
    void dropHiddenLines() {
        auto& lines = layout_.lines;
        while (lines.size() > 1 && lines.back().height - lines.back().top > box_.y + slack) lines.pop_back();
        layout_.characters.resize(lines.back().end);
    }

    void align() {
        const float shownHeight = layout_.lines.back().height - layout_.lines.back().top;
        // The vertical alignment counts from the bottom: with 40 units to spare, 1 drops the text
        // by 0, 0.5 by 20 and 0 by 40.
        const float drop = (box_.y - shownHeight) * (1 - settings_.align.y);
        for (TextLine& line : layout_.lines) {
            line.left = (box_.x - line.width) * settings_.align.x;
            line.top -= drop;
            for (std::size_t i = line.first; i < line.end; ++i) {
                layout_.characters[i].position += glm::vec2(line.left, -drop);
            }
        }
    }

    const StyledText& text_;
    const TextSettings& settings_;
    Font& font_;
    glm::vec2 box_;
    std::vector<bool> chances_;
    TextLayout layout_;
};

}  // namespace

const TextLine& TextLayout::lineOf(std::size_t character) const {
    const auto line = std::ranges::find_if(lines, [&](const TextLine& each) { return character < each.end; });
    return line == lines.end() ? lines.back() : *line;
}

const TextLine& TextLayout::lineAt(float y) const {
    // Lines run downwards, so the first one whose bottom is not above `y` is taken. A height above
    // the text gives the first line, and one in a gap between lines gives the line below.
    const auto line = std::ranges::find_if(lines, [&](const TextLine& each) { return y >= each.top - each.height; });
    return line == lines.end() ? lines.back() : *line;
}

TextLayout layOutText(const StyledText& text, const TextSettings& settings, glm::vec2 box) {
    Typesetter typesetter(text, settings, box);
    for (int size = settings.fontSize;; --size) {
        TextLayout layout = typesetter.set(static_cast<float>(size));
        const bool fits = layout.size.x <= box.x + slack && layout.size.y <= box.y + slack && !layout.cutsWord;
        // The smallest size is returned even if the text does not fit, and a `fontSize` below
        // `minSize` is tried once as it is.
        if (fits || !settings.bestFit || size <= settings.minSize) return layout;
    }
}

}  // namespace legions
