#pragma once

#include "engine/ui/canvas/image.h"

namespace legions {

/// An image with a two-colour gradient over each of its quads.
class ColorfulImage final : public Image {
public:
    /// 0 runs from left to right and 1 from top to bottom; with any other value there is no gradient.
    int Dir = 0;
    Color From;
    Color To;

    void describe(Fields& f) override;

protected:
    void fillMesh(UiMesh& mesh) override;
};

}  // namespace legions
