/*
 * Checks that a launch holds one mode's record at a time, and that only the very object that put
 * it in can read it back.
 */
#include <gtest/gtest.h>

#include "battle/formation/launch/embattle_info.h"

namespace legions {
namespace {

struct Challenge {
    uint32_t rival = 0;
};

const ModeData<Challenge> challenges;
// Has the same type as the first, so only the identity of the object can tell the two apart.
const ModeData<Challenge> otherChallenges;
const ModeData<int> numbers;

TEST(ModeData, ReadsBackOnlyTheRecordThatItPutIn) {
    EmbattleInfo info;
    EXPECT_EQ(challenges.in(info), nullptr) << "a launch without a record";
    challenges.put(info, {.rival = 7});
    ASSERT_NE(challenges.in(info), nullptr);
    EXPECT_EQ(challenges.in(info)->rival, 7U);
    EXPECT_EQ(otherChallenges.in(info), nullptr) << "another mode of the same record type";
    EXPECT_EQ(numbers.in(info), nullptr) << "another mode's type";

    // The pointer leads to the stored record itself, so the change stays.
    challenges.in(info)->rival = 9;
    EXPECT_EQ(challenges.in(info)->rival, 9U) << "a mode keeps what the battle's answers tell in its record";
    numbers.put(info, 3);
    EXPECT_EQ(challenges.in(info), nullptr) << "a new record replaces the old";
    EXPECT_EQ(*numbers.in(info), 3);
}

}  // namespace
}  // namespace legions
