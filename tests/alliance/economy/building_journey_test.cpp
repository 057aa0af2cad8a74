/*
 * Checks the buildings tab of the alliance window for a president, who can raise a building while
 * the funds last, and for a plain member, who cannot. The tests log in, open the tab and compare
 * what it shows with the client's buildings. Rank, funds and levels are changed on the running
 * server or pushed to the client, with a settle before the result is read.
 */
#include "alliance/economy/alliance_buildings.h"
#include "alliance/state/alliance_home.h"
#include "localserver/features/alliance/alliance.h"
#include "support/game/journey.h"

namespace legions {
namespace {

/// From the town to the alliance window's buildings tab.
class BuildingJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    void openBuildings() {
        tapText("Alliance");
        waitFor("UI_Alliance");
        tapText("Buildings");
        waitFor("building_juyitang");
        settle();
    }

    // The server's side of the alliance. The result is dereferenced unchecked, which rests on
    // SetUp() having put the player in one.
    localserver::ServerAlliance& served() { return *localserver::allianceOf(server.player()); }
    static AllianceBuildings& buildings() { return legions::allianceOf(player())->part<AllianceBuildings>(); }
};

TEST_F(BuildingJourney, AnOfficerRaisesTheHallAndTooFewFundsAreTold) {
    logIn();
    openBuildings();
    EXPECT_TRUE(isShown("UI_Alliance/m_ScrollBar")) << "six buildings, four in sight: the rest are scrolled to";
    tap("building_juyitang/m_UpBtn");
    waitForText("The building has risen a level.");
    // Read from the client's own state, so the answer must have been applied there and not only
    // announced.
    EXPECT_EQ(buildings().findBuilding(E_g_alliance_building_type::juyitang)->level(), 2);
    waitForText("Level 2");
    EXPECT_TRUE(isShown("building_juyitang/m_Icon/upgrade_effect")) << "the raised building's effect plays over it";
    EXPECT_FALSE(isShown("building_junying/m_Icon/upgrade_effect"));
    wait(1.5f);
    EXPECT_FALSE(isShown("building_juyitang/m_Icon/upgrade_effect")) << "and goes once it has played";

    // Too little for another raise. The push must arrive before the tap, as the client judges by
    // the funds it knows.
    served().info.funds = 10;
    localserver::pushAllianceInfo(server.world(), served());
    settle();
    tap("building_junying/m_UpBtn");
    waitForText("The alliance has too few funds for that.");
    // The one request is the hall's raise: the second tap is refused on the client and never sent.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_building_upgrade), 1);
}

TEST_F(BuildingJourney, AMemberSeesNoUpgradeAndATopBuildingSaysSo) {
    logIn();
    // The login has already delivered the president's rank, so the demotion has to be pushed as
    // well.
    served().membership(server.player().id())->rank = static_cast<uint8_t>(E_g_alliance_rank::member);
    localserver::pushMemberUpdate(server.world(), served(), server.player().id());
    // Sent straight to the client as a building and its level; the server's own alliance is not
    // changed by it.
    server.player().push<cs_s_push_type::alliance_building_update>(
        {static_cast<uint8_t>(E_g_alliance_building_type::jinku), 5});
    settle();
    openBuildings();
    EXPECT_FALSE(isShown("building_juyitang/m_UpBtn"));
    EXPECT_TRUE(isShown("building_jinku/m_TopText")) << "a top building keeps its cell";
}

}  // namespace
}  // namespace legions
