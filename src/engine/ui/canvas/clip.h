#pragma once

#include "engine/object/component.h"

namespace legions {

/// Cuts the graphics at and under its node to the node's rectangle, for drawing and for taps.
class Clip : public Component {
public:
    void describe(Fields& f) override;
};

/// A clip that also fades the graphics under its node by the opacity of the picture on its own node.
class SoftMask final : public Clip {
public:
    /// Whether the picture itself is drawn.
    bool showsPicture() const { return showsPicture_; }

    void describe(Fields& f) override;

private:
    bool showsPicture_ = false;
};

}  // namespace legions
