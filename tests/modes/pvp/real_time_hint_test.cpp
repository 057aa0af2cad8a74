/*
 * Drives one logged-in journey through the causes that light the PvP hint, switching each on or
 * off through requests or a server push and reading the hint's flag after each step.
 */
#include "modes/pvp/real_time_hint.h"

#include "modes/hints/battle_hint.h"
#include "modes/pvp/pvp_state_new.h"
#include "support/game/journey.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

class RealTimeHintTest : public Journey {
protected:
    bool lit() {
        wait(1.5f);
        return HintMgr::Instance()->GetHintSystem<RealTimeHint>(E_g_function::pvp)->IsHint;
    }
    static PVPStateNew& pvp() { return player().feature<PVPStateNew>(); }
};

TEST_F(RealTimeHintTest, TheDotFollowsTheSalaryThePoolAndAReadyBox) {
    logIn();
    EXPECT_TRUE(BattleHint::mode<RealTimeHint>()) << "a node also stands under the world map's dot";
    EXPECT_TRUE(lit()) << "the salary waits";
    // The salary must go first: left waiting, it would keep the dot lit and hide what the pool
    // does.
    pvp().request_daily_rewards([](const Verdict&, const cs_rewards&) {});
    settle();
    EXPECT_FALSE(lit()) << "nothing to do";
    pvp().Request_ghost_up(0);
    settle();
    EXPECT_TRUE(lit()) << "an empty pool";
    pvp().Request_ghost_up(1);
    settle();
    EXPECT_FALSE(lit());
    // The pool stays filled from the step before, so the five wins alone can light the dot.
    server.player().push<cs_s_push_type::rtspvp_update_win_times>(
        {.times = 5, .reset_timer = server.player().timer(86400)});
    EXPECT_TRUE(lit()) << "a box of five wins";
}

}  // namespace
}  // namespace legions
