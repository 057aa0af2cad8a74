#include <gtest/gtest.h>

#include "tools/content/steps/activity_banners_step.h"

namespace legions {
namespace {

// A banner is the same for every player: the sentences that its page fills with the player's own numbers stay out.
TEST(ActivityBanner, LeavesOutTheSentencesThatHoldAPlaceholder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Smash a pig for its prize; each draw costs diamonds.",
         "Smash a pig for its prize; each draw costs diamonds."},
        {"Tiers of top-up, round after round. Rounds done: {0}.", "Tiers of top-up, round after round."},
        {"Diamonds spent earn exchange points. The top {0} are rewarded. Each diamond earns {1} point. Spend well.",
         "Diamonds spent earn exchange points. Spend well."},
    };
    for (const auto& [desc, line] : cases) EXPECT_EQ(bannerLine(desc), line) << desc;
    EXPECT_THROW(bannerLine("The top {0} are rewarded when the event ends."), std::exception) << "nothing is left";
}

}  // namespace
}  // namespace legions
