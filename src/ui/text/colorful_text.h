#pragma once

#include "engine/text/label.h"

namespace legions {

/// A label with a two-colour gradient over each glyph or over the whole text. Glyphs coloured by a tag keep their
/// colour. A new colour shows when the glyphs are next rebuilt.
class ColorfulText final : public Label {
public:
    LEGIONS_MEMBER_ENUM(E_Direct, int, single_h, single_v, total_h, total_v);

    E_Direct Direction() const { return direction_; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void setDirection(E_Direct direction) { direction_ = direction; }
    void setStartColor(Color color) { startColor_ = color; }
    void setEndColor(Color color) { endColor_ = color; }

    void describe(Fields& f) override;

protected:
    void paintGlyphs(std::span<UiVertex> vertices) override;

private:
    void paintRange(std::span<UiVertex> vertices, Axis axis, Color atLowest, Color atHighest) const;

    E_Direct direction_ = E_Direct::total_v;
    Color startColor_ = Color::white();
    Color endColor_ = Color::black();
};

}  // namespace legions
