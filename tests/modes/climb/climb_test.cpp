/*
 * Plays the tower through its real screens, from the launch and the formation to the battle and
 * back to town. The requests that reached the server show whether a battle was started and how it
 * ended.
 */
#include "battle/runtime/battle_mgr.h"
#include "modes/climb/climb_launch.h"
#include "modes/climb/climb_state.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "town/room/room.h"

namespace legions {
namespace {

using namespace formationSteps;

class ClimbJourney : public Journey {
protected:
    static ClimbState& climb() { return player().feature<ClimbState>(); }

    BattleField& fightTheFloor() {
        // The order is fixed: the launch brings up the formation, only there can the battle be
        // started, and the field exists once it has been entered.
        launchClimb(climb());
        waitForFormation(*this);
        startBattle(*this);
        return enterTheBattle(*this);
    }

    void backInTown() {
        // Both conditions are needed, as the room must be there and the battle must be gone before
        // the rewards are compared.
        waitUntil([] { return Room::inst() && !BattleMgr::inst(); }, "the town");
        settle();
    }
};

TEST_F(ClimbJourney, AFloorWonLiftsTheTowerAndPaysItsRewards) {
    server.player().state.climb_num = 0;
    logIn();
    const uint32_t coins = player().getResourceValue(E_g_res_type::climb_coin);
    BattleField& field = fightTheFloor();
    ASSERT_EQ(server.requests<cs_request_type::climb_battle_start>().size(), 1u);
    tap("m_Auto");
    awaitTheResult(*this, field);
    const auto reports = server.requests<cs_request_type::climb_battle_result>();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports.front().type, cs_battle_result_type::off_win) << "the first floor is an easy one";
    tap("m_CotinueBtn");
    backInTown();
    EXPECT_EQ(climb().climb_n(), 1);
    EXPECT_EQ(climb().climbN(), 2);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::climb_coin), coins + 10);
}

TEST_F(ClimbJourney, TheTopFloorTurnsTheStartAwayWithItsMessageAndLeavesTheBattle) {
    // One floor short of the top, so the formation still opens. The last floor is then passed
    // while the player stands in it.
    server.player().state.climb_num = 9;
    logIn();
    launchClimb(climb());
    waitForFormation(*this);
    server.player().state.climb_num = 10;
    // The server's record was changed the line before; this push tells the client, whose own check
    // must then turn the start away without a request.
    server.player().push<cs_s_push_type::climb_update>({10});
    settle();
    startBattle(*this);
    waitForText("You have reached the top of the tower.");
    EXPECT_TRUE(server.requests<cs_request_type::climb_battle_start>().empty());
    tapText("OK");
    expectTheBattleLeft(*this);
}

}  // namespace
}  // namespace legions
