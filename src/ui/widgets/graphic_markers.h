#pragma once

#include "engine/object/component.h"

namespace legions {

/// A canvas or camera with this stays visible when the window manager hides all the others.
class UI_IgnoreHideCanvasAndCamera final : public Component {};

/// A graphic with this keeps its colour when its tree is tinted; those under it do not.
class UI_IgnoreGraphicColor final : public Component {};

/// Lets the image on its node be drawn whole inside a clipped area.
class UIGraphicMaskable final : public Component {
    void onCreate() override;
};

}  // namespace legions
