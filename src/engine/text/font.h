#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/events/event.h"
#include "engine/graphics/picture.h"

namespace legions {

class Sprite;

struct GlyphRequest {
    char32_t code = 0;
    int pixelSize = 0;
    /// How far the shape is grown on every side, in quarter pixels, to make an outline.
    int growth = 0;
    bool bold = false;
    bool italic = false;
};

/// A glyph on the atlas's first page. `corner` is its lower left corner in pixels from the pen; a blank has no size.
struct Glyph {
    glm::vec2 corner{0};
    glm::vec2 size{0};
    glm::vec4 uv{0};
};

/// A typeface from `fonts/<name>.ttf`. Characters that it lacks come from the standard font.
class Font {
public:
    /// Throws when there is no such font. Fonts last as long as the program.
    static Font& named(std::string_view name);
    /// The font "body", which covers Latin and Chinese.
    static Font& standard();

    /// Raised for every font in use when the room for glyphs ran out and was cleared: glyphs fetched before are void.
    static Event<Font&>& textureRebuilt();
    /// Counts those clearings.
    static int textureGeneration();

    /// A small copy of a sprite among the glyphs, so that a text with pictures needs only one texture.
    static glm::vec4 inlinePicture(const Sprite& sprite);

    explicit Font(std::string name);
    ~Font();

    const std::string& name() const { return name_; }
    /// How far the pen moves, as a multiple of the font size. It is 0 for control and zero-width characters.
    float advance(char32_t code);
    Glyph glyph(const GlyphRequest& request);

private:
    struct Face;

    Font& provider(char32_t code);
    static std::optional<glm::vec4> place(const Picture& picture);

    std::string name_;
    std::unique_ptr<Face> face_;
};

}  // namespace legions
