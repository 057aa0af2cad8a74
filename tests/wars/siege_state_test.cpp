/*
 * Checks the client's picture of the siege war: its cities, their members and fields, the phases,
 * and the rules for bidding and cheering. Most tests send a push from the test server, settle so
 * that the client has handled it, and then read the state; some call ApplyInfo or change a table
 * row instead, which takes effect at once. The fixtures make the player president of an alliance
 * before login, and the second one also has the login's question about the war refused, so that
 * its tests start from a state without timers or bids.
 */
#include "alliance/economy/alliance_buildings.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/wars/siege_war.h"
#include "player/items/items.h"
#include "support/base/recorded_log.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "wars/siege/alliance_battle_state.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

/// A president of an alliance, with the server telling him of the siege war.
class SiegeJourney : public Journey {
protected:
    // Stops short of logging in, so that a test can still arrange the server's side of the war
    // first.
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    static AllianceBattleState& siege() { return player().feature<AllianceBattleState>(); }
    // The id must be one of the city table's, since the lookup's result is dereferenced unchecked.
    static AllianceBattleCity& city(uint8_t id) { return *siege().city(id); }
    // Read from the server's record, so it can be had before login as well.
    uint32_t ourGuid() { return localserver::allianceOf(server.player())->info.guid; }

    /// A member with one legion of the given raw hit points and power.
    static cs_alliance_battle_team_mb member(uint32_t id, uint8_t cityId, int64_t hp = 4096, uint32_t power = 100) {
        cs_alliance_battle_team_mb record{.player_id = {.id = id, .name = "Ann"}, .city_id = cityId};
        // Hit points are raw fixed-point values: the default 4096 is half of the maximum 8192, and
        // 1 is the least that is not zero.
        record.battle_info.legions.push_back({.power = power, .fp_hp_max = 8192, .fp_currentHeroHP = hp});
        return record;
    }

    /// How often each city told of a change of its members from now on.
    std::map<uint8_t, int> countMemberEvents() {
        // The handlers outlive this call, so they share ownership of the map with the fixture.
        auto counts = std::make_shared<std::map<uint8_t, int>>();
        // The id is copied into each handler, because the loop's own name for it ends with the
        // iteration.
        for (const auto& [id, each] : siege().AllianceBattleCities())
            each->EventUpdateMembers.subscribe(nullptr, [counts, id = id] { ++(*counts)[id]; });
        memberEvents_ = counts;
        return *counts;
    }
    // Needs countMemberEvents to have run, as the pointer is null until then. A city that told
    // nothing has no entry and counts as 0.
    int memberEvents(uint8_t id) const { return memberEvents_->contains(id) ? memberEvents_->at(id) : 0; }

    std::shared_ptr<std::map<uint8_t, int>> memberEvents_;
};

/// Once he has logged in, the state as the pushes leave it: the question that his alliance's arrival asks about the
/// war is refused.
class SiegeStateJourney : public SiegeJourney {
protected:
    void SetUp() override {
        SiegeJourney::SetUp();
        // The refusal has to be waiting before the login, which is when the question is sent.
        server.refuseNext(cs_request_type::alliance_battle_info, cs_error::COMMON_TIPS_invalid_request);
        logIn();
        // One question sent means that the refusal is used up, so a later GetInfo in a test gets a
        // real answer.
        EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_info), 1) << "asked on the war's day";
    }
};

// Uses the fixture that has not logged in, because the joined members must be on the server before
// the login reads them.
TEST_F(SiegeJourney, AtLoginHeHearsWhoOfHisAllianceWasSentToACity) {
    const uint32_t ally = localserver::allianceOf(server.player())->members.front().playerId;
    auto& joined = localserver::siegeWarOf(server.world()).joined;
    // Both records are for city 1; the second has a player id from outside the alliance and must
    // be filtered out.
    joined[1] = {member(ally, 1), member(424242, 1)};
    logIn();
    ASSERT_EQ(city(1).PrepareMembers().size(), 1u) << "only his own alliance's members";
    EXPECT_EQ(city(1).PrepareMembers()[0]->PlayerId().id, ally);
}

TEST_F(SiegeStateJourney, EachCityOfTheTableIsThereAndTheInfoFillsThemAll) {
    std::vector<uint8_t> ids;
    for (const auto& [id, each] : siege().AllianceBattleCities()) ids.push_back(id);
    std::vector<uint8_t> rows;
    for (const g_alliance_battle_city& row : g_alliance_battle_city_k) rows.push_back(row.id);
    // Comparing the lists whole checks the order too: the cities are walked in the order of the
    // table's rows.
    EXPECT_EQ(ids, rows);
    EXPECT_FALSE(siege().BidTimer().has_value()) << "no timers before the first answer";

    // Left empty until the callback runs, so an answer that never came is told from a refusal.
    std::optional<bool> done;
    siege().GetInfo([&](const Verdict& verdict) { done = verdict.done(); });
    settle();
    ASSERT_EQ(done, true);
    EXPECT_TRUE(siege().BidTimer().has_value());
    EXPECT_TRUE(siege().PrepareTimer().has_value());
    for (const auto& [id, each] : siege().AllianceBattleCities()) {
        EXPECT_EQ(each->Record().city_id, id);
        // The old attacker is filled in by a city update, so a value here shows that the answer
        // reached this city even with no war there.
        EXPECT_TRUE(each->OffOld().has_value()) << "every city was updated";
    }
}

TEST_F(SiegeStateJourney, AKnownPlayerIsReplacedAndInitReplacesTheLists) {
    // Two records of the same player, with powers 100 and 250: the city must end with 250, neither
    // the first value nor the sum of 350.
    server.player().push<Push::alliance_battle_member_add>(member(player().playerId(), 2, 4096, 100));
    server.player().push<Push::alliance_battle_member_add>(member(player().playerId(), 2, 4096, 250));
    // Gives city 3 a member before the init, so that the init has something to empty there.
    server.player().push<Push::alliance_battle_member_add>(member(900001, 3));
    settle();
    ASSERT_EQ(city(2).PrepareMembers().size(), 1u) << "a second add of one player counts him once";
    EXPECT_EQ(city(2).MinePower(), 250u) << "with his latest record";
    EXPECT_EQ(siege().CityId(), 2);
    EXPECT_TRUE(city(2).IsJoined());

    // Counting starts after the adds above have settled, so only the init and the deletes are
    // counted.
    countMemberEvents();
    cs_alliance_battle_init init;
    init.mbs = {member(900002, 3), member(900003, 3)};
    server.player().push<Push::alliance_battle_init>(init);
    settle();
    EXPECT_TRUE(city(2).PrepareMembers().empty()) << "init forgets who the list held";
    ASSERT_EQ(city(3).PrepareMembers().size(), 2u);
    EXPECT_EQ(city(3).PrepareMembers()[0]->PlayerId().id, 900002u);
    EXPECT_EQ(siege().CityId(), 0);
    EXPECT_EQ(memberEvents(1), 0) << "an empty list that stays empty tells nothing";
    EXPECT_FALSE(city(3).BF().Timer().has_value()) << "an init without a field leaves the fields alone";

    // The first value is the city and the second the player. This player is not in city 3, so the
    // delete must change nothing and raise no event.
    server.player().push<Push::alliance_battle_member_delete>(cs_uint32_double{.value1 = 3, .value2 = 424242});
    server.player().push<Push::alliance_battle_member_delete>(cs_uint32_double{.value1 = 3, .value2 = 900002});
    settle();
    ASSERT_EQ(city(3).PrepareMembers().size(), 1u);
    EXPECT_EQ(city(3).PrepareMembers()[0]->PlayerId().id, 900003u);
    EXPECT_EQ(memberEvents(3), 4) << "emptied, two adds, and the one delete that found its player";
}

TEST_F(SiegeStateJourney, PushesNamingNoCityAreLoggedAndPassedOver) {
    // Must exist before the pushes are handled, or their log lines would be missed.
    const RecordedLog log;
    cs_alliance_battle_bf_info field{.city_id = 99};
    server.player().push<Push::alliance_battle_member_add>(member(900001, 99));
    server.player().push<Push::alliance_battle_member_update>(member(900001, 99));
    // A delete carries its city as a 32-bit number, so it can name one that a uint8_t cannot hold,
    // such as 300.
    server.player().push<Push::alliance_battle_member_delete>(cs_uint32_double{.value1 = 300, .value2 = 1});
    server.player().push<Push::alliance_battle_bf_update>(field);
    server.player().push<Push::alliance_battle_city_update>(cs_alliance_battle_city{.city_id = 0});
    settle();
    // One line for each of the five pushes: none is dropped silently, and none keeps the next from
    // being handled.
    EXPECT_EQ(log.count("No siege city has the id"), 5);
    for (const auto& [id, each] : siege().AllianceBattleCities()) EXPECT_TRUE(each->PrepareMembers().empty());
}

TEST_F(SiegeStateJourney, ACityUpdateKeepsTheSidesOfTheWarItEnds) {
    const cs_alliance_id rival{.id = 7777, .name = "Rivals"};
    const cs_alliance_id ours{.id = ourGuid(), .name = "Ours"};
    // Our alliance attacks a city that the rival holds, so the city is not yet counted as
    // occupied.
    server.player().push<Push::alliance_battle_city_update>(cs_alliance_battle_city{
        .city_id = 2, .status = cs_alliance_battle_city_status::fight, .off = ours, .def = rival});
    settle();
    EXPECT_FALSE(city(2).IsDef());
    EXPECT_EQ(siege().OccupyCityNum(), 0);
    // The war's end: the update names us as holder and no attacker. The record alone would no
    // longer tell whom we fought, so the old sides must come from the record before it: rival as
    // defender, ours as attacker.
    server.player().push<Push::alliance_battle_city_update>(cs_alliance_battle_city{.city_id = 2, .def = ours});
    settle();
    EXPECT_TRUE(city(2).IsDef());
    EXPECT_EQ(siege().OccupyCityNum(), 1);
    ASSERT_TRUE(city(2).DefOld().has_value());
    EXPECT_EQ(city(2).DefOld()->id, rival.id);
    EXPECT_EQ(city(2).OffOld()->id, ours.id);
    EXPECT_EQ(city(2).AllianceName(rival), "Rivals");
}

TEST_F(SiegeStateJourney, TheEnemyIsTheAttackerOfOurCityTheHolderOfAnotherOrItsGarrison) {
    EXPECT_GT(city(1).NpcPower(), 0u);
    EXPECT_LT(city(1).NpcPower(), city(3).NpcPower()) << "the harbour's garrison is the strongest";
    EXPECT_EQ(city(1).EnemyPower(), city(1).NpcPower()) << "no alliance holds the city";
    // The two powers differ in each push, so a mix-up of the sides shows. City 1 is held by
    // another alliance, so its defence of 20 counts; city 3 is ours, so the attack of 30 does.
    server.player().push<Push::alliance_battle_city_update>(
        cs_alliance_battle_city{.city_id = 1, .def = {.id = 7777}, .off_power = 10, .def_power = 20});
    server.player().push<Push::alliance_battle_city_update>(
        cs_alliance_battle_city{.city_id = 3, .def = {.id = ourGuid()}, .off_power = 30, .def_power = 40});
    settle();
    EXPECT_EQ(city(1).EnemyPower(), 20u);
    EXPECT_EQ(city(3).EnemyPower(), 30u);
}

TEST_F(SiegeStateJourney, AFieldPushRebuildsTheFieldAndAMemberUpdateReachesOnlyOurSide) {
    // Comes before the field so that the client knows our alliance as the attacker; the member
    // updates below depend on which side is ours.
    server.player().push<Push::alliance_battle_city_update>(
        cs_alliance_battle_city{.city_id = 1, .off = {.id = ourGuid()}, .def = {.id = 7777}});
    cs_alliance_battle_bf_info field{.city_id = 1, .circle = 2, .status = cs_alliance_battle_bf_status::acting};
    // One attacker has a single raw unit left and the other none, so the defenders have not won
    // yet. A check on rounded hit points could take both for beaten.
    field.off_members = {member(10, 1, 1), member(11, 1, 0)};
    field.def_members = {member(20, 1)};
    field.timer = {.ts = 1, .dur = 60};
    server.player().push<Push::alliance_battle_bf_update>(field);
    settle();
    AllianceBattleBF& bf = city(1).BF();
    EXPECT_EQ(bf.Circle(), 2);
    EXPECT_EQ(bf.Status(), cs_alliance_battle_bf_status::acting);
    ASSERT_EQ(bf.OffMembers().size(), 2u);
    EXPECT_FALSE(bf.IsDefWin()) << "one raw unit of hit points keeps an attacker standing";

    // Brings the last standing attacker to 0, while the defender's update also says 0. If the
    // client took both, the defender's remaining hit points would be 0 as well.
    auto beaten = member(10, 1, 0);
    beaten.win_times = 1;
    auto defender = member(20, 1, 0);
    server.player().push<Push::alliance_battle_member_update>(beaten);
    server.player().push<Push::alliance_battle_member_update>(defender);
    settle();
    EXPECT_EQ(bf.OffMembers()[0]->WinTimes(), 1);
    EXPECT_TRUE(bf.IsDefWin());
    EXPECT_GT(bf.DefMembers()[0]->HPRemain(), 0) << "the other side is not ours to update";

    AllianceBattleMember& first = *bf.OffMembers()[0];
    // The update has already put the wins at 1, and that does not use up the one set that counts:
    // 2 is taken, 3 is ignored.
    first.SetWinTimes(2);
    first.SetWinTimes(3);
    EXPECT_EQ(first.WinTimes(), 2) << "only the first set counts";
    field.off_members.clear();
    // The same field is sent without attackers. It is filled anew in place, so the reference to
    // the field stays in use, while the one to its first member is not used past this point.
    server.player().push<Push::alliance_battle_bf_update>(field);
    settle();
    EXPECT_TRUE(bf.OffMembers().empty());
    EXPECT_TRUE(bf.IsDefWin()) << "no attackers left at all";
}

TEST_F(SiegeStateJourney, CheersCountOnlyInTheirCircle) {
    int told = 0;
    siege().OnCheerStateUpdate.subscribe(nullptr, [&] { ++told; });
    server.player().push<Push::alliance_battle_buff_update>(cs_alliance_battle_buff{.circle = 3, .cnt = 2});
    settle();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(siege().BuffTimes(3), 2u);
    EXPECT_EQ(siege().BuffTimes(4), 0u) << "a new circle starts with no cheers";
}

/// Makes the war open on the given days only.
void openOn(const std::string& days) {
    // Days run from 1 to 7 and are joined by a bar, as in "6|7". The new row counts from the next
    // read on, with no login or push between.
    g_global_var_k.put({.id = idOf(E_g_global_var::alliance_battle_open), .val_string = days});
}

TEST_F(SiegeStateJourney, TheCityPhaseFollowsTheDayTheSharedTimersAndLastTheServer) {
    using Phase = cs_alliance_battle_city_status;
    const uint8_t today = player().curDayOfWeek();
    // Wraps the week round: day 3 gives 4, and day 7 gives 1.
    const uint8_t tomorrow = static_cast<uint8_t>(today % 7 + 1);
    const uint32_t now = player().curServerTS();
    // Only city 1 is put in the fight; city 2 keeps its status of none, which tells the shared
    // timers from a city's own status further down.
    server.player().push<Push::alliance_battle_city_update>(
        cs_alliance_battle_city{.city_id = 1, .status = Phase::fight});
    settle();

    openOn(std::to_string(tomorrow));
    EXPECT_EQ(city(1).Status(), Phase::none) << "a closed day shows no war whatever the server says";
    openOn(std::to_string(tomorrow) + "|" + std::to_string(today));
    EXPECT_TRUE(siege().IsOpen());
    EXPECT_EQ(city(1).Status(), Phase::fight) << "before the timers the server's status holds";

    struct Case {
        uint32_t bidLeft, prepareLeft;
        Phase expected;
    };
    // The timers are tried in order: bid time left gives the bid phase, else prepare time left
    // gives the prepare phase. With both at 0 each city falls back on its own status, so city 1 is
    // in the fight and city 2 shows none.
    for (const Case& each : {Case{600, 1200, Phase::bid}, Case{0, 600, Phase::prepare}, Case{0, 0, Phase::fight}}) {
        siege().ApplyInfo(
            {.bid_timer = {.ts = now, .dur = each.bidLeft}, .prepare_timer = {.ts = now, .dur = each.prepareLeft}});
        EXPECT_EQ(city(1).Status(), each.expected) << each.bidLeft << " " << each.prepareLeft;
        EXPECT_EQ(city(2).Status(), each.expected == Phase::fight ? Phase::none : each.expected)
            << "the timers are every city's";
    }
}

// The open days are read as the server and the packer read them: a text that they refuse opens the war on no day.
TEST_F(SiegeStateJourney, OpenDaysThatAreNoWeekDaysOpenNoneAndAreLogged) {
    const RecordedLog log;
    openOn("6|7");
    EXPECT_EQ(siege().OpenWeek(), (std::vector<uint8_t>{6, 7}));
    // One bad entry voids the whole text: the valid days 6 and 7 are lost with it, not kept.
    openOn("6|x|9|7");
    EXPECT_EQ(siege().OpenWeek(), std::vector<uint8_t>{});
    EXPECT_EQ(log.count("\"x\" is no day of the week"), 1);
}

TEST_F(SiegeStateJourney, TheBidChecksGoInTheirOrderAndOnlyTheSpendableFundsCount) {
    using Can = AllianceBattleCity::E_CanBid;
    EXPECT_EQ(city(1).CanBid(), Can::OK);
    AllianceState& alliance = *player().feature<AllianceHome>().allianceState();
    const int32_t spendable = city(1).RemainFunds();
    // Part of the funds is held back, 100 for each level of the building: at level 3, funds of
    // 2000 would leave 1700 to spend. A bid of exactly that sum passes, and one more is refused.
    EXPECT_EQ(spendable, alliance.funds() -
                             100 * alliance.part<AllianceBuildings>().levelOf(E_g_alliance_building_type::juyitang));
    EXPECT_EQ(city(1).CanBid(spendable), Can::OK);
    EXPECT_EQ(city(1).CanBid(spendable + 1), Can::PriceError);

    server.player().push<Push::alliance_battle_city_update>(
        cs_alliance_battle_city{.city_id = 2, .def = {.id = ourGuid()}});
    settle();
    EXPECT_EQ(city(2).CanBid(), Can::WasMine);

    // Two bids reach the limit, but city 1 is one of them, so its bid can still go up.
    siege().ApplyInfo({.mine_bid_l = {1, 3}});
    EXPECT_EQ(siege().BidCitiesNum(), 2);
    EXPECT_EQ(city(1).CanBid(), Can::OK) << "a bid made may be raised at the limit";

    // Each info replaces the whole list of bids. City 1 is gone from it while two others fill the
    // limit, so for city 1 it would now be a new bid and is refused.
    siege().ApplyInfo({.mine_bid_l = {3, 4}});
    EXPECT_FALSE(city(1).Bidded()) << "a city that a later info no longer lists";
    EXPECT_EQ(siege().BidCitiesNum(), 2);
    EXPECT_EQ(city(1).CanBid(), Can::BidCityMax) << "no bid left to raise, and no third city";
}

TEST_F(SiegeStateJourney, NoThirdCityIsBidForAndNoBidRaisedWithoutFundsToSpend) {
    using Can = AllianceBattleCity::E_CanBid;
    // The cases below are built on a limit of two; with another value in the tables they would
    // test something else.
    ASSERT_EQ(AllianceBattleCity::BidCityNumMax(), 2);
    siege().ApplyInfo({.mine_bid_l = {1, 3}});
    EXPECT_EQ(city(2).CanBid(), Can::BidCityMax) << "a third city";
    localserver::ServerAlliance& served = *localserver::allianceOf(server.player());
    // Changing the server's record does not reach the client by itself; the push after it does.
    served.info.funds = 0;
    localserver::pushAllianceInfo(server.world(), served);
    settle();
    // City 1 already has a bid, so the limit of two does not stop it and the check of the funds
    // gives the answer.
    EXPECT_EQ(city(1).CanBid(1), Can::NotEnoughFunds) << "a bid raised without funds";
}

TEST_F(SiegeStateJourney, TheCitiesHeldAndBidForStayWithinTheCountOfTheAlliancesLevelNotOfItsHall) {
    using Can = AllianceBattleCity::E_CanBid;
    const AllianceState& alliance = *player().feature<AllianceHome>().allianceState();
    // If the two levels were equal, both would lead to the same table row, and the test could not
    // tell which one the limit is read by.
    ASSERT_NE(alliance.info().level, alliance.part<AllianceBuildings>().levelOf(E_g_alliance_building_type::juyitang))
        << "the sample alliance's level and its hall's differ";
    // Copies the row of the alliance's own level, changes only the count of cities, and puts it
    // back. A limit read by the hall's level would come from another row and not follow the
    // change.
    const auto allow = [&](uint32_t cities) {
        g_alliance_building_level row =
            *g_alliance_building_level_k.find(E_g_alliance_building_type::juyitang, alliance.info().level);
        row.change_value2 = cities;
        g_alliance_building_level_k.put(row);
    };
    // One city held and one bid for make two in use: a limit of 3 leaves room for city 3, and a
    // limit of 2 does not.
    server.player().push<Push::alliance_battle_city_update>(
        cs_alliance_battle_city{.city_id = 2, .def = {.id = ourGuid()}});
    settle();
    siege().ApplyInfo({.mine_bid_l = {1}});
    allow(3);
    EXPECT_EQ(siege().CanBidNum(), 3u);
    EXPECT_EQ(city(3).CanBid(), Can::OK) << "one held and one bid for, of three";
    allow(2);
    EXPECT_EQ(city(3).CanBid(), Can::Occupylimit);
    EXPECT_EQ(city(1).CanBid(), Can::OK) << "a bid made may still be raised";
}

TEST_F(SiegeStateJourney, AnAllianceShortOfLevelOrMembersOrAMemberOrOneInNoneMayNotBid) {
    using Can = AllianceBattleCity::E_CanBid;
    const auto setInt = [](E_g_global_var id, int value) { g_global_var_k.put({.id = idOf(id), .val_int = value}); };
    AllianceState& alliance = *player().feature<AllianceHome>().allianceState();
    // Asks for one member more than the alliance has, so it is short by the smallest margin.
    setInt(E_g_global_var::alliance_battle_bid_need_member_num, static_cast<int>(alliance.memberNum()) + 1);
    EXPECT_EQ(city(1).CanBid(), Can::NotEnoughMemberCnt);
    // The member count is still short here, so both conditions fail at once and the answer shows
    // which is checked first.
    setInt(E_g_global_var::alliance_battle_bid_need_level, alliance.info().level + 1);
    EXPECT_EQ(city(1).CanBid(), Can::NotEnoughLevel) << "the level is told first";
    // Both demands are lowered to what the alliance meets, so that the rank is the only thing left
    // to refuse the bid.
    setInt(E_g_global_var::alliance_battle_bid_need_level, 1);
    setInt(E_g_global_var::alliance_battle_bid_need_member_num, 1);

    // A copy of his own record with only the rank changed, so nothing else in the update can cause
    // the refusal.
    cs_alliance_mb demoted = alliance.mine()->cs();
    demoted.rank = static_cast<uint8_t>(E_g_alliance_rank::member);
    server.player().push<Push::alliance_mb_update>(demoted);
    settle();
    EXPECT_EQ(city(1).CanBid(), Can::NotPresident);

    logIn("ann");
    EXPECT_EQ(city(1).CanBid(), Can::NotPresident) << "one in no alliance";
    std::optional<std::string> told;
    // The refusal comes from the client's own check: the callback has run by the time Bid returns,
    // without settling, and no bid request reaches the server.
    city(1).Bid(1, [&](const Verdict& verdict) { told = verdict.done() ? "done" : refusalKey(verdict.refusal()); });
    EXPECT_EQ(told, "UI_AllianceWar_ErrorMessage_NotPresident");
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), 0);
}

TEST_F(SiegeStateJourney, ACheerNeedsItsPriceAFightingMemberAndCheersLeftToGiveAndTake) {
    using Can = AllianceBattleMember::E_CanBuff;
    const auto setInt = [](E_g_global_var id, int value) { g_global_var_k.put({.id = idOf(id), .val_int = value}); };
    // With none of the item in hand the cheer has to be paid in diamonds, which the price set
    // below puts out of reach.
    ASSERT_EQ(player().feature<Items>().count(AllianceBattleMember::BuffNeedItemId()), 0u);
    cs_alliance_battle_bf_info field{.city_id = 1, .circle = 2};
    auto resting = member(10, 1);
    auto fighting = member(11, 1);
    fighting.fight_index = 1;
    // A copy of the fighting member that differs only in having taken all the cheers he may, so
    // the limit alone sets their answers apart.
    auto cheered = fighting;
    cheered.buffed_times = AllianceBattleMember::BuffedTimesMax();
    field.off_members = {resting, fighting, cheered};
    server.player().push<Push::alliance_battle_bf_update>(field);
    settle();
    const auto& members = city(1).BF().OffMembers();
    const auto canBuff = [&](size_t at) { return members[at]->CanBuff(player()); };

    setInt(E_g_global_var::alliance_battle_buff_need_diamond, 2'000'000'000);
    EXPECT_EQ(canBuff(0), Can::NotEnoughRes) << "the price is told before that he does not fight";
    // With 0 items asked for, his 0 are enough and the diamonds no longer matter. The member who
    // is not fighting then gets the next refusal in line.
    setInt(E_g_global_var::alliance_battle_buff_need_item_cnt, 0);
    EXPECT_EQ(canBuff(0), Can::Invalid) << "no items needed counts as enough";
    EXPECT_EQ(canBuff(1), Can::OK);
    EXPECT_EQ(canBuff(2), Can::BuffedTimesMax);

    // The field is in circle 2, so these cheers are the ones that count against the limit for
    // giving.
    server.player().push<Push::alliance_battle_buff_update>(
        cs_alliance_battle_buff{.circle = 2, .cnt = siege().BuffTimesMax()});
    settle();
    EXPECT_EQ(canBuff(1), Can::BuffTimesMax);
    // The newer push replaces the count with one for circle 1, so for the field's circle 2 no
    // cheers are counted any more.
    server.player().push<Push::alliance_battle_buff_update>(
        cs_alliance_battle_buff{.circle = 1, .cnt = siege().BuffTimesMax()});
    settle();
    EXPECT_EQ(canBuff(1), Can::OK) << "the cheers of another circle do not count";
}

}  // namespace
}  // namespace legions
