/*
 * Makes sure, whenever a relay is enabled, that its node can be hit, since pointer events are all
 * it has to pass on.
 */
#include "engine/ui/controls/pointer_relays.h"

#include "engine/ui/canvas/graphic.h"

namespace legions {

void PressRelay::onEnable() {
    TapArea::ensure(node());
}

void DragRelay::onEnable() {
    TapArea::ensure(node());
}

void PressRelay::describe(Fields& f) {
    f.needs<UiRect>();
}

void DragRelay::describe(Fields& f) {
    f.needs<UiRect>();
}

LEGIONS_COMPONENT(PressRelay);
LEGIONS_COMPONENT(DragRelay);

}  // namespace legions
