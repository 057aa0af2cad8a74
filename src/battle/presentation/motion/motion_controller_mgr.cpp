/*
 * Keeps motions in pooled slots and advances them together, so that others hold only an id.
 */
#include "battle/presentation/motion/motion_controller_mgr.h"

#include "base/log.h"

namespace legions {

int MotionControllerMgr::allocMC(const Motion& motion) {
    const int id = mcBuffer_.allocate();
    mcBuffer_[id].motion = motion;
    return id;
}

int MotionControllerMgr::create1(Vec3 src, Vec3 dest, float speed, float gravity, bool isUpdateDir) {
    return allocMC(Motion::parabola(src, dest, speed, gravity, isUpdateDir));
}

int MotionControllerMgr::create2(Vec3 src, Vec3 dest, float speed, float gravity) {
    // Half the speed is braked away: a flight at 8 ends its slide at 4.
    return allocMC(Motion::parabolaAndSlide(src, dest, speed, gravity, 0.5f));
}

int MotionControllerMgr::create3(Vec3 src, Vec3 dir, float initSpeed, float duration) {
    return allocMC(Motion::run(src, dir, initSpeed, duration));
}

void MotionControllerMgr::destroy(int id) {
    if (!mcBuffer_.free(id)) logError("motion slot not in use");
}

void MotionControllerMgr::update(float deltaTime, bool isPause) {
    for (MC& mc : mcBuffer_.slots()) {
        // Unused slots stay in the buffer and must be passed over. During a pause only motions
        // marked to ignore it go on.
        if (mc.used && (!isPause || mc.ignorePause)) mc.motion.update(deltaTime);
    }
}

}  // namespace legions
