#include "engine/input/pointer_events.h"
#include "engine/object/component.h"

namespace legions {
namespace {

/// A draggable panel that developers put into a scene. It takes its whole tree away before the first frame, so that
/// one left behind never reaches a player.
class GM final : public Component, public DragHandler {
    void onStart() override {
        Node* top = &node();
        while (top->parent()) top = top->parent();
        top->destroy();
    }

    void onDrag(const PointerEvent& event) override { node().setPosition({event.position, 0}); }
};

LEGIONS_COMPONENT(GM);

}  // namespace
}  // namespace legions
