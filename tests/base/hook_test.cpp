/*
 * Checks that a hook can be called unfilled, counting such calls and giving a default answer, and
 * that the listing sorts unfilled hooks by who fills them.
 */
#include "base/events/hook.h"

#include <gmock/gmock.h>

namespace legions {
namespace {

LEGIONS_HOOK(openSample, void(int));
LEGIONS_HOOK(sampleAnswer, int());
LEGIONS_PLATFORM_HOOK(samplePlatformCall, void());

TEST(Hook, CountsTheCallsThatFoundItUnfilled) {
    // The hooks outlive a single test, so the count is compared with its earlier value, not with
    // zero.
    const unsigned before = openSample.unfilledCalls();
    openSample(1);
    EXPECT_EQ(openSample.unfilledCalls(), before + 1);
    EXPECT_FALSE(openSample.filled());
    {
        int heard = 0;
        // The filling lasts as long as this object; the end of the block empties the hook again.
        const auto filling = openSample.fill([&](int value) { heard = value; });
        EXPECT_TRUE(openSample.filled());
        openSample(2);
        EXPECT_EQ(heard, 2);
        EXPECT_EQ(openSample.unfilledCalls(), before + 1);
    }
    EXPECT_FALSE(openSample.filled());
    EXPECT_EQ(sampleAnswer(), 0) << "the default answer";
    EXPECT_TRUE(openSample.acts());
    EXPECT_FALSE(sampleAnswer.acts());
}

TEST(Hook, TheListingNamesEachUnfilledHookUnderItsFiller) {
    using testing::HasSubstr;
    using testing::Not;
    const auto answered = sampleAnswer.fill([] { return 3; });
    const std::string listing = HookListing::unfilled();
    // This heading splits the listing: ordinary hooks stand before it, platform hooks after.
    const size_t platform = listing.find("only a platform fills");
    ASSERT_NE(platform, std::string::npos);
    EXPECT_THAT(listing.substr(0, platform), HasSubstr("hook_test.cpp: openSample"));
    EXPECT_THAT(listing.substr(platform), HasSubstr("hook_test.cpp: samplePlatformCall"));
    EXPECT_THAT(listing, Not(HasSubstr("sampleAnswer")));
}

}  // namespace
}  // namespace legions
