// What the server gives back, it gives back as it was paid: a tournament's ticket that real diamonds paid when the
// diamonds fell short comes back in real diamonds, and an outbid bid in what it was bid in; and what it gives back
// was never counted as spent.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "support/server/busy_bots.h"
#include "support/server/holdings.h"
#include "tests/localserver/table_limits.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

struct Purse {
    uint32_t diamonds = 0;
    uint32_t ingots = 0;
    bool operator==(const Purse&) const = default;
};

void PrintTo(const Purse& purse, std::ostream* out) {
    *out << purse.diamonds << " diamonds and " << purse.ingots << " real diamonds";
}

Purse purseOf(const Player& player) {
    return {player.state.diamond, player.state.diamond_real};
}

/// The first of the bots' tournaments that register, as the hall lists it.
cs_competition_brief aBotsTournament(AtTheEdge& t) {
    const auto list = t.client.ask<Request::competition_get_list>({.value1 = 1, .value2 = 10});
    if (list.briefs.empty()) throw std::logic_error("the bots keep no tournament open");
    return list.briefs.front();
}

/// The veteran registers for a bots' tournament; the answer's ticket is the template's.
uint32_t registerForABotsTournament(AtTheEdge& t) {
    const cs_competition_brief brief = aBotsTournament(t);
    EXPECT_EQ(t.client.ask(Request::competition_register, codec::encode(cs_uint32{brief.competition_guid})),
              cs_error::ok);
    return g_competition_k.at(brief.template_id).ticket_cost;
}

void cancelTheRegistration(AtTheEdge& t) {
    EXPECT_EQ(t.client.ask(Request::competition_cancel_register), cs_error::ok);
}

/// So many diamonds more than the ticket of the bots' first tournament, or so many fewer, and so many real
/// diamonds.
std::function<void(AtTheEdge&)> holding(int64_t diamondsBeyondTheTicket, uint32_t ingots) {
    return [=](AtTheEdge& t) {
        const int64_t ticket = g_competition_k.at(aBotsTournament(t).template_id).ticket_cost;
        t.player.state.diamond = static_cast<uint32_t>(std::max<int64_t>(0, ticket + diamondsBeyondTheTicket));
        t.player.state.diamond_real = ingots;
    };
}

/// A bid on the first lot of the veteran's alliance's auction, one above its highest, and a bot's bid over it later.
void bidAndBeOutbid(AtTheEdge& t) {
    const auto lots = t.client.ask<Request::alliance_boss_auction_goods>(
        {.type = cs_alliance_boss_auction_type::alliance, .page = 1});
    ASSERT_FALSE(lots.list.empty());
    const cs_alliance_boss_auction_goods& lot = lots.list.front();
    EXPECT_EQ(t.client.ask(Request::alliance_boss_auction_buy, codec::encode(cs_alliance_boss_auction_buy{
                                                                   .id = lot.id,
                                                                   .type = cs_alliance_boss_auction_type::alliance,
                                                                   .buy_type = cs_alliance_boss_auction_buy_type::bid,
                                                                   .price = lot.bid_price + 1})),
              cs_error::ok);
}

void lootInTheAuction(AtTheEdge& t) {
    presideOverAlliance(t.player);
    auctionBossLoot(t.server.world(), *allianceOf(t.player), g_alliance_boss_type_k.at(1));
    t.player.state.diamond = 10;
    t.player.state.diamond_real = 50000;
}

TEST(Refunds, WhatIsGivenBackComesBackInTheCoinThatPaidIt) {
    struct Case {
        const char* name;
        std::function<void(AtTheEdge&)> hold;
        std::function<void(AtTheEdge&)> pay;
        std::function<void(AtTheEdge&)> giveBack;
    };
    const auto registerFor = [](AtTheEdge& t) { registerForABotsTournament(t); };
    const auto outbidLater = [](AtTheEdge& t) { t.server.world().advance(31); };
    const Case cases[] = {
        {"a ticket paid in diamonds", holding(10, 50000), registerFor, cancelTheRegistration},
        {"a ticket paid with the last diamonds", holding(0, 50000), registerFor, cancelTheRegistration},
        {"a ticket paid in real diamonds, the diamonds one short", holding(-1, 50000), registerFor,
         cancelTheRegistration},
        {"a ticket paid in real diamonds without a diamond", holding(-int64_t{UINT32_MAX}, 50000), registerFor,
         cancelTheRegistration},
        {"an auction's bid in real diamonds, outbid by a bot", lootInTheAuction, bidAndBeOutbid, outbidLater},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AtTheEdge t;
        test.hold(t);
        const Purse before = purseOf(t.player);
        test.pay(t);
        ASSERT_NE(purseOf(t.player), before) << "the cost is taken";
        test.giveBack(t);
        EXPECT_EQ(purseOf(t.player), before);
    }
}

// A ticket given back was never spent: what counts spending (the tiers of consumption, the season's aims, the voucher
// tasks) hears of it only once registering closes and it is spent for good, so that registering and leaving again
// and again counts nothing.
TEST(Refunds, ATicketCountsAsSpentOnlyOnceRegisteringCloses) {
    AtTheEdge t;
    t.player.state.diamond = 1000;
    std::vector<Goods> heard;
    const AfterSpending listening([&](Player& player, const std::vector<Goods>& costs) {
        if (&player == &t.player) heard.insert(heard.end(), costs.begin(), costs.end());
    });
    registerForABotsTournament(t);
    cancelTheRegistration(t);
    EXPECT_TRUE(heard.empty()) << "a ticket given back";

    t.player.state.competition_register_timer = {};
    const uint16_t templateId = aBotsTournament(t).template_id;
    const uint32_t ticket = registerForABotsTournament(t);
    EXPECT_TRUE(heard.empty()) << "while the tournament registers";
    t.server.world().advance(g_competition_k.at(templateId).register_dur + 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().count, ticket);
    EXPECT_EQ(heard.front().id, idOf(E_g_res_type::diamond));
}

// A tournament that times out for want of entrants gives its creator back what making it cost, in the coin of its
// template, and that was never counted as spent.
TEST(Refunds, ATournamentThatNeverRunsGivesItsCreatorBackWhatMakingItCost) {
    // The first costs money, the second diamonds.
    for (const uint16_t templateId : {1, 2}) {
        SCOPED_TRACE("template " + std::to_string(templateId));
        AtTheEdge t;
        const g_competition& row = g_competition_k.at(templateId);
        const auto makers = takeUpEveryBot(t.server);
        t.player.state.player_info.level = 50;
        t.player.state.money = 1'000'000;
        t.player.state.diamond = 1000;
        std::vector<Goods> heard;
        const AfterSpending listening([&](Player& player, const std::vector<Goods>& costs) {
            if (&player == &t.player) heard.insert(heard.end(), costs.begin(), costs.end());
        });
        const Holdings before(t.player);
        ASSERT_EQ(t.client.ask(Request::competition_create, codec::encode(cs_uint32{row.id})), cs_error::ok);
        ASSERT_FALSE(holdsAsBefore(t.player, before)) << "making it costs";

        t.server.world().advance(row.register_dur + 1);
        ASSERT_EQ(t.client.heard<cs_s_push_type::competition_register_timeout>().size(), 1u)
            << "a bot was free to enter it";
        EXPECT_TRUE(holdsAsBefore(t.player, before));
        EXPECT_TRUE(heard.empty()) << "what was given back was never spent";
    }
}

// One that runs has spent what making it cost, once registering closes.
TEST(Refunds, ATournamentThatRunsCountsWhatMakingItCostAsSpentAsItBegins) {
    AtTheEdge t;
    t.player.state.player_info.level = 50;
    t.player.state.money = 1'000'000;
    std::vector<Goods> heard;
    const AfterSpending listening([&](Player& player, const std::vector<Goods>& costs) {
        if (&player == &t.player) heard.insert(heard.end(), costs.begin(), costs.end());
    });
    const g_competition& row = g_competition_k.at(1);
    ASSERT_EQ(t.client.ask(Request::competition_create, codec::encode(cs_uint32{row.id})), cs_error::ok);
    EXPECT_TRUE(heard.empty()) << "while the tournament registers";
    t.server.world().advance(row.register_dur + 1);
    ASSERT_EQ(t.client.heard<cs_s_push_type::competition_startup>().size(), 1u) << "the bots fill it";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().id, row.create_cost_type);
    EXPECT_EQ(heard.front().count, row.create_cost);
}

// An auction's bid is held: outbid, it comes back and was never spent; once the lot closes on it, it is spent.
TEST(Refunds, ABidCountsAsSpentOnlyOnceItWinsTheLot) {
    AtTheEdge t;
    lootInTheAuction(t);
    std::vector<Goods> heard;
    const AfterSpending listening([&](Player& player, const std::vector<Goods>& costs) {
        if (&player == &t.player) heard.insert(heard.end(), costs.begin(), costs.end());
    });
    bidAndBeOutbid(t);
    t.server.world().advance(31);
    EXPECT_TRUE(heard.empty()) << "a bid outbid";

    const auto lot =
        t.client.ask<Request::alliance_boss_auction_goods>({.type = cs_alliance_boss_auction_type::alliance, .page = 1})
            .list.front();
    // Just below the buy-out, where no bot bids over it.
    const uint32_t price = lot.fix_price - 1;
    EXPECT_EQ(t.client.ask(Request::alliance_boss_auction_buy, codec::encode(cs_alliance_boss_auction_buy{
                                                                   .id = lot.id,
                                                                   .type = cs_alliance_boss_auction_type::alliance,
                                                                   .buy_type = cs_alliance_boss_auction_buy_type::bid,
                                                                   .price = price})),
              cs_error::ok);
    EXPECT_TRUE(heard.empty()) << "a bid that the lot holds";
    t.server.world().advance(lot.timer.dur + 1);
    t.client.ask<Request::alliance_boss_auction_goods>({.type = cs_alliance_boss_auction_type::alliance, .page = 1});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().count, price);
    EXPECT_EQ(heard.front().id, idOf(E_g_res_type::diamond_real));
}

}  // namespace
}  // namespace legions::localserver
