#pragma once

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"

namespace legions {

class Sprite;

/// Shows a sprite, or a plain colour while it has none. A sprite with a border is nine-sliced.
class Image : public Graphic, public LayoutSource {
public:
    /// Where the shown part starts when `fillAmount` is below 1. The turning ones start at the top.
    LEGIONS_MEMBER_ENUM(Fill, int, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    float fillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1].
    void setFillAmount(float amount);
    void setFill(Fill fill);
    /// Fits the sprite into the rectangle without distorting it.
    void setKeepsAspect(bool keeps);
    /// Fills the rectangle with the sprite without distorting it, cutting off what lies beyond: a scene behind a
    /// panel of another shape.
    void setCovers(bool covers);
    /// Whether the sprite is drawn in its own shape, fitted or covering, rather than stretched to the rectangle's.
    bool keepsShape() const { return keepsAspect_ || covers_; }
    /// Gives the rectangle the size of the sprite.
    void setNativeSize();

    Texture* mainTexture() const override;
    Vec4 mainUv() const override;
    std::optional<float> preferredLength(Axis axis) override;

    void describe(Fields& f) override;

protected:
    void fillMesh(UiMesh& mesh) override;

private:
    Rect drawnArea() const;
    /// The part of the drawn area that is shown: the filled part, within the rectangle.
    Rect shownPart(const Rect& area) const;
    Rect filledPart(Rect area) const;
    void addSlices(UiMesh& mesh, const Rect& area, const Rect& shown) const;
    void addSector(UiMesh& mesh, const Rect& area) const;

    std::shared_ptr<Sprite> sprite_;
    Fill fill_ = Fill::Left;
    float fillAmount_ = 1;
    bool keepsAspect_ = false;
    bool covers_ = false;
};

/// Shows part of a texture, or a plain colour while it has none.
class TextureImage : public Graphic, public LayoutSource {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& uvRect);
    /// Fills the rectangle with the middle of the part without distorting it, as a portrait cut to a card of another
    /// shape or a scene behind a wider screen.
    void setCovers(bool covers);
    bool covers() const { return covers_; }
    /// The part of the texture that is drawn: the whole of `uvRect`, or its middle when it covers the rectangle.
    Rect shownUv() const;
    /// Gives the rectangle the size of the shown part.
    void setNativeSize();

    Texture* mainTexture() const override { return texture_.get(); }
    Vec4 mainUv() const override;
    std::optional<float> preferredLength(Axis axis) override;

    void describe(Fields& f) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
    bool covers_ = false;
};

}  // namespace legions
