/*
 * Walks the placed characters and adds a quad for each visible glyph or inline picture, going from
 * design units to pixels and back so that glyphs land on whole pixels. Text and layout are matched
 * by index, so the layout must come from the same text.
 */
#include "engine/text/text_mesh.h"

#include <cmath>

#include "engine/text/font.h"
#include "engine/ui/screen.h"

namespace legions {

TextMesher::TextMesher(const StyledText& text, const TextLayout& layout, Font& font, Vec2 origin)
    : text_(text), layout_(layout), font_(font), origin_(origin), pixelsPerUnit_(Screen::scale()) {}

void TextMesher::addGlyphs(UiMesh& mesh, Color color) const {
    // Runs over the layout rather than the text, because a truncated layout has fewer characters.
    for (std::size_t i = 0; i < layout_.characters.size(); ++i) {
        const StyledCharacter& character = text_.characters[i];
        const Vec4 tagged = Vec4(character.color) / 255.F;
        // The label's alpha also applies to tagged colours, so they fade along with the rest: a
        // tag's 0.5 under a label's 0.5 gives 0.25.
        addGlyph(mesh, i, character.hasColor ? Color{tagged.r, tagged.g, tagged.b, tagged.a * color.a} : color, 0, {});
    }
}

void TextMesher::addSilhouettes(UiMesh& mesh, Color color, float growth, Vec2 shift) const {
    for (std::size_t i = 0; i < layout_.characters.size(); ++i) addGlyph(mesh, i, color, growth, shift);
}

void TextMesher::addGlyph(UiMesh& mesh, std::size_t index, Color color, float growth, Vec2 shift) const {
    const StyledCharacter& character = text_.characters[index];
    const PlacedCharacter& placed = layout_.characters[index];
    if (character.sprite >= 0) return;
    const Glyph glyph = font_.glyph({.code = character.code,
                                     .pixelSize = static_cast<int>(std::lround(placed.size * pixelsPerUnit_)),
                                     .growth = static_cast<int>(std::lround(growth * pixelsPerUnit_ * 4)),
                                     .bold = placed.bold,
                                     .italic = placed.italic});
    if (glyph.size.x == 0) return;
    // The shift is rounded on its own, so every glyph of a shadow is moved by the same number of
    // pixels.
    const Vec2 pen =
        glm::floor((origin_ + placed.position) * pixelsPerUnit_ + 0.5F) + glm::round(shift * pixelsPerUnit_);
    const Vec2 corner = (pen + glyph.corner) / pixelsPerUnit_;
    const Vec2 size = glyph.size / pixelsPerUnit_;
    mesh.addQuad({corner.x, corner.y, size.x, size.y}, glyph.uv, color);
}

void TextMesher::addPictures(UiMesh& mesh, float alpha) const {
    for (std::size_t i = 0; i < layout_.characters.size(); ++i) {
        const int sprite = text_.characters[i].sprite;
        if (sprite < 0) continue;
        const PlacedCharacter& placed = layout_.characters[i];
        // The baseline lies 1.2 - 0.94 = 0.26 of the size above the line's bottom, so the picture
        // starts that far below it.
        const Vec2 corner = origin_ + placed.position - Vec2(0, placed.size * (lineHeightPerSize - ascentPerSize));
        mesh.addQuad({corner.x, corner.y, placed.advance, placed.size * lineHeightPerSize},
                     Font::inlinePicture(*text_.sprites[static_cast<std::size_t>(sprite)]), {1, 1, 1, alpha});
    }
}

}  // namespace legions
