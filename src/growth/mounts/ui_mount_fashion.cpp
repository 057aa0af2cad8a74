// The drag that turns the mount in the mount window's preview.
#include <cmath>

#include "engine/input/pointer_events.h"
#include "engine/math/vectors.h"
#include "ui/previews/creature_previews.h"

namespace legions {
namespace {

/// Each drag turns the mount about its upright axis by as many degrees as the pointer moved sideways: to the right it
/// turns one way, to the left back.
class UI_MountFashion final : public Component, public DragHandler {
public:
    void onDrag(const PointerEvent& event) override {
        const Ref<Node>& mount = MountModelRenderTexture::inst().currentMountTransform;
        if (!mount) return;
        const float degrees = std::abs(event.delta.x);
        const float aboutUp = event.delta.x > 0 ? -degrees : degrees;
        mount->setLocalRotation(fromEuler({0, aboutUp, 0}) * mount->localRotation());
    }
};
LEGIONS_COMPONENT(UI_MountFashion);

}  // namespace
}  // namespace legions
