/*
 * Both clips need a UiRect for their box; SoftMask calls the base describe() to keep that need.
 */
#include "engine/ui/canvas/clip.h"

#include "engine/ui/layout/ui_rect.h"

namespace legions {

void Clip::describe(Fields& f) {
    f.needs<UiRect>();
}

void SoftMask::describe(Fields& f) {
    Clip::describe(f);
    f.field("showsPicture", showsPicture_);
}

LEGIONS_COMPONENT(Clip);
LEGIONS_COMPONENT(SoftMask);

}  // namespace legions
