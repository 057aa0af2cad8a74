/*
 * Compares the present frame with that of the last accepted touch; refused touches do not lengthen
 * the wait.
 */
#include "core/touch_guard.h"

#include "core/debug_mgr.h"

namespace legions {

bool TouchGuard::accept() {
    const uint32_t frame = DebugMgr::getFrameCounter();
    // With frames_ at 10 and a touch accepted in frame 100, frame 109 is refused and 110 passes.
    if (lastFrame_ && frame - *lastFrame_ < frames_) return false;
    lastFrame_ = frame;
    return true;
}

}  // namespace legions
