/*
 * Checks when the overlord's hint lights: during the betting hours of a round that takes bets,
 * while the player has no live bet there. Each test moves the server to a phase, logs in, and
 * reads the hint through lit().
 */
#include "modes/bracket/overlord_hint.h"

#include "localserver/world/world.h"
#include "modes/hints/battle_hint.h"
#include "support/game/journey.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

class OverlordHintTest : public Journey {
protected:
    bool lit() {
        // Gives the hint time to take in the latest change before it is read.
        wait(1.5f);
        return HintMgr::Instance()->GetHintSystem<OverlordHint>(E_g_function::overlord)->IsHint;
    }

    void pushBet(uint8_t circle, uint32_t dur) {
        server.player().push<cs_s_push_type::rich_update_bet>(
            {.bet_player_id = 7, .circle = circle, .timer = {.ts = server.world().now(), .dur = dur}});
        settle();
    }
};

TEST_F(OverlordHintTest, ItCallsForABetInTheHoursOfALaterRoundUntilOneIsPlaced) {
    server.moveTo("bracket", "round 2 bets");
    logIn();
    EXPECT_TRUE(BattleHint::mode<OverlordHint>()) << "a node also stands under the world map's dot";
    EXPECT_TRUE(lit()) << "no bet in the round";
    pushBet(2, 600);
    EXPECT_FALSE(lit()) << "the round's bet runs";
    // One second past the bet's 600, so that it has surely expired.
    wait(601);
    EXPECT_TRUE(lit()) << "its bet has run out";
}

TEST_F(OverlordHintTest, ThePreliminariesAndTheHoursOutsideTheBetsStayDark) {
    server.moveTo("bracket", "round 1 bets");
    logIn();
    EXPECT_FALSE(lit()) << "the preliminaries take no bets";
    server.moveTo("bracket", "round 2 close");
    // The new login brings the client the server's moved clock.
    reconnect();
    EXPECT_FALSE(lit()) << "the quarter-finals' hours are over";
}

}  // namespace
}  // namespace legions
