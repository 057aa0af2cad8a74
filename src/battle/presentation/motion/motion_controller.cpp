/*
 * Lets an owner drive a single motion by game time, with a parabola that can follow a cluster.
 */
#include "battle/presentation/motion/motion_controller.h"

#include "engine/runtime/time.h"
#include "simulation/view/legion_listeners.h"

namespace legions {

MotionController::MotionController(Vec3 src, Vec3 dest, float speed, float gravity, bool isUpdateDir)
    : Motion(parabola(src, dest, speed, gravity, isUpdateDir)) {
    // The parabola would otherwise leave a fixed direction pointing straight up.
    if (!isUpdateDir) setDir(Vec3(0));
}

MotionController::MotionController(Vec3 src, Vec3 dest, float speed, float gravity)
    : Motion(parabolaAndSlide(src, dest, speed, gravity, 1)) {}

void MotionController::initialize(Vec3 src, Vec3 dir, float initSpeed, float duration) {
    if (duration != 0 && dir != Vec3(0)) Motion::operator=(run(src, dir, initSpeed, duration));
}

void MotionController::update() {
    const auto target = targetCluster.lock();
    // Aiming comes before the step, so the flight uses this frame's position. Once the cluster is
    // gone or destroyed, the last aim stands.
    if (type() == Type::Parabola && !isReached() && target && !target->isDestroy()) aimAt(target->pos3D());
    Motion::update(Time::delta());
}

}  // namespace legions
