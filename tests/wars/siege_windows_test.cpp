#include "localserver/world/calendar.h"
#include "player/functions/func_util.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "wars/siege_steps.h"

namespace legions {
namespace {

using Phase = cs_alliance_battle_city_status;
constexpr uint8_t kWestguard = 1;

/// Through the siege's windows by taps, from the world map of the cities.
class SiegeWindowsJourney : public SiegeWarJourney {
protected:
    /// The bidding ends while the windows are open, in the frames' own time, for their timers to run out.
    static constexpr uint32_t kBidTimeLeft = 40;

    void SetUp() override {
        SiegeWarJourney::SetUp();
        localserver::World& world = server.world();
        world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance war", "prepare") - kBidTimeLeft);
    }

    void waitForTheBiddingsEnd() {
        wait(static_cast<float>(siege().BidTimer()->remain()));
        settle();
    }

    void openTheCities() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliancewar);
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
    }

    /// Chooses the city in the list, which opens its marker's buttons.
    void chooseWestguard() {
        tap("infoCell(Clone)#0");
        waitFor("m_CombatButton");
        settle();
    }

    void declareWarOnWestguard() {
        openTheCities();
        chooseWestguard();
        tapText("Bidding");
        waitFor("UI_DeclareWar");
        settle();
    }

    void addFunds(const std::string& amount) {
        type("UI_DeclareWar_AddCapital/Number", amount);
        tap("UI_DeclareWar_AddCapital/=OK");
        settle();
    }
};

TEST_F(SiegeWindowsJourney, ThePresidentOutbidsTheRivalAndGathersHisAllianceWhenTheBiddingCloses) {
    logIn();
    openTheCities();
    chooseWestguard();
    EXPECT_TRUE(showsText("Held by its garrison"));
    tapText("Bidding");
    waitFor("UI_DeclareWar/Item(Clone)");
    EXPECT_EQ(textOf("UI_DeclareWar/Item(Clone)#0/GroupName"), rival().info.name);
    EXPECT_EQ(textOf("UI_DeclareWar/Item(Clone)#0/CapitalNum"), "800");
    EXPECT_TRUE(showsText("No war declared"));

    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    EXPECT_TRUE(showsText("Usable funds: 1900")) << "the hall keeps 100";
    EXPECT_TRUE(showsText("At least: 801"));

    addFunds("900");
    waitForText("Declare War: done");
    waitUntilGone("UI_DeclareWar_AddCapital");
    waitForText("War declared");
    EXPECT_EQ(textOf("UI_DeclareWar/Item(Clone)#0/GroupName"), ours().info.name) << "the highest bid first";
    EXPECT_EQ(ours().info.funds, 1100);

    const int asked = server.requestCount(cs_request_type::alliance_battle_info);
    waitForTheBiddingsEnd();
    waitFor("UI_AllianceWar_Prepare");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_info), asked + 1) << "asked once";
    EXPECT_FALSE(isShown("UI_DeclareWar"));
    waitForText("Enemy: Westguard Garrison");

    tap("UI_AllianceWar_Prepare/BtnJoinOrLeave");
    waitForText("You joined the city's war.");
    EXPECT_TRUE(showsText(server.player().state.player_info.name));
    EXPECT_EQ(textOf("UI_AllianceWar_Prepare/BtnJoinOrLeaveText"), "Leave");
    passTime(5);
    EXPECT_GT(city(kWestguard).PrepareMembers().size(), 3u) << "the bots of his alliance follow";
}

TEST_F(SiegeWindowsJourney, TheAmountIsCheckedBeforeItIsSentAndARefusedBidIsTold) {
    logIn();
    declareWarOnWestguard();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    const int sent = server.requestCount(cs_request_type::alliance_battle_bid);

    addFunds("lots");
    waitForText("Write the notice first.");
    addFunds("5000");
    waitForText("The alliance does not have that much to spend.");
    step(2);
    EXPECT_EQ(textOf("UI_DeclareWar_AddCapital/Number/label"), "1900") << "the input now reads the funds";
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), sent) << "nothing was sent";

    server.refuseNext(cs_request_type::alliance_battle_bid, cs_error::alliance_battle_bid_timeout);
    addFunds("900");
    waitForText("The bidding is over.");
    EXPECT_TRUE(isShown("UI_DeclareWar_AddCapital")) << "the window stays with the amount";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(SiegeWindowsJourney, AMemberWhoIsNotPresidentCannotDeclareWar) {
    localserver::AllianceMembership* own = ours().membership(server.player().id());
    ASSERT_NE(own, nullptr);
    own->rank = 3;
    logIn();
    declareWarOnWestguard();
    const int sent = server.requestCount(cs_request_type::alliance_battle_bid);
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitForText("Only the president can declare war.");
    EXPECT_FALSE(isShown("UI_DeclareWar_AddCapital"));
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), sent);
}

TEST_F(SiegeWindowsJourney, AFailedQuestionAtTheBiddingsEndLowersTheOverlayAndIsAskedAgainAfterAPause) {
    logIn();
    declareWarOnWestguard();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    addFunds("900");
    waitUntilGone("UI_DeclareWar_AddCapital");

    const int asked = server.requestCount(cs_request_type::alliance_battle_info);
    server.refuseNext(cs_request_type::alliance_battle_info, cs_error::COMMON_TIPS_invalid_request);
    waitForTheBiddingsEnd();
    step(10);
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_info), asked + 1) << "one question, then a pause";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("UI_DeclareWar"));

    waitFor("UI_AllianceWar_Prepare");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_info), asked + 2);
}

TEST_F(SiegeWindowsJourney, TheCityCellMarksTheSideAndTheMarkerAFightOnlyForThoseAtWar) {
    logIn();
    getInfo();
    answerOf([&](auto done) { city(kWestguard).Bid(900, done); });
    moveWarTo("prepare");
    answerOf([&](auto done) { city(kWestguard).Join(done); });
    openTheCities();
    EXPECT_TRUE(showsText("Westguard(attacking)")) << describeScreen();
    EXPECT_TRUE(isShown("infoCell(Clone)#0/m_FightAnim"));
    EXPECT_EQ(textOf("infoCell(Clone)#1/cityName"), "Frostgate") << "a city of no war of his";
    tap("infoCell(Clone)#1");
    settle();
    EXPECT_TRUE(showsText(rival().info.name)) << "Frostgate's marker names its holder";

    chooseWestguard();
    tapText("Gathering");
    waitFor("UI_AllianceWar_Prepare");
    EXPECT_EQ(city(kWestguard).Status(), Phase::prepare);
}

}  // namespace
}  // namespace legions
