#pragma once

#include "engine/ui/canvas/image.h"

namespace legions {

/// A frame over a large picture, anchored at its lower left corner; smaller pictures show what the frame covers.
class TextureCutFrame final : public Component {
public:
    /// The last cut, in fractions of the full picture.
    Rect uvRect{};

    /// Moves the frame to the corner of a cut.
    void SetPos(const Rect& cut);
    void SetTexture(const std::shared_ptr<Texture>& texture);
    void describe(Fields& f) override;

private:
    void update() override;

    Ref<TextureImage> rawCard_;
    std::vector<Ref<TextureImage>> showingCards_;
};

/// The same for authoring: the frame is another node, and may leave the picture.
class TextureCutTool final : public Component {
public:
    void SetPos(const Rect& cut);
    void describe(Fields& f) override;

private:
    void update() override;

    Ref<TextureImage> bigCard_;
    Ref<UiRect> cutRect_;
    Ref<TextureImage> showingCard_;
};

}  // namespace legions
