/*
 * Claims the tiers of the loop top-up, a whole group at once and one tier alone, and counts the
 * requests to show that a tap with nothing to claim sends none. The payment state is set on the
 * server before the login.
 */
#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/activity_journey.h"
#include "support/game/switched_off.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The loop pay, run for three days, 11 paid toward its first group; the events' window open at its page.
class CyclePayJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(Type::cycle_pay);
        server.player().state.activity_loop_accumulate_pay = {
            .ts = server.world().now() + 1, .pay_number = 11, .residue_number = 11, .group_id = 1};
        server.player().state.activity_loop_accumulate_pay_reward = {};
        logInAtTheEvents();
    }
};

TEST_F(CyclePayJourney, ClaimingAllOfAGroupBringsTheNextWithWhatWasPaidBeyondIt) {
    EXPECT_TRUE(isShown("tier_3"));
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap("AkeyGet");
    dismissLoot();
    // The two amounts are the diamonds of the group's tiers, and a single request brings both.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 50 + 120);
    EXPECT_FALSE(isShown("tier_1")) << "the first group is done";
    EXPECT_TRUE(isShown("tier_4"));
    // The 11 paid fill the first group up to its top of 10, and the 1 left over is carried into
    // the next.
    EXPECT_EQ(textOf("tier_4/PayNumber"), "1") << "one paid beyond the first group's top";
    EXPECT_EQ(textOf("Desc"), "Tiers of top-up, round after round. Rounds done: 1.");

    tap("AkeyGet");
    waitForText("Nothing in this round can be claimed yet.");
    // Still the one request of the first claim: the second tap is answered on the client.
    EXPECT_EQ(server.requestCount(cs_request_type::activity_loop_accumulate_pay_get_all_rewards), 1);
}

TEST_F(CyclePayJourney, ATierIsClaimedAloneAndNotTwice) {
    tap("tier_2/Btn");
    dismissLoot();
    EXPECT_EQ(textOf("tier_2/BtnDesc"), "Claimed");
    tapSwitchedOff(*this, "tier_2/Btn");
    EXPECT_EQ(server.requestCount(cs_request_type::activity_loop_accumulate_pay_get_rewards), 1);
}

}  // namespace
}  // namespace legions
