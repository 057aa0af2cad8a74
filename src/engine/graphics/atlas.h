#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/texture.h"

namespace legions {

/// A part of a texture. `uv` holds the left, bottom, right and top texture coordinates.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};
};

/// Gathers small pictures on large textures. Glyphs, plain white and the sprites share the first page, so that a
/// whole window takes few draw calls.
namespace atlas {

/// Places a picture for good. One that is too large to share a page gets a texture of its own.
TextureRegion addSprite(const Picture& picture);

/// Places a glyph, whose picture has a transparent margin. None when the room for glyphs is used up.
std::optional<glm::vec4> addGlyph(const Picture& picture);
/// Frees the room of all glyphs.
void clearGlyphs();

/// The page with the glyphs and the white spot.
const std::shared_ptr<Texture>& firstPage();
/// The texture coordinate on the first page for drawing in a plain colour.
glm::vec2 whiteSpot();

}  // namespace atlas
}  // namespace legions
