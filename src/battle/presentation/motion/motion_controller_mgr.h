#pragma once

#include "battle/presentation/motion/motion.h"
#include "crowd/slot_pool.h"

namespace legions {

/// The motions of one battle, addressed by id. Whoever creates one destroys it; until then it stays at its end.
class MotionControllerMgr {
public:
    static constexpr int MCBufInitSize = 128;
    static constexpr int MCBufIncSize = 64;

    /// A parabola.
    int create1(Vec3 src, Vec3 dest, float speed, float gravity, bool isUpdateDir);
    /// A parabola, and then a slide that ends at half the speed.
    int create2(Vec3 src, Vec3 dest, float speed, float gravity);
    /// A straight run.
    int create3(Vec3 src, Vec3 dir, float initSpeed, float duration);
    void destroy(int id);

    Vec3 getPos(int id) const { return motion(id).pos(); }
    Vec3 getDir(int id) const { return motion(id).dir(); }
    Vec3 getDest(int id) const { return motion(id).dest(); }
    float getDuration(int id) const { return motion(id).duration(); }
    bool isReached(int id) const { return motion(id).isReached(); }
    bool isReached_parabola(int id) const { return motion(id).isReached_parabola(); }
    bool getIgnorePause(int id) const { return mcBuffer_[id].ignorePause; }
    void setIgnorePause(int id, bool ignorePause) { mcBuffer_[id].ignorePause = ignorePause; }
    int usedCount() const { return mcBuffer_.usedCount(); }

    void update(float deltaTime, bool isPause);

private:
    struct MC {
        bool used = false;
        bool ignorePause = false;
        Motion motion;
    };

    const Motion& motion(int id) const { return mcBuffer_[id].motion; }
    int allocMC(const Motion& motion);

    SlotPool<MC> mcBuffer_{MCBufInitSize, MCBufIncSize};
};

}  // namespace legions
