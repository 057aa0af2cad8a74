/*
 * Encodes a battle setup, posts it over HTTP to the check service and compares the decoded answer
 * with the result of running the same replay in this process. Both run the same simulation, so
 * type, frame count and remaining attackers must agree on either port. A body that cannot be
 * decoded is answered with 400.
 */
#include <future>

#include "core/http/http.h"
#include "editor_fixture.h"
#include "localserver/net/http_types.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/battle_result.h"
#include "support/server/test_server.h"

namespace legions {
namespace {

using localserver::HttpHost;

/// The local server's battle check service, asked as the tools ask it.
class CheckService : public EditorFixture {
public:
    /// Posts on a worker while the server serves in steps, as it does between the frames of a journey.
    HttpResponse post(int port, std::string body) {
        // The request blocks until it is answered, and the server answers only while step() runs
        // on this thread, so a direct call would never return. launch::async is needed too: a
        // deferred task would never become ready, and the loop would not end.
        auto reply = std::async(std::launch::async, [port, body = std::move(body)] {
            HttpProgress progress;
            return performHttp({.url = fmt::format("http://127.0.0.1:{}/battle_server/battle_check", port),
                                .method = "POST",
                                .body = body},
                               progress);
        });
        while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server.step();
        return reply.get();
    }

    // Three heroes against two, so that the sides cannot be mistaken for each other.
    cs_battle_replay_info freeSetup() {
        editor->mine = {hero(15001), hero(14001), hero(13052)};
        editor->enemy = {hero(15002), hero(14002)};
        return {.bf_info = editor->getBFInfo().value()};
    }

    TestServer server;
};

TEST_F(CheckService, FightsThePostedReplayAsTheClientWouldOnBothPorts) {
    const cs_battle_replay_info replay = freeSetup();
    const cs_battle_result expected = runReplay(replay).result;
    const Bytes body = codec::encode(replay);
    for (const int port : {server.ports().battleCheck, server.ports().pkCheck}) {
        const HttpResponse response = post(port, std::string(codec::asChars(body)));
        ASSERT_EQ(response.status, 200) << response.error;
        cs_battle_result result;
        ASSERT_TRUE(codec::decode(codec::asBytes(response.body), result));
        EXPECT_EQ(result.type, expected.type);
        EXPECT_EQ(result.frame_count, expected.frame_count);
        EXPECT_EQ(result.remainInfo_off.size(), expected.remainInfo_off.size());
    }
    // Were the ports equal, the loop would have asked one port twice.
    EXPECT_NE(server.ports().battleCheck, server.ports().pkCheck);
}

TEST_F(CheckService, RefusesABodyThatIsNoReplay) {
    const HttpResponse response = post(server.ports().battleCheck, "\x07 no replay");
    EXPECT_EQ(response.status, 400);
    EXPECT_FALSE(response.ok());
}

}  // namespace
}  // namespace legions
