#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

#include "base/system/byte_order.h"
#include "localserver/world/client_buffer.h"
#include "protocol/codec/protocol_writer.h"
#include "protocol/session/messages.h"
#include "support/base/expected_error.h"
#include "support/base/test_deadline.h"
#include "support/server/bare_client.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// A client that speaks the protocol by hand, and reads only when asked to.
class RawClient {
public:
    explicit RawClient(int port) : link_(TcpSocket::connect(kLoopback, port, AddressFamily::IPv4)) {}

    void send(ByteView bytes) {
        link_.sendBytes(bytes);
        link_.flush();
    }
    void sendMessage(ByteView message) {
        link_.sendMessage(message);
        link_.flush();
    }
    /// Hands the system whatever it will take of what is still queued.
    void flush() { link_.flush(); }
    std::vector<Bytes> receive() { return link_.receive(); }
    size_t unsentBytes() const { return link_.unsentBytes(); }
    /// Keeps the system's buffer for arriving bytes small, so that a client that does not read is soon full.
    void shrinkReceiving() {
        const int bytes = 64 << 10;
        setsockopt(link_.socket().descriptor(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }

    /// Steps `step` until the server has closed this end, or the test's time to give up comes: a busy machine may
    /// keep the server from it for long.
    template <class Step>
    bool isClosedBy(Step step) {
        while (!testDeadline::hasGivenUp()) {
            step();
            link_.receive();
            if (!link_.socket().isOpen()) return true;
            pollfd watched{link_.socket().descriptor(), POLLIN, 0};
            ::poll(&watched, 1, 1);
        }
        return false;
    }

private:
    ClientLink link_;
};

Bytes loginOf(const std::string& account, const std::string& token) {
    return codec::encode(cs_login_info{.userid = account, .session = token});
}

/// A stranger must not make the server hold a long message: the login is short.
TEST(GamePort, ClosesAStrangerThatAnnouncesMoreThanALoginAtOnce) {
    TestServer server;
    RawClient stranger(server.ports().game);
    Bytes announcement;
    appendBigEndian(announcement, uint32_t{64 << 10});
    announcement.resize(announcement.size() + 100, 'x');
    stranger.send(announcement);
    EXPECT_TRUE(stranger.isClosedBy([&] { server.step(); }));

    // Once logged in, a client may send as long a message as the protocol allows.
    BareClient client(server);
    client.logIn();
    EXPECT_EQ(client.ask(Request::get_player_id, Bytes(64 << 10, 0xff)), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(client.ask<Request::player_show>({client.snapshot().player_id}).player_id.name, "Veteran");
}

/// What a player may make the server hold: no more than the client's longest message, and that only for a while.
TEST(GamePort, ClosesAPlayerThatAnnouncesMoreThanAClientSendsOrLeavesAMessageHalfSent) {
    const TestServer tables;
    World world(TestServer::kStartTime);
    Interventions interventions;
    double now = 100;
    GameService service(world, interventions, 0, [&] { return now; });
    const auto loggedIn = [&](const std::string& account) {
        world.sessions.give(account, "token");
        auto client = std::make_unique<RawClient>(service.port());
        client->sendMessage(loginOf(account, "token"));
        for (int steps = 0; steps < 1000 && client->receive().empty(); ++steps) service.step();
        EXPECT_TRUE(world.findPlayer(account)->online()) << account;
        return client;
    };
    const auto announce = [](uint32_t length, size_t sent) {
        Bytes frame;
        appendBigEndian(frame, length);
        frame.resize(frame.size() + sent, 'x');
        return frame;
    };

    const auto greedy = loggedIn("veteran_greedy");
    greedy->send(announce(16 << 20, 1 << 20));
    EXPECT_TRUE(greedy->isClosedBy([&] { service.step(); }));

    const auto halfway = loggedIn("veteran_halfway");
    const auto whole = loggedIn("veteran_whole");
    const Bytes request = requestMessage(1, cs_request_type::get_player_id, Bytes(ClientLink::kLargestMessage - 64, 0));
    Bytes firstHalf;
    appendBigEndian(firstHalf, static_cast<uint32_t>(request.size()));
    firstHalf.insert(firstHalf.end(), request.begin(), request.begin() + static_cast<ptrdiff_t>(request.size() / 2));
    halfway->send(firstHalf);
    whole->send(firstHalf);
    for (int steps = 0; steps < 10; ++steps) service.step();
    now += GameService::kMessageSeconds - 1;
    whole->send(ByteView(request).subspan(request.size() / 2));
    bool answered = false;
    for (int steps = 0; steps < 1000 && !answered; ++steps) {
        service.step();
        for (const Bytes& message : whole->receive()) answered |= !parseServerMessage(message)->isPush;
    }
    EXPECT_TRUE(answered);
    now += 2;
    EXPECT_TRUE(halfway->isClosedBy([&] { service.step(); }));
    EXPECT_TRUE(world.findPlayer("veteran_whole")->online());
}

TEST(GamePort, ClosesAConnectionThatHasNotLoggedInInTime) {
    const TestServer tables;
    World world(TestServer::kStartTime);
    Interventions interventions;
    double now = 100;
    GameService service(world, interventions, 0, [&] { return now; });
    world.sessions.give("veteran", "token");

    RawClient late(service.port()), prompt(service.port());
    for (int steps = 0; service.links().size() < 2 && steps < 1000; ++steps) service.step();
    now += GameService::kLoginSeconds - 1;
    prompt.sendMessage(loginOf("veteran", "token"));
    for (int steps = 0; steps < 10; ++steps) service.step();
    now += 2;
    EXPECT_TRUE(late.isClosedBy([&] { service.step(); }));
    ASSERT_EQ(service.links().size(), 1u);
    EXPECT_NE(service.links()[0]->player, nullptr);
}

/// A client that sends and never reads: each step serves a few of its requests, none while its answers wait, and
/// another client is answered in the same step all along.
TEST(GamePort, ServesAClientThatDoesNotReadOnlyAsItReads) {
    TestServer server;
    const cs_player_id filler{.name = std::string(2000, 'x')};
    server.serve<Request::get_player_id>(
        [&](Player&, const cs_player_id_list&) { return cs_lookup_player_info_list{.playerL = {filler}}; });
    server.playerWithRole("flooder");
    server.world().sessions.give("flooder", "token");
    RawClient flooder(server.ports().game);
    flooder.shrinkReceiving();
    flooder.sendMessage(loginOf("flooder", "token"));
    for (int steps = 0; steps < 1000 && flooder.receive().empty(); ++steps) server.step();

    constexpr int kRequests = 8000;
    for (uint32_t id = 1; id <= kRequests; ++id)
        flooder.sendMessage(requestMessage(id, Request::get_player_id, codec::encode(cs_player_id_list{})));
    server.step();
    EXPECT_LE(server.requestCount(Request::get_player_id), GameService::kMessagesPerStep);

    BareClient other(server, "veteran2");
    other.logIn();
    for (int round = 0; round < 50; ++round) {
        flooder.flush();
        server.step();
        EXPECT_EQ(other.ask<Request::get_player_id>().playerL.size(), 1u);
    }
    const int servedUnread = server.requestCount(Request::get_player_id) - 50;
    EXPECT_LT(servedUnread, kRequests / 2);

    int answers = 0;
    while (answers < kRequests && !testDeadline::hasGivenUp()) {
        flooder.flush();
        server.step();
        for (const Bytes& message : flooder.receive()) answers += parseServerMessage(message)->isPush ? 0 : 1;
    }
    EXPECT_EQ(answers, kRequests);
}

TEST(GamePort, DropsAClientWhoseUnreadPushesPileUp) {
    TestServer server;
    server.world().sessions.give("idle", "token");
    RawClient idle(server.ports().game);
    idle.shrinkReceiving();
    idle.sendMessage(loginOf("idle", "token"));
    for (int steps = 0; steps < 1000 && idle.receive().empty(); ++steps) server.step();
    ASSERT_TRUE(server.world().findPlayer("idle")->online());

    server.sendBytes(Bytes(GameService::kMostUnsentEver / 2, 0));
    server.step();
    EXPECT_TRUE(server.world().findPlayer("idle")->online());
    // The system's buffers take a few megabytes of it at most.
    server.sendBytes(Bytes(GameService::kMostUnsentEver, 0));
    server.step();
    EXPECT_FALSE(server.world().findPlayer("idle")->online());
}

/// A push of a string that takes this many bytes in its frame, about as many as the client's buffer.
cs_string inviteCodeFramedIn(size_t framed) {
    const size_t fixed = framedLength(serverPushMessage(cs_s_push_type::invite_code, {}));
    const size_t length = framed - fixed - codec::ProtocolWriter::dynSizeLength(framed - fixed);
    return {std::string(length, 'x')};
}

// The client drops his connection on a message longer than his buffer, and loses what else was on the way: the server
// writes none, says so, and tells an answer that it could not write as a failure, which changes nothing, so that nobody
// waits for it.
TEST(GamePort, WritesNoMessagePastTheClientsBuffer) {
    TestServer server;
    BareClient client(server);
    client.logIn();
    const cs_string fits = inviteCodeFramedIn(clientBuffer());
    ASSERT_EQ(framedLength(serverPushMessage(cs_s_push_type::invite_code, codec::encode(fits))), clientBuffer());
    const cs_string past{fits.s + "x"};
    const ExpectedError error("past the client's buffer");

    server.player().push<cs_s_push_type::invite_code>(past);
    server.player().push<cs_s_push_type::invite_code>(fits);
    std::vector<size_t> heard;
    for (const auto& [type, record] : client.pushesHeard())
        if (type == cs_s_push_type::invite_code) heard.push_back(record.size());
    EXPECT_THAT(heard, testing::ElementsAre(codec::encode(fits).size()));

    server.player().state.pvp_energy.audit_val = 10;
    server.serve<Request::hero_comment_list>([&](Player& player, const cs_uint16_double&) {
        player.state.pvp_energy.audit_val = 0;
        return cs_hero_comment_list{.comments = {{.content = past.s}}};
    });
    EXPECT_EQ(client.ask(Request::hero_comment_list, codec::encode(cs_uint16_double{})),
              cs_error::COMMON_TIPS_unknown_error);
    EXPECT_EQ(server.player().state.pvp_energy.audit_val, 10u)
        << "a request whose answer was not sent changed the player";
    EXPECT_EQ(error.count(), 2);
    EXPECT_TRUE(server.player().online());
}

}  // namespace
}  // namespace legions::localserver
