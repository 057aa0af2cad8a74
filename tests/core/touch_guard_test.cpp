#include "core/touch_guard.h"

#include <gtest/gtest.h>

#include "core/debug_mgr.h"
#include "core/game_mgr.h"
#include "support/session/client_rig.h"

namespace legions {
namespace {

class TouchGuards : public testing::Test, public ClientRig {};

TEST_F(TouchGuards, HearTheFirstTouchAtOnceAndNoneForTheFramesAfterAHeardOne) {
    GameMgr::createInstance();
    TouchGuard guard(10);
    // Within the first frames of the program, which a guard counted from frame 0 took for a touch just heard.
    EXPECT_LT(DebugMgr::getFrameCounter(), 10u);
    EXPECT_TRUE(guard.accept());
    EXPECT_FALSE(guard.accept());
    const uint32_t heard = DebugMgr::getFrameCounter();
    runFrames(9);
    EXPECT_EQ(DebugMgr::getFrameCounter() - heard, 9u);
    EXPECT_FALSE(guard.accept());
    runFrames(1);
    EXPECT_TRUE(guard.accept());
    runFrames(5);
    EXPECT_FALSE(guard.accept());
}

}  // namespace
}  // namespace legions
