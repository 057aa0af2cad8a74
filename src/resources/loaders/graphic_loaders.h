#pragma once

#include "engine/math/color.h"
#include "resources/loaders/resource_loader.h"

namespace legions {

class Graphic;

LEGIONS_ENUM(GraphicLoadDoneAnim, int32_t, None, TweenColor);

/// Hides the graphic of its node while a new picture is on its way, and fades it in when that has come.
class GraphicLoader : public ResourceLoader {
public:
    void describe(Fields& f) override;
    Graphic& GraphicComp() const;
    /// The colour at which the fade of a picture that has come ends.
    void setColorTo(Color color) { colorTo_ = color; }

protected:
    /// Puts the picture, or none, into the graphic.
    virtual void show(const std::shared_ptr<void>& picture) = 0;

    void LoadDone(const std::shared_ptr<void>& result) final;
    void ResetState() final;

private:
    void PlayLoadDoneAnim();

    GraphicLoadDoneAnim loadAnim_ = GraphicLoadDoneAnim::TweenColor;
    Color colorFrom_{1, 1, 1, 0};
    Color colorTo_;
    float animDur_ = 0.15f;
};

/// For an `Image`.
class SpriteLoader final : public GraphicLoader {
public:
    void describe(Fields& f) override;

private:
    AssetType ResourceType() const override;
    void show(const std::shared_ptr<void>& picture) override;
};

/// For a `TextureImage`.
class TextureLoader final : public GraphicLoader {
public:
    void describe(Fields& f) override;

private:
    AssetType ResourceType() const override;
    void show(const std::shared_ptr<void>& picture) override;
};

}  // namespace legions
