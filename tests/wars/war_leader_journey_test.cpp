// The account that leads the wars, by taps from the town: into a field of the cross-server battle, and through a
// siege's bidding and gathering to its fight.

#include "localserver/world/calendar.h"
#include "support/game/journey.h"
#include "town/world_map/world_map.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/siege_steps.h"

namespace legions {
namespace {

// Drives two war journeys through the UI as the same player, checking what the windows show
// against the client's features and the in-process server's world. Each test sets the server clock
// before logging in, then opens an activity card from the alliance window. The battle test jumps
// to its fight phase with moveOn, while the siege test lets time run through bidding and
// gathering.
class WarLeaderJourney : public Journey {
protected:
    void SetUp() override { startManager(); }

    /// The server's clock at a phase of a war, a while after it began.
    void at(const char* schedule, const char* phase, int after) {
        // The offset is added to the phase's next start, so a negative one lands before it: -60
        // leaves 60 still to run before the phase opens.
        localserver::World& world = server.world();
        world.advanceTo(
            static_cast<uint32_t>(localserver::Calendar::of(world).nextStart(world, schedule, phase) + after));
    }

    void toTheAlliancesActivity(const char* card) {
        tapText("Alliance");
        waitFor("UI_Alliance");
        settle();
        tapText("Activities");
        settle();
        tap(card);
    }

    // For use once logged in: the server jumps first, then the client is brought to the new clock,
    // and the windows settle before the next tap.
    void moveOn(const char* schedule, const char* phase) {
        server.moveTo(schedule, phase);
        followServerClock(server.world());
        settle();
    }

    // The result is dereferenced unchecked, so the player must already belong to an alliance.
    localserver::ServerAlliance& ours() { return *localserver::allianceOf(server.player("veteran_general")); }
};

TEST_F(WarLeaderJourney, TheGeneralLeadsHisAllianceIntoACrossServerFieldAndItsFight) {
    at("alliance battle", "ready", 60);
    logIn("veteran_general");
    EXPECT_TRUE(ours().info.is_registered_battle);
    toTheAlliancesActivity("activity_gab");
    waitFor("UI_GABEntry");
    settle();
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    settle();
    tapText("Iron Pass");
    waitFor("UI_GABPrepare");
    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitUntil([&] { return textOf("UI_GABPrepare/BtnJoinOrLeaveText") == "Leave"; }, "the general in the city");
    // The bots join as world time passes, so the clock must advance before the city's players are
    // counted.
    server.world().advance(30);
    settle();
    const GlobalAllianceBattleCity& iron = *player().feature<GlobalAllianceBattle>().BattleField()->city(1);
    EXPECT_GT(iron.OurPlayers().size(), 5u) << "his alliance's bots follow him";
    // The same city is tapped again after the phase change, so its preparation window has to be
    // gone first.
    closeWindow();
    waitUntilGone("UI_GABPrepare");

    moveOn("alliance battle", "fight");
    tapText("Iron Pass");
    waitFor("UI_GABFighting");
    settle();
    EXPECT_TRUE(showsText(server.player("veteran_general").state.player_info.name));
}

TEST_F(WarLeaderJourney, TheGeneralBidsForACityGathersHisAllianceAndFightsForIt) {
    at("alliance war", "prepare", -60);
    logIn("veteran_general");
    toTheAlliancesActivity("activity_siege_combat");
    waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
    settle();
    tap("infoCell(Clone)#0");
    waitFor("m_CombatButton");
    settle();
    tapText("Bidding");
    waitFor("UI_DeclareWar/Item(Clone)");
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    settle();
    // Read before typing, because the refusal message is compared with this exact text.
    const std::string least = textOf("UI_DeclareWar_AddCapital/MinMoneyLeft");
    type("UI_DeclareWar_AddCapital/Number", "0");
    tap("UI_DeclareWar_AddCapital/=OK");
    waitUntil([&] { return isShown("Canvas_Init/MessageContent") && textOf("Canvas_Init/MessageContent") == least; },
              "nothing added refused in the box's words");
    // A count of zero shows that the client itself turned the bid down.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), 0) << "refused unsent";
    type("UI_DeclareWar_AddCapital/Number", "900");
    tap("UI_DeclareWar_AddCapital/=OK");
    waitForText("Declare War: done");
    // The clock started 60 before the prepare phase, so this wait carries it past the start and
    // gathering can open.
    wait(60);
    waitFor("UI_AllianceWar_Prepare");
    tap("UI_AllianceWar_Prepare/BtnJoinOrLeave");
    waitForText("You joined the city's war.");
    server.world().advance(30);
    settle();
    const AllianceBattleState& siege = player().feature<AllianceBattleState>();
    EXPECT_GT(siege.city(1)->PrepareMembers().size(), 5u) << "his alliance's bots follow him";

    // The wait is taken from the time left on the siege's own timer, plus 2 to land beyond its
    // end.
    wait(static_cast<float>(siege.PrepareTimer()->remain()) + 2);
    waitFor("UI_AllianceWar_Fighting");
    settle();
    EXPECT_TRUE(showsText("Circle 1"));
}

}  // namespace
}  // namespace legions
