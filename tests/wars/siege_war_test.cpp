/*
 * Plays the siege through the client's state objects, with hardly a tap, and compares what they
 * say with the server's own records. The tests start in the bidding that the fixture's SetUp
 * leaves and log in themselves, so that they can alter the server's data before the client first
 * reads it. Bids, joins and leaves go through answerOf, which settles the game and hands back an
 * error code, once getInfo has loaded the cities. From there moveWarTo and passTime carry both
 * clocks on through the gathering and the fight.
 */
#include "player/items/items.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/world_map/world_map.h"
#include "wars/siege_steps.h"

namespace legions {
namespace {

using Phase = cs_alliance_battle_city_status;
constexpr uint8_t kWestguard = 1;
constexpr uint8_t kFrostgate = 2;

// The optional stays empty when the question is refused or when no answer has come by the end of
// settle, so callers test it before they read the list.
std::optional<cs_alliance_battle_bid_l> bidsFor(AllianceBattleCity& city, Journey& journey) {
    std::optional<cs_alliance_battle_bid_l> list;
    city.BidList([&](const Verdict& verdict, const cs_alliance_battle_bid_l& answer) {
        if (verdict.done()) list = answer;
    });
    journey.settle();
    return list;
}

TEST_F(SiegeWarJourney, OnTheWarDayThePresidentOutbidsTheRivalAndHisAllianceTakesTheCity) {
    logIn();
    ASSERT_EQ(getInfo(), cs_error::ok);
    EXPECT_EQ(city(kWestguard).Status(), Phase::bid);
    EXPECT_EQ(city(kFrostgate).Def().id, rival().info.guid) << "the rival holds Frostgate";
    EXPECT_GT(siege().BidTimer()->remain(), 0u);

    const auto bids = bidsFor(city(kWestguard), *this);
    // Stops the test here, as l[0] is read next.
    ASSERT_TRUE(bids && bids->l.size() == 1);
    EXPECT_EQ(bids->l[0].alliance_id.id, rival().info.guid);
    EXPECT_EQ(bids->l[0].price, 800u);

    // 900 beats the 800 listed above and leaves the funds at once: 2000 - 900 = 1100.
    EXPECT_EQ(answerOf([&](auto done) { city(kWestguard).Bid(900, done); }), cs_error::ok);
    EXPECT_TRUE(city(kWestguard).Bidded());
    EXPECT_EQ(ours().info.funds, 1100);

    moveWarTo("prepare");
    ASSERT_EQ(getInfo(), cs_error::ok);
    EXPECT_EQ(city(kWestguard).Status(), Phase::prepare);
    EXPECT_EQ(city(kWestguard).Off().id, ours().info.guid) << "the highest bid attacks";
    EXPECT_EQ(rival().info.funds, 8000) << "the rival's bid is paid back";
    EXPECT_EQ(city(kFrostgate).Record().status, Phase::none) << "no one bid for Frostgate";

    EXPECT_EQ(answerOf([&](auto done) { city(kWestguard).Join(done); }), cs_error::ok);
    EXPECT_TRUE(city(kWestguard).IsJoined());
    EXPECT_EQ(siege().CityId(), kWestguard);
    // The bots follow in the seconds after he joins, so the clock has to move before they are
    // counted. More than 3 means himself and at least three others.
    passTime(5);
    EXPECT_GT(city(kWestguard).PrepareMembers().size(), 3u) << "the bots of his alliance follow him";
    EXPECT_GT(city(kWestguard).MinePower(), 0u);

    moveWarTo("fight");
    // The reference is held while the clock moves on below, so the same field is seen going from
    // cheering to acting.
    const AllianceBattleBF& field = city(kWestguard).BF();
    EXPECT_EQ(field.Status(), cs_alliance_battle_bf_status::buff);
    EXPECT_EQ(field.Circle(), 1);
    ASSERT_FALSE(field.DefMembers().empty()) << "the garrison defends";
    EXPECT_EQ(field.DefMembers()[0]->PlayerId().id, 0u);
    EXPECT_EQ(field.OffMembers()[0]->FightIndex(), 1);

    // The cheering lasts as many seconds as the table says; passing just that many brings on the
    // fights.
    passTime(static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_fight_buff_dur)));
    EXPECT_EQ(field.Status(), cs_alliance_battle_bf_status::acting);
    ASSERT_TRUE(field.Results() && !field.Results()->empty());
    EXPECT_FALSE(field.Results()->front().events_off.empty()) << "the replay has its events";

    // At most 20 turns of 120 seconds, 2400 in all: a war that does not end fails the next check
    // instead of holding up the run.
    for (int circle = 0; circle < 20 && city(kWestguard).Record().status != Phase::none; ++circle) passTime(120);
    EXPECT_EQ(city(kWestguard).Record().status, Phase::none) << "the war ends";
    EXPECT_EQ(city(kWestguard).Def().id, ours().info.guid) << "the garrison fell";
    ASSERT_TRUE(city(kWestguard).OffOld());
    EXPECT_EQ(city(kWestguard).OffOld()->id, ours().info.guid);
}

// The task area's shortcut to the war stands from the login while the alliance bids or its member waits in a city,
// before the map of the cities has ever been opened.
TEST_F(SiegeWarJourney, TheShortcutToTheWarStandsFromTheLoginWhileTheAllianceHasBid) {
    // Written straight into the server's war before the login, so the client is not the one that
    // made the bid and has to learn of it.
    war().bids[kWestguard].push_back({.city_id = kWestguard, .price = 900, .alliance_id = {.id = ours().info.guid}});
    logIn();
    settle();
    EXPECT_TRUE(isShown("modeTip_alliancewar"));
    tap("modeTip_alliancewar");
    waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the map of the cities");
}

TEST_F(SiegeWarJourney, TheShortcutToTheWarStandsFromTheLoginWhileAMemberWaitsInACity) {
    war().bids[kWestguard].push_back({.city_id = kWestguard, .price = 900, .alliance_id = {.id = ours().info.guid}});
    // The bid is placed before this move, which makes the highest bidder the attacker, and the
    // member joins after it, when his alliance is a side of the city's war.
    server.moveTo("alliance war", "prepare");
    localserver::joinSiege(server.world(), server.player(), kWestguard);
    logIn();
    settle();
    EXPECT_TRUE(isShown("modeTip_alliancewar"));
}

/// The rival alliance, renamed by one who took it over, is still the rival on the next war day: it holds its city
/// under its new name, and no second rival is founded under the old one to bid.
TEST_F(SiegeWarJourney, ARenamedRivalIsStillTheRivalOnTheNextWarDay) {
    // A reference to the server's record, so the new name below is given to the rival itself; its
    // guid stays the same and is what the checks go by.
    localserver::ServerAlliance& before = rival();
    const size_t alliances = localserver::alliancesOf(server.world()).list.size();
    before.info.name = "Summit Watch";
    // Passing through the fight puts this day's bidding behind, so the bidding reached next is
    // that of another war.
    moveWarTo("fight");
    moveWarTo("bid");
    logIn();
    ASSERT_EQ(getInfo(), cs_error::ok);
    EXPECT_EQ(city(kFrostgate).Def().id, before.info.guid);
    EXPECT_EQ(city(kFrostgate).Def().name, "Summit Watch");
    const auto bids = bidsFor(city(kWestguard), *this);
    ASSERT_TRUE(bids);
    for (const cs_alliance_battle_bid& bid : bids->l) EXPECT_EQ(bid.alliance_id.id, before.info.guid);
    EXPECT_EQ(localserver::alliancesOf(server.world()).list.size(), alliances);
}

TEST_F(SiegeWarJourney, TheServerRefusesWhatTheDayOrThePostDoesNotAllow) {
    logIn();
    ASSERT_EQ(getInfo(), cs_error::ok);
    // It is still the bidding: there is no gathering to join yet, nor has he joined one that he
    // could leave.
    EXPECT_EQ(answerOf([&](auto done) { city(kWestguard).Join(done); }), cs_error::alliance_battle_prepare_not);
    EXPECT_EQ(answerOf([&](auto done) { city(kWestguard).Leave(done); }), cs_error::alliance_battle_leave_fight);

    // Set just before the bid that it is meant for, since it is the next bid request that it
    // refuses.
    server.refuseNext(cs_request_type::alliance_battle_bid, cs_error::alliance_battle_bid_timeout);
    EXPECT_EQ(answerOf([&](auto done) { city(kWestguard).Bid(900, done); }), cs_error::alliance_battle_bid_timeout);
    EXPECT_FALSE(city(kWestguard).Bidded()) << "a refused bid is none";

    const int before = server.requestCount(cs_request_type::alliance_battle_bid);
    // 5000 is more than the 2000 in the funds. answerOf gives a code for the client's own refusals
    // too, so only the count of requests shows that the server was not asked.
    EXPECT_NE(answerOf([&](auto done) { city(kWestguard).Bid(5000, done); }), cs_error::ok)
        << "beyond the funds: refused at once";
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_battle_bid), before) << "and nothing sent";

    // Both bids above failed, so the alliance comes to the gathering without one.
    moveWarTo("prepare");
    EXPECT_EQ(answerOf([&](auto done) { city(kWestguard).Join(done); }), cs_error::COMMON_TIPS_invalid_request)
        << "no side of this city's war";
}

TEST_F(SiegeWarJourney, AMemberLeavesBeforeTheFightAndCheersOneOfHisSideInTheCheerPhase) {
    const auto drum = AllianceBattleMember::BuffNeedItemId();
    server.player().state.items.push_back({.id = drum, .count = 1});
    logIn();
    getInfo();
    // The answers to these steps are not looked at here; a step that failed shows in the checks
    // that follow.
    answerOf([&](auto done) { city(kWestguard).Bid(900, done); });
    moveWarTo("prepare");
    answerOf([&](auto done) { city(kWestguard).Join(done); });
    EXPECT_EQ(answerOf([&](auto done) { city(kWestguard).Leave(done); }), cs_error::ok);
    EXPECT_FALSE(city(kWestguard).IsJoined());
    EXPECT_EQ(siege().CityId(), 0);
    // He goes back in, so that the attackers have a member when the fight opens.
    answerOf([&](auto done) { city(kWestguard).Join(done); });

    moveWarTo("fight");
    const AllianceBattleBF& field = city(kWestguard).BF();
    ASSERT_FALSE(field.OffMembers().empty());
    // A copy of the pointer keeps this fighter alive even if the field replaces its list; the
    // cheer is then read back from whoever stands first in the field now.
    const std::shared_ptr<AllianceBattleMember> fighter = field.OffMembers().front();
    ASSERT_EQ(fighter->CanBuff(player()), AllianceBattleMember::E_CanBuff::OK);
    EXPECT_EQ(answerOf([&](auto done) { fighter->AllianceBattleBuff(player(), done); }), cs_error::ok);
    EXPECT_EQ(siege().BuffTimes(field.Circle()), 1u);
    EXPECT_EQ(field.OffMembers().front()->BuffedTimes(), 1);
    EXPECT_EQ(player().feature<Items>().count(drum), 0u) << "the drum pays for it";
}

/// A member sent to a city who leaves the alliance is out of its gathering: his side counts him no more, and he may be
/// sent again for the alliance that he joins next.
TEST_F(SiegeWarJourney, AMemberWhoLeavesTheAllianceLeavesTheCitysGathering) {
    localserver::Player& deserter = server.playerWithRole("deserter");
    deserter.state.player_info.level = g_function_unlock_k.at(E_g_function::alliance).unlock_player_level;
    // He becomes a member by an entry in the server's list, with the level that unlocks alliances,
    // rather than by applying to join.
    ours().members.push_back({.playerId = deserter.id()});
    logIn();
    getInfo();
    answerOf([&](auto done) { city(kWestguard).Bid(900, done); });
    moveWarTo("prepare");
    // A second client acts for the deserter, while the president's own is merely settled after
    // each step and has to hear of the change.
    BareClient client(server, "deserter");
    client.logIn();
    ASSERT_EQ(client.ask(cs_request_type::alliance_battle_mb_join, codec::encode(cs_uint8{kWestguard})), cs_error::ok);
    settle();
    const auto isHim = [&](const auto& member) { return member->PlayerId().id == deserter.id(); };
    ASSERT_TRUE(std::ranges::any_of(city(kWestguard).PrepareMembers(), isHim));

    client.ask<cs_request_type::alliance_leave>();
    settle();
    EXPECT_FALSE(std::ranges::any_of(city(kWestguard).PrepareMembers(), isHim));
    // The server's own lists are searched as well, for every city and not just Westguard.
    for (const auto& [cityId, joined] : war().joined)
        for (const cs_alliance_battle_team_mb& member : joined)
            EXPECT_NE(member.player_id.id, deserter.id()) << "he waits in no city";
}

}  // namespace
}  // namespace legions
