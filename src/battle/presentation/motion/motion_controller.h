#pragma once

#include <memory>

#include "battle/presentation/motion/motion.h"

namespace legions {

class ILegionCluster;

/// A motion outside the pool, which its owner advances. Its slide ends at rest, and its parabola can home in.
class MotionController : public Motion {
public:
    MotionController() = default;
    MotionController(Vec3 src, Vec3 dest, float speed, float gravity, bool isUpdateDir);
    MotionController(Vec3 src, Vec3 dest, float speed, float gravity);

    /// Starts a straight run, unless it has no duration or no direction.
    void initialize(Vec3 src, Vec3 dir, float initSpeed, float duration);
    /// By this frame's game time.
    void update();

    /// A parabola ends wherever this cluster is, for as long as the cluster lasts.
    std::weak_ptr<ILegionCluster> targetCluster;
};

}  // namespace legions
