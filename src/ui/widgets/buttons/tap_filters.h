#pragma once

#include "engine/input/hit_test.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {

class Sprite;

/// Takes every tap on its node while it is shown.
class UICanvasRaycastFilter final : public Component, public HitFilter {
public:
    /// The rectangle opens no hole.
    void show(Vec2 center = {0, 0}, Vec2 size = {0, 0});
    void hide();

    bool acceptsHit(Vec2) override { return true; }

protected:
    void onCreate() override;
};

/// While it is enabled, taps pass through its node.
class UI_GraphicIgnoreRaycast final : public Component, public HitFilter {
public:
    bool acceptsHit(Vec2) override { return false; }
};

/// A tap target in the shape of a picture that is stretched over its rectangle.
class IrregularEvent final : public Graphic, public HitFilter {
public:
    /// The opacity from which a point counts as inside.
    float alphaHitTestMinimumThreshold = 0.5f;
    /// The shape: the texture when there is one, else the sprite.
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;

    bool acceptsHit(Vec2 screenPoint) override;

    void describe(Fields& f) override;
};

/// Lets taps through where the picture of its node, an `Image` or a `TextureImage`, is nearly transparent: a city on a
/// map takes taps only on its land.
class AlphaTouchImage final : public Component, public HitFilter {
public:
    /// The opacity from which a point counts as inside.
    float alphaHitTestMinimumThreshold = 0.5f;

    bool acceptsHit(Vec2 screenPoint) override;

    void describe(Fields& f) override;
};

}  // namespace legions
