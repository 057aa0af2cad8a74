#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/canvas/ui_mesh.h"

namespace legions {

/// Turns a laid-out text into quads, with glyphs made for the screen's resolution and put on its whole pixels.
class TextMesher {
public:
    /// `origin` is the upper left corner of the text's box.
    TextMesher(const StyledText& text, const TextLayout& layout, Font& font, Vec2 origin);

    /// In `color`, where no tag gives another.
    void addGlyphs(UiMesh& mesh, Color color) const;
    /// All in one colour, grown on every side and moved: an outline or a shadow.
    void addSilhouettes(UiMesh& mesh, Color color, float growth, Vec2 shift) const;
    void addPictures(UiMesh& mesh, float alpha) const;

private:
    void addGlyph(UiMesh& mesh, std::size_t index, Color color, float growth, Vec2 shift) const;

    const StyledText& text_;
    const TextLayout& layout_;
    Font& font_;
    Vec2 origin_;
    float pixelsPerUnit_;
};

}  // namespace legions
