#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "localserver/net/tcp_listener.h"
#include "support/base/expected_error.h"
#include "support/server/bare_client.h"

namespace legions::localserver {
namespace {

TEST(LocalServer, AdmitsOnlyTheTokenThatTheEntryServerGave) {
    TestServer server;
    server.world().sessions["veteran"] = "right";
    EXPECT_EQ(BareClient(server).logIn("wrong"), cs_login_result::session_timeout);
    EXPECT_EQ(BareClient(server).logIn("right"), cs_login_result::ok);
}

TEST(LocalServer, AnswersWhatItCannotServeWithAnError) {
    TestServer server;
    server.serve<cs_request_type::player_equip>([](Player&, const cs_uint16&) { fail("no such row"); });
    BareClient client(server);
    client.logIn();
    const ExpectedError unserved("no feature serves the request 60000");
    const ExpectedError broken("no such row");
    EXPECT_EQ(client.ask(static_cast<cs_request_type>(60'000)), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(client.ask(cs_request_type::player_equip), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(client.ask(cs_request_type::player_equip, codec::encode(cs_uint16{1})),
              cs_error::COMMON_TIPS_unknown_error);
}

TEST(LocalServer, SpendsAllOfTheCostsOrNone) {
    TestServer server;
    Player& player = server.player("pauper");
    player.state.money = 0;
    player.state.items.clear();
    const Goods coins = Goods::resource(E_g_res_type::money, 60);
    EXPECT_EQ(grant(player, {coins, Goods::item(5, 2)}).items.at(0).count, 2);

    EXPECT_THROW(spend(player, {Goods::item(5, 1), coins, coins}), Refusal);
    spend(player, {Goods::item(5, 2), coins});
    EXPECT_EQ(player.state.money, 0);
    EXPECT_TRUE(player.state.items.empty());
}

TEST(LocalServer, TakesACountOfGoodsWithoutWrappingAndRefusesWhatCannotBeHeld) {
    EXPECT_EQ(timesCount(50, 85'899'345), 4'294'967'250u);
    EXPECT_THROW(timesCount(50, 85'899'346), Refusal);  // 2^32 + 4: would cost 4
    EXPECT_THROW(timesCount(2, 4'294'967'295u), Refusal);
    EXPECT_EQ(timesCount(0, 4'294'967'295u), 0u);
    EXPECT_EQ(Goods::item(201, 1).times(4'294'967'295u).count, 4'294'967'295u);

    TestServer server;
    Player& player = server.player("hoarder");
    player.state.money = 0;
    player.state.items = {{201, 13}};
    const Goods tooMany = Goods::item(201, 4'294'967'283u);  // one past what a cell holds, on top of 13
    EXPECT_THROW(grant(player, {Goods::resource(E_g_res_type::money, 60), tooMany}), Refusal);
    EXPECT_THROW(trade(player, {}, {Goods::item(201, 4'294'967'000u), Goods::item(201, 1'000)}), Refusal);
    player.state.money = 60;
    EXPECT_THROW(trade(player, {Goods::resource(E_g_res_type::money, 60)}, {tooMany}), Refusal);
    EXPECT_EQ(player.state.money, 60u);
    EXPECT_EQ(player.state.items, (std::vector<cs_item>{{201, 13}}));

    trade(player, {Goods::resource(E_g_res_type::money, 60)}, {Goods::item(201, 4'294'967'282u)});
    EXPECT_EQ(player.state.money, 0u);
    EXPECT_EQ(player.state.items, (std::vector<cs_item>{{201, 4'294'967'295u}}));
}

TEST(LocalServer, AnAccountsPlayerHasTheSameIdInEveryRunWhoeverCameFirst) {
    const TestServer tables;  // loads what the seeds of a new player read
    World first(0), second(0);
    const uint32_t veteran = first.player("veteran").state.player_id;
    const uint32_t newcomer = first.player("newcomer").state.player_id;
    EXPECT_NE(veteran, newcomer);
    EXPECT_EQ(second.player("newcomer").state.player_id, newcomer);
    EXPECT_EQ(second.player("veteran").state.player_id, veteran);
    EXPECT_EQ(second.findPlayerById(newcomer), &second.player("newcomer"));
}

/// The end of a dropped connection may reach the client a moment after the server has let go of it; until then the
/// client would read nothing and go on as if connected.
TEST(LocalServer, ADroppedConnectionSettlesOnlyOnceTheClientCanSeeItsEnd) {
    TestServer server;
    const TcpSocket client = TcpSocket::connect(kLoopback, server.ports().game, AddressFamily::IPv4);
    server.settleWith(client);
    const std::vector<int> held = server.holdTheEnds();
    ASSERT_EQ(held.size(), 1u);
    server.disconnect();
    const std::jthread late([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (const int descriptor : held) ::close(descriptor);
    });
    server.settleWith(client);
    pollfd watched{client.descriptor(), POLLRDHUP, 0};
    EXPECT_EQ(::poll(&watched, 1, 0), 1) << "the client can see the end";
}

TEST(LocalServer, NamesAPortThatIsInUse) {
    const TestServer first;
    for (const Ports& ports : {Ports{first.ports().game, 0, 0, 0, 0, 0}, Ports{0, 0, 0, first.ports().log, 0, 0}}) {
        EXPECT_THAT(
            [&] { LocalServer({.ports = ports}); },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(std::to_string(ports.game + ports.log))));
    }
}

}  // namespace
}  // namespace legions::localserver
