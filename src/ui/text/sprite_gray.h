#pragma once

#include "engine/ui/canvas/graphic.h"

namespace legions {

/// Takes the colours out of an image or a text, and gives them back.
struct SpriteGray {
    static void SetGray(Graphic& graphic, bool gray = true) { graphic.setGrey(gray); }
    static void UnsetGray(Graphic& graphic) { graphic.setGrey(false); }
};

}  // namespace legions
