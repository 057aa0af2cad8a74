/*
 * Drives the siege's windows as a player does, by taps, typed amounts and the words on the screen,
 * and checks them against the siege's state and the server's records. The first group goes from
 * the map of the cities into the bidding and can let it run out in frame time, so that the
 * windows' own timers fire. The second makes its bid by a direct call, gathers, and moves the
 * clocks on into the fight. Counts of requests tell a refusal by the client, which leaves them
 * unchanged, from one by the server.
 */
#include "base/containers/sort.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/world/calendar.h"
#include "player/functions/func_util.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "wars/siege/windows/siege_open_data.h"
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
        // The base class stops 120 seconds before the gathering; this goes on to 40 before it,
        // short enough to be waited out frame by frame yet long enough for the taps that come
        // first.
        world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance war", "prepare") - kBidTimeLeft);
    }

    // Unlike passTime, which jumps both clocks, this plays frames for the seconds that are left.
    // What is left is read at the call, as the taps before it have used up some of the time.
    void waitForTheBiddingsEnd() {
        wait(static_cast<float>(siege().BidTimer()->remain()));
        settle();
    }

    // Opens the map by its function, as the game's own shortcuts can, and returns only when the
    // map is there to be tapped.
    void openTheCities() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliancewar);
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
    }

    /// Chooses the city of that place in the list, which opens its marker's buttons.
    void chooseCity(int place) {
        // The number after # counts the cells of that name from 0, so place 1 is the second cell,
        // Frostgate.
        tap("infoCell(Clone)#" + std::to_string(place));
        waitFor("m_CombatButton");
        settle();
    }

    // The place in the list is not the city's id: Westguard has id 1 and stands at place 0.
    void chooseWestguard() { chooseCity(0); }

    // The button belongs to the chosen city's marker, so a city has to be chosen first.
    void openTheBidding() {
        tapText("Bidding");
        waitFor("UI_DeclareWar");
        settle();
    }

    // Ends with the bidding window open and nothing declared yet; the caller taps the button that
    // asks for the amount.
    void declareWarOnWestguard() {
        openTheCities();
        chooseWestguard();
        openTheBidding();
    }

    /// Declaring war is refused in these words by the client's own check, which asks the server nothing.
    void expectTheBidRefusedUnsent(const std::string& words) {
        // Counted before the tap and compared only after the words have appeared, so a request
        // sent by that tap would be noticed.
        const int sent = server.requestCount(cs_request_type::alliance_battle_bid);
        tap("UI_DeclareWar/DeclareWarAndAddCaptial");
        waitForText(words);
        EXPECT_FALSE(isShown("UI_DeclareWar_AddCapital"));
        EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), sent);
    }

    // Takes text, so that a test can type what is no number. The amount window must be open, and
    // the caller waits for the outcome, which may be a refusal.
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
    // Of the 2000 in the funds 2000 - 100 = 1900 can be spent, and the least bid is one above the
    // rival's: 800 + 1 = 801.
    EXPECT_TRUE(showsText("Usable funds: 1900")) << "the hall keeps 100";
    EXPECT_TRUE(showsText("At least: 801"));

    addFunds("900");
    waitForText("Declare War: done");
    waitUntilGone("UI_DeclareWar_AddCapital");
    waitForText("War declared");
    EXPECT_EQ(textOf("UI_DeclareWar/Item(Clone)#0/GroupName"), ours().info.name) << "the highest bid first";
    EXPECT_EQ(ours().info.funds, 1100);

    // Taken before the timer runs out, so the one question that the end of the bidding sets off is
    // the only difference allowed.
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

/// A bid made before the alliance was renamed is listed under the name that it bears now.
TEST_F(SiegeWindowsJourney, ABidMadeBeforeARenameIsListedUnderTheNewName) {
    holdBannerSeal(server.player());
    logIn();
    declareWarOnWestguard();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    addFunds("900");
    waitForText("War declared");
    // A copy, since the rename changes the name in the server's record.
    const std::string before = ours().info.name;
    // Closes only the bidding window: the city stays chosen on the map beneath, and its button is
    // tapped again after the rename without choosing it anew.
    closeWindow();
    ASSERT_TRUE(renameOurAlliance(*this, "Jade Guard"));
    tapText("Bidding");
    waitFor("UI_DeclareWar/Item(Clone)");
    EXPECT_EQ(textOf("UI_DeclareWar/Item(Clone)#0/GroupName"), "Jade Guard");
    EXPECT_FALSE(showsText(before));
}

TEST_F(SiegeWindowsJourney, TheTimeLeftIsNamedWhileTheBidsAreRefusedAndTheWarButtonAsksForThemAgain) {
    logIn();
    // Has to be set before the window opens, because opening it is what asks for the bids.
    server.refuseNext(cs_request_type::alliance_battle_bid_l, cs_error::COMMON_TIPS_unknown_error);
    declareWarOnWestguard();
    // A refused list must not block the window: the countdown has its caption, the waiting overlay
    // is down, and there are simply no rows.
    EXPECT_EQ(textOf("TimeCutDownText"), "Bidding closes in");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("UI_DeclareWar/Item(Clone)"));

    // The button does one of two things: without a list this tap asks for it again, and with the
    // list there the next tap opens the amount window.
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar/Item(Clone)");
    EXPECT_EQ(textOf("UI_DeclareWar/Item(Clone)/GroupName"), rival().info.name);
    EXPECT_FALSE(isShown("UI_DeclareWar_AddCapital")) << "the least bid is not known yet";
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
}

TEST_F(SiegeWindowsJourney, TheAmountIsCheckedBeforeItIsSentAndARefusedBidIsTold) {
    logIn();
    declareWarOnWestguard();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    // One count serves both wrong amounts below, neither of which may reach the server.
    const int sent = server.requestCount(cs_request_type::alliance_battle_bid);

    addFunds("lots");
    waitForText("Write something valid first.");
    addFunds("5000");
    waitForText("The alliance does not have that much to spend.");
    // Gives the input two frames to show the corrected amount.
    step(2);
    EXPECT_EQ(textOf("UI_DeclareWar_AddCapital/Number/label"), "1900") << "the input now reads the funds";
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), sent) << "nothing was sent";

    // 900 passes the client's checks, being at least 801 and at most 1900, so this bid is sent and
    // it is the server that refuses it.
    server.refuseNext(cs_request_type::alliance_battle_bid, cs_error::alliance_battle_bid_timeout);
    addFunds("900");
    waitForText("The bidding is over.");
    EXPECT_TRUE(isShown("UI_DeclareWar_AddCapital")) << "the window stays with the amount";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

/// The field is corrected once after an amount beyond the funds; what the president types next is what is bid.
TEST_F(SiegeWindowsJourney, AfterTheFundsAreWrittenInWhatIsTypedNextIsBid) {
    logIn();
    declareWarOnWestguard();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    addFunds("99999");
    waitForText("The alliance does not have that much to spend.");
    step(2);
    ASSERT_EQ(textOf("UI_DeclareWar_AddCapital/Number/label"), "1900");

    type("UI_DeclareWar_AddCapital/Number", "900");
    // The same two frames in which the correction appeared above. A field corrected in every frame
    // would read 1900 again by now.
    step(2);
    EXPECT_EQ(textOf("UI_DeclareWar_AddCapital/Number/label"), "900") << "what he typed stays";
    tap("UI_DeclareWar_AddCapital/=OK");
    waitForText("Declare War: done");
    // Keeps back() from being called on an empty list.
    ASSERT_FALSE(server.requests<cs_request_type::alliance_battle_bid>().empty());
    EXPECT_EQ(server.requests<cs_request_type::alliance_battle_bid>().back().price_add, 900u);
    EXPECT_EQ(ours().info.funds, 1100) << "of 2000, the 900 typed";
}

TEST_F(SiegeWindowsJourney, AMemberWhoIsNotPresidentCannotDeclareWar) {
    localserver::AllianceMembership* own = ours().membership(server.player().id());
    ASSERT_NE(own, nullptr);
    // Lowered on the server before the login, so the client knows him by this rank from the start.
    // The button is still there for him, and the refusal comes when he taps it.
    own->rank = 3;
    logIn();
    declareWarOnWestguard();
    const int sent = server.requestCount(cs_request_type::alliance_battle_bid);
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitForText("Only the president can declare war.");
    EXPECT_FALSE(isShown("UI_DeclareWar_AddCapital"));
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), sent);
}

TEST_F(SiegeWindowsJourney, TheGatheringListsTheStrongestFirstAndAnotherMembersCellOpensHisCard) {
    logIn();
    declareWarOnWestguard();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    addFunds("900");
    waitForText("Declare War: done");
    waitForTheBiddingsEnd();
    waitFor("UI_AllianceWar_Prepare");
    tap("UI_AllianceWar_Prepare/BtnJoinOrLeave");
    waitForText("You joined the city's war.");
    passTime(5);
    settle();
    // Sorted as a copy, so the order that the siege's own state keeps is left alone.
    std::vector<std::shared_ptr<AllianceBattleMember>> members = city(kWestguard).PrepareMembers();
    ASSERT_GT(members.size(), 3u) << "the bots of his alliance follow";
    // A stable sort keeps members of equal power in the order of the list, so a tie does not swap
    // the names expected on the first two places.
    stableSort(members, [](const auto& a, const auto& b) { return a->Power() > b->Power(); });
    EXPECT_EQ(textOf("UI_AllianceWar_Prepare/First/NameText"), members[0]->Name());
    EXPECT_EQ(textOf("UI_AllianceWar_Prepare/Second/NameText"), members[1]->Name());

    const std::string own = server.player().state.player_info.name;
    const auto other = std::ranges::find_if(members, [&](const auto& member) { return member->Name() != own; });
    ASSERT_NE(other, members.end());
    tapText((*other)->Name());
    waitFor("UI_PlayerInteractive");
    closeWindow();
    // The counterpart of the tap above: the same kind of cell, but with his own name on it.
    tapText(own);
    settle();
    EXPECT_FALSE(isShown("UI_PlayerInteractive")) << "his own cell leads nowhere";
}

// His alliance's level lets it bid for more cities than the level of its hall would.
TEST_F(SiegeWindowsJourney, ThePresidentBidsForASecondCityAsHisAlliancesLevelAllows) {
    logIn();
    declareWarOnWestguard();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    addFunds("900");
    waitForText("Declare War: done");
    // The amount window must be gone first, or closeWindow could close that one and leave the
    // bidding window over the map.
    waitUntilGone("UI_DeclareWar_AddCapital");
    closeWindow();

    // chooseCity goes by place alone, so the name is checked before the place is trusted to be
    // Frostgate.
    ASSERT_EQ(textOf("infoCell(Clone)#1/cityName"), "Frostgate");
    chooseCity(1);
    openTheBidding();
    tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    waitFor("UI_DeclareWar_AddCapital");
    EXPECT_FALSE(showsText("Your alliance's level allows no more cities."));
    // The first bid left 1100, of which 100 must stay, so 500 is within the 1000 that can still be
    // spent.
    addFunds("500");
    waitForText("Declare War: done");
    EXPECT_EQ(siege().BidCitiesNum(), 2);
}

// A limit lowered below what the alliance has bid for already still holds: past it is no less refused than at it.
TEST_F(SiegeWindowsJourney, BidsPastTheLimitOfCitiesRefuseAThirdBeforeItIsSent) {
    logIn();
    getInfo();
    // Both bids are made while the limits still allow them; the limit is lowered only afterwards.
    answerOf([&](auto done) { city(kWestguard).Bid(900, done); });
    answerOf([&](auto done) { city(2).Bid(500, done); });
    ASSERT_EQ(siege().BidCitiesNum(), 2);
    // Two bids now stand against a limit of 1. A check that looked only for a count equal to the
    // limit would let the third through.
    g_global_var_k.put({.id = idOf(E_g_global_var::alliance_battle_bid_city_max), .val_int = 1});
    const AllianceState& alliance = *player().feature<AllianceHome>().allianceState();
    g_alliance_building_level row =
        *g_alliance_building_level_k.find(E_g_alliance_building_type::juyitang, alliance.info().level);
    // The row is copied, changed and put back: the level of the building now allows 5 cities, so
    // it cannot be what refuses the third bid, and the words expected below are those of the
    // general limit.
    row.change_value2 = 5;
    g_alliance_building_level_k.put(row);

    openTheCities();
    ASSERT_EQ(textOf("infoCell(Clone)#2/cityName"), "Lotus Harbour");
    chooseCity(2);
    openTheBidding();
    expectTheBidRefusedUnsent("Your alliance bids for as many cities as it may.");
}

TEST_F(SiegeWindowsJourney, ACityThatNoAllianceMayBidForRefusesTheBidBeforeItIsSent) {
    logIn();
    openTheCities();
    ASSERT_EQ(textOf("infoCell(Clone)#3/cityName"), "Old Capital");
    chooseCity(3);
    openTheBidding();
    expectTheBidRefusedUnsent("This city cannot be bid for.");
}

// The timer has run out but the phase has not changed for the client, as its question was refused.
// The window has to ask again by itself, neither in every frame nor never.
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
    // Ten frames are enough to show a question that is repeated in each of them: the count would
    // then be well past one more.
    step(10);
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_info), asked + 1) << "one question, then a pause";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("UI_DeclareWar"));

    // No tap leads here: the second question, sent after the pause, is answered and brings the
    // gathering, which makes two in all.
    waitFor("UI_AllianceWar_Prepare");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_info), asked + 2);
}

TEST_F(SiegeWindowsJourney, TheCityCellMarksTheSideAndTheMarkerAFightOnlyForThoseAtWar) {
    logIn();
    getInfo();
    // Bid and joined by direct calls before the map is opened, so the cells are first drawn with
    // the war already under way.
    answerOf([&](auto done) { city(kWestguard).Bid(900, done); });
    moveWarTo("prepare");
    answerOf([&](auto done) { city(kWestguard).Join(done); });
    openTheCities();
    EXPECT_TRUE(showsText("Westguard (attacking)")) << describeScreen();
    EXPECT_TRUE(isShown("infoCell(Clone)#0/m_FightAnim"));
    // Both rectangles are taken in world units, so they can be compared wherever the two stand in
    // the cell. Lying beyond one edge, to the side or above, is enough to be clear.
    const Rect sign = UiRect::of(*find("infoCell(Clone)#0/m_FightAnim")).worldBounds();
    const Rect name = UiRect::of(*find("infoCell(Clone)#0/cityName")).worldBounds();
    EXPECT_TRUE(sign.x >= name.xMax() || sign.y >= name.yMax()) << "the sign stands clear of the city's name";
    EXPECT_EQ(textOf("infoCell(Clone)#1/cityName"), "Frostgate") << "a city of no war of his";
    // A city outside his war is tapped for contrast: its marker names the holder instead of a
    // fight.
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

namespace legions {
namespace {

/// Through the fight by taps: the gathering hands over to it, a cheer, the replay, and the war's end.
class SiegeFightJourney : public SiegeWarJourney {
protected:
    // Ends with the gathering window open, the player in the city and his bots after him. The
    // drums are given before the login, so the client has them from the start; with none, a cheer
    // has to be paid for in diamonds.
    void gatherForWestguard(uint32_t drums = 2) {
        const auto drum = AllianceBattleMember::BuffNeedItemId();
        if (drums > 0) server.player().state.items.push_back({.id = drum, .count = drums});
        logIn();
        getInfo();
        answerOf([&](auto done) { city(kWestguard).Bid(900, done); });
        moveWarTo("prepare");
        getInfo();
        // Opened with the city's data, without the way over the map that the other group of tests
        // takes.
        open("UI_AllianceWar_Prepare", SiegeCityData(kWestguard));
        tap("UI_AllianceWar_Prepare/BtnJoinOrLeave");
        waitForText("You joined the city's war.");
        passTime(5);
    }

    /// The server fights; the client hears the new timers as a new login would.
    void beginTheFight() {
        // Needs the gathering window to be open: nothing here opens the fight's window, which has
        // to take its place by itself once the phase has changed.
        moveWarTo("fight");
        getInfo();
        waitFor("UI_AllianceWar_Fighting");
        settle();
    }
};

// The circle's last cheer is asked; one more is refused before it is asked, in the server's own words.
TEST_F(SiegeFightJourney, TheCirclesLastCheerIsAskedAndOneMoreIsRefusedUnasked) {
    server.player().state.diamond = 1000;
    gatherForWestguard();
    beginTheFight();
    const uint32_t most = siege().BuffTimesMax();
    const std::string cheer = "UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/ButtonCheer";
    // The count starts at 1 to match the cheers counted after each tap. With a limit of 3, the two
    // drums pay for the first two cheers and diamonds for the third.
    for (uint32_t given = 1; given <= most; ++given) {
        tap(cheer);
        settle();
        // Past the two drums, diamonds pay once he says so.
        if (isShown("Canvas_Init/ButtonYes")) tap("Canvas_Init/ButtonYes");
        // Each cheer is counted before the next tap, so no tap is judged by an old number. The 1
        // is the circle.
        waitUntil([&] { return siege().BuffTimes(1) == given; }, "the cheer counted");
        settle();
    }
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_buff), static_cast<int>(most));
    EXPECT_TRUE(showsText(fmt::format("Your cheers this circle: {0}/{0}", most)));
    tap(cheer);
    settle();
    // The question of paying may or may not come before the refusal; the test accepts both and
    // checks only the words and that nothing was sent.
    if (isShown("Canvas_Init/ButtonYes")) tap("Canvas_Init/ButtonYes");
    waitForText("You have cheered as often as you may this circle.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_buff), static_cast<int>(most));
}

// Limits lowered below the cheers given already: a fighter cheered past his limit, or a circle's cheers past the
// player's, are refused unasked, in the same words as at the limit.
TEST_F(SiegeFightJourney, CheersPastTheirLimitsAreRefusedUnsent) {
    gatherForWestguard();
    beginTheFight();
    const std::string cheer = "UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/ButtonCheer";
    tap(cheer);
    waitForText("Cheered!");
    ASSERT_EQ(siege().BuffTimes(1), 1u);
    const int sent = server.requestCount(cs_request_type::alliance_battle_buff);
    // Puts a new value for the limit into the table that the client reads. It serves to raise one
    // again as well.
    const auto lower = [](E_g_global_var limit, int value) {
        g_global_var_k.put({.id = idOf(limit), .val_int = value});
    };

    // The fighter has one cheer against a limit of 0, so he is past it and not just at it.
    lower(E_g_global_var::alliance_battle_max_bufftimes, 0);
    tap(cheer);
    waitForText("This member has been cheered as often as he may.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_buff), sent) << "the fighter's cheers";

    // The fighter's limit goes back up to 5, so that his one cheer no longer stands in the way and
    // only the player's own limit can refuse.
    lower(E_g_global_var::alliance_battle_max_bufftimes, 5);
    lower(E_g_global_var::alliance_battle_buff_times_max, 0);
    tap(cheer);
    waitForText("You have cheered as often as you may this circle.");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_buff), sent) << "the player's cheers this circle";
}

/// The question of paying for a cheer is one of the circle's cheering: once the fights begin it is gone, unanswered,
/// and it never stands over the war's result.
TEST_F(SiegeFightJourney, TheQuestionOfPayingForACheerGoesWhenTheCheeringEnds) {
    server.player().state.diamond = 1000;
    // Without a drum the tap on the cheer brings up the question about diamonds, of which he has
    // enough.
    gatherForWestguard(0);
    beginTheFight();
    tap("UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/ButtonCheer");
    waitForText("You have no War Drum. Cheer for 20");
    ASSERT_TRUE(isShown("Canvas_Init/ButtonYes"));

    const AllianceBattleBF& field = city(kWestguard).BF();
    // One second more than the cheering has left, played in frames, with the question still open.
    wait(static_cast<float>(field.Timer()->remain()) + 1);
    ASSERT_EQ(field.Status(), cs_alliance_battle_bf_status::acting);
    EXPECT_FALSE(showsText("You have no War Drum")) << describeScreen();
    EXPECT_FALSE(isShown("Canvas_Init/ButtonYes"));
    for (int circle = 0; circle < 20 && !isShown("UI_AllianceOver"); ++circle) passTime(120);
    waitFor("UI_AllianceOver");
    EXPECT_FALSE(isShown("Canvas_Init/ButtonYes")) << describeScreen();
    // Nothing was ever sent, so a question that goes away by itself does not count as a yes.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_buff), 0);
}

TEST_F(SiegeFightJourney, TheGatheringHandsOverToTheFightWhereAMemberIsCheeredAndTheFightsArePlayedBack) {
    gatherForWestguard();
    beginTheFight();
    EXPECT_FALSE(isShown("UI_AllianceWar_Prepare"));
    EXPECT_TRUE(showsText("Circle 1"));
    EXPECT_TRUE(showsText("Westguard Garrison"));
    EXPECT_TRUE(isShown("RemainBuffTimePanel"));

    tap("UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/ButtonCheer");
    waitForText("Cheered!");
    EXPECT_EQ(siege().BuffTimes(1), 1u);
    EXPECT_TRUE(showsText("Your cheers this circle: 1/3"));

    const AllianceBattleBF& field = city(kWestguard).BF();
    const std::shared_ptr<AllianceBattleMember> fighter = field.OffMembers().front();
    // Health is kept in units of 1/4096 of a point and the division drops the rest: a raw 10000
    // would read as 2.
    EXPECT_EQ(textOf("UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/HPTips_Prepare"),
              fmt::format("{}/{}", fighter->HPRemain() / 4096, fighter->HPMax() / 4096))
        << "whole points, not the raw unit";
    // Finds the button anew at each call, so its place can be compared before and after the hint
    // about cheers goes away.
    const auto detailsAt = [this] { return UiRect::of(*find("BtnLookDetails")).worldCorners()[0].x; };
    const float detailsWhileCheering = detailsAt();
    wait(static_cast<float>(field.Timer()->remain()) + 1);
    ASSERT_EQ(field.Status(), cs_alliance_battle_bf_status::acting);
    EXPECT_FLOAT_EQ(detailsAt(), detailsWhileCheering) << "the Details button keeps its corner without the hint";
    EXPECT_TRUE(isShown("UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/LegionInfo/HeroCell(Clone)"))
        << "the heroes fight";
    const std::vector<cs_battle_result>& results = *field.Results();
    ASSERT_FALSE(results.empty());
    // The outcome shows only when the replay is over, so the longest fight sets the wait. At a
    // speed of 30, for instance, 300 frames would take 300 / 30 + 1 = 11 seconds.
    wait(replaySeconds(results, std::identity{}));
    EXPECT_TRUE(showsText("Won") || showsText("Lost")) << describeScreen();
    const std::string card = "UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/PlayerInfo/";
    EXPECT_TRUE(isShown(card + "ResultPanel"));
    EXPECT_FALSE(isShown(card + "PreparePanel"));
    EXPECT_TRUE(isShown(card + "HPBarAttacker_Result")) << "the attacker's colour";
    EXPECT_FALSE(isShown(card + "HPBarDefender_Result"));
    // Health below nothing would be written with a minus sign, so its absence is looked for on
    // both sides, whichever of them lost.
    for (const char* side : {"OurCell", "EnemyCell"})
        EXPECT_EQ(textOf(fmt::format("UI_AllianceWar_Fighting/PairCell(Clone)#0/{}/HPTips_Result", side)).find('-'),
                  std::string::npos)
            << side << ": a last blow larger than what was left leaves none, not less";
}

/// The side that bid for the city goes to war under the name its alliance bears now, renamed since the bid.
TEST_F(SiegeFightJourney, TheFightNamesTheAttackersUnderTheNameTheyBearNow) {
    holdBannerSeal(server.player());
    gatherForWestguard();
    // A copy again, taken after the login and before the rename, to make sure that the old name is
    // nowhere on the screen.
    const std::string before = ours().info.name;
    ASSERT_TRUE(renameOurAlliance(*this, "Jade Guard"));
    beginTheFight();
    EXPECT_EQ(textOf("UI_AllianceWar_Fighting/AttackerAllianceName"), "Jade Guard");
    EXPECT_FALSE(showsText(before));
}

/// A member who joined the city's war and was renamed since fights under the name that he bears now.
TEST_F(SiegeFightJourney, AMemberRenamedSinceHeJoinedFightsUnderHisNewName) {
    gatherForWestguard();
    const std::string before = server.player().state.player_info.name;
    closeWindow();
    waitUntilGone("UI_AllianceWar_Prepare");
    renameTheRole("Rowan");
    // Opened again after the rename, because beginTheFight relies on this window to hand over to
    // the fight.
    open("UI_AllianceWar_Prepare", SiegeCityData(kWestguard));
    beginTheFight();
    // Searches the text of the whole window, so the old name may not linger in any corner of it.
    EXPECT_THAT(textOf("UI_AllianceWar_Fighting"), testing::HasSubstr("Rowan"));
    EXPECT_THAT(textOf("UI_AllianceWar_Fighting"), testing::Not(testing::HasSubstr(before)));
}

/// The gathering that a member waits in lists him under his new name as soon as he is renamed.
TEST_F(SiegeFightJourney, TheGatheringListsAMemberUnderTheNameHeTakesWhileHeWaits) {
    gatherForWestguard();
    const std::string before = server.player().state.player_info.name;
    EXPECT_THAT(textOf("UI_AllianceWar_Prepare"), testing::HasSubstr(before));
    closeWindow();
    waitUntilGone("UI_AllianceWar_Prepare");
    renameTheRole("Rowan");
    open("UI_AllianceWar_Prepare", SiegeCityData(kWestguard));
    EXPECT_THAT(textOf("UI_AllianceWar_Prepare"), testing::HasSubstr("Rowan"));
    EXPECT_THAT(textOf("UI_AllianceWar_Prepare"), testing::Not(testing::HasSubstr(before)));
}

/// The gathering's function leads over the cities' map to the city the player joined, in its phase.
TEST_F(SiegeFightJourney, TheGatheringsFunctionLeadsToTheJoinedCity) {
    gatherForWestguard();
    // Starts from no window at all, so what opens next is the doing of the function alone.
    UIWindowMgr::closeAll();
    settle();
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliancewar_prepare);
    waitFor("UI_AllianceWar_Prepare");
    EXPECT_TRUE(static_cast<bool>(WorldMap::inst()));
    UIWindowMgr::closeAll();
    settle();
    // The same function is called again, and the phase alone decides that it now leads to the
    // fight.
    moveWarTo("fight");
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliancewar_prepare);
    waitFor("UI_AllianceWar_Fighting");
}

TEST_F(SiegeFightJourney, WhenTheWarIsOverTheFightGivesWayToItsResult) {
    // Set on the server before the login. The tags have to come out as plain letters: taken as
    // formatting, they would be missing from the text that is looked for below.
    ours().info.name = "<b>Jade</b> Vanguard";
    gatherForWestguard();
    beginTheFight();
    // Each turn passes 120 seconds, and the loop stops as soon as the result is shown; after 20
    // turns it is left to the wait below to fail.
    for (int circle = 0; circle < 20 && !isShown("UI_AllianceOver"); ++circle) passTime(120);
    waitFor("UI_AllianceOver");
    EXPECT_FALSE(isShown("UI_AllianceWar_Fighting"));
    EXPECT_TRUE(showsText("Victory")) << describeScreen();
    EXPECT_TRUE(showsText("<b>Jade</b> Vanguard took the city of Westguard!")) << "the alliance's name as it is";
    EXPECT_TRUE(isShown("UI_AllianceOver/Red")) << "the attacker's marker";
    EXPECT_FALSE(isShown("UI_AllianceOver/Blue"));

    tap("UI_AllianceOver/=Details");
    waitFor("UI_AllianceWar_BattleInfo");
    // The details list both sides: the player among the attackers and a captain of the garrison
    // among the defenders.
    EXPECT_TRUE(showsText(server.player().state.player_info.name));
    EXPECT_TRUE(showsText("Westguard Captain"));
}

/// The bots' alliance comes for the city that the veteran's alliance holds: the result is told from the defence.
TEST_F(SiegeFightJourney, AnAllianceThatHoldsTheCityIsToldItsDefence) {
    // The city is handed to his alliance in the server's war before the login. When the bidding
    // closes the rival is the one attacking, and joining puts the player on the defending side.
    war().cities[kWestguard].def = {.id = ours().info.guid, .name = ours().info.name};
    logIn();
    getInfo();
    moveWarTo("prepare");
    getInfo();
    ASSERT_EQ(city(kWestguard).Off().id, rival().info.guid) << "the bots' alliance bid for it";
    open("UI_AllianceWar_Prepare", SiegeCityData(kWestguard));
    tap("UI_AllianceWar_Prepare/BtnJoinOrLeave");
    waitForText("You joined the city's war.");
    passTime(5);
    beginTheFight();
    for (int circle = 0; circle < 20 && !isShown("UI_AllianceOver"); ++circle) passTime(120);
    waitFor("UI_AllianceOver");
    EXPECT_TRUE(isShown("UI_AllianceOver/Blue")) << "the defender's marker";
    EXPECT_FALSE(isShown("UI_AllianceOver/Red"));
    // Who wins is not settled beforehand, so the words expected follow what the field says. The
    // marker above goes by the side alone and is the same either way.
    const bool held = city(kWestguard).BF().IsDefWin();
    EXPECT_TRUE(showsText(held ? "Victory" : "Defeat")) << describeScreen();
    if (held) EXPECT_TRUE(showsText(ours().info.name + " held the city of Westguard!")) << describeScreen();
}

TEST_F(SiegeFightJourney, APlayerBackDuringTheFightSeesBothSidesInTheDetails) {
    gatherForWestguard();
    beginTheFight();
    reconnect();
    settle();
    // Asks for the cities again after the new connection, before the window that reads them is
    // opened.
    getInfo();
    open("UI_AllianceWar_BattleInfo", SiegeCityData(kWestguard));
    EXPECT_EQ(textOf("UI_AllianceWar_BattleInfo/m_OffenceName"), ours().info.name) << "not the garrison";
    EXPECT_EQ(textOf("UI_AllianceWar_BattleInfo/m_DefenceName"), "Westguard Garrison");
}

}  // namespace
}  // namespace legions
