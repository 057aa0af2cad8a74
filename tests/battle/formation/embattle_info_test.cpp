#include "battle/formation/launch/embattle_info.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

// A record is made for one battle: once started, nothing makes it startable again.
TEST(EmbattleInfo, AStartIsNeverTakenBack) {
    EmbattleInfo info;
    EXPECT_FALSE(info.isStart());
    info.isStart(false);
    EXPECT_TRUE(info.isStart()) << "whatever the setter is given";
    info.isStart(false);
    EXPECT_TRUE(info.isStart());
}

}  // namespace
}  // namespace legions
