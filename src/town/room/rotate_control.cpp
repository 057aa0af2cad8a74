/*
 * Turns its node a little on each update, counted from the angles it had at creation, and restores
 * those when disabled.
 */
#include "engine/object/component.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

/// Spins a decoration, by degrees a second about each axis.
class RotateControl final : public Component {
public:
    void describe(Fields& f) override { f.field("speed", speed_); }

private:
    void onCreate() override { startRotation_ = node().localEuler(); }

    void update() override {
        // glm::mod rounds down, so backward spins wrap too: 5 - 10 gives 355.
        turned_ = glm::mod(turned_ + speed_ * Time::delta(), 360.0f);
        node().setLocalEuler(startRotation_ + turned_);
    }

    void onDisable() override {
        turned_ = Vec3(0);
        node().setLocalEuler(startRotation_);
    }

    Vec3 speed_{0};
    Vec3 startRotation_{0};
    Vec3 turned_{0};
};
LEGIONS_COMPONENT(RotateControl);

}  // namespace
}  // namespace legions
