/*
 * Drives the client's session against a test server through verification, login, requests, pushes,
 * pings and loss of the connection. SessionTest notes answers and pushes in seen and lost
 * connections in losses, so that tests can compare both order and number. Most tests call connect,
 * which opens a session and then starts the network and ping routines, and then run frames or
 * seconds to let traffic through. Some bypass the server's own writer and send raw bytes, to reach
 * frames and messages it would not produce. The last test checks the byte layout without a
 * session.
 */
#include "core/session/session.h"

#include <gmock/gmock.h>

#include "base/system/byte_order.h"
#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "core/session/session_hooks.h"
#include "core/session/svr_push_msg.h"
#include "core/time/server_clock.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/snapshot.h"
#include "protocol/session/messages.h"
#include "support/base/expected_error.h"
#include "support/base/recorded_log.h"
#include "support/session/client_rig.h"
#include "tables/rows/global_var.h"

namespace legions {
namespace {

using localserver::Player;
using testing::ElementsAre;
using testing::IsEmpty;
using Push = cs_s_push_type;
using Request = cs_request_type;

// Puts a four-byte big-endian length in front of the message. The length does not count itself: a
// message of 2 bytes becomes 0 0 0 2 and then the two bytes.
Bytes framed(const Bytes& message) {
    Bytes frame;
    appendBigEndian(frame, static_cast<uint32_t>(message.size()));
    frame.insert(frame.end(), message.begin(), message.end());
    return frame;
}

Bytes numberPush(uint32_t value) {
    return serverPushMessage(Push::update_player_exp, codec::encode(cs_uint32{value}));
}

// Writes straight into the global table. Settings not passed, such as the text, are left at their
// defaults in the new row.
void setGlobal(E_g_global_var id, int value, std::string text = {}) {
    g_global_var_k.put({.id = idOf(id), .val_int = value, .val_string = std::move(text)});
}

class SessionTest : public testing::Test, public ClientRig {
protected:
    SessionTest() {
        startManager();
        server.serve<Request::player_show>([](Player& player, const cs_uint32& id) {
            // The push is sent before the answer is returned, so a successful show(3) is seen as
            // "push 3" and then "ok 3".
            player.push<Push::update_player_exp>(id);
            cs_player_show show;
            show.player_id.id = id.value;
            return show;
        });
    }

    static Session& session() { return GameMgr::inst()->session(); }

    // Can be called again after a loss to start over on a fresh connection, as the test of
    // oversized frames does. The network routine is started before the pings that need it.
    void connect() {
        openSession("veteran");
        GameMgr::inst()->start(session().doStartNetwork());
        GameMgr::inst()->start(session().doStartPing());
    }

    // Notes the error's name and the id from the answer. A refused request carries an empty
    // result, so its id reads 0.
    void show(uint32_t id) {
        GameMgr::netRequest<Request::player_show>({id}, [this](cs_error error, const cs_player_show& result) {
            seen.push_back(fmt::format("{} {}", enumName(error), result.player_id.id));
        });
    }

    std::vector<std::string> seen;
    int losses = 0;

private:
    // This and the hook below are declared after seen and losses, so they are destroyed first and
    // no callback can touch a member that is already gone.
    SvrPushMsg<Push::update_player_exp> numbers_{[this](const cs_uint32& number) {
        // 13 makes the handler throw, which lets a test show that messages behind it still arrive.
        if (number.value == 13) fail("unlucky");
        seen.push_back(fmt::format("push {}", number.value));
    }};
    Hook<void()>::Filling counting_ = SessionHooks::disconnected.fill([this] { ++losses; });
};

TEST_F(SessionTest, LogsInWithTheVerifiedTokenAndTakesTheSnapshot) {
    const auto token = PlatformHooks::token.fill([] { return "sdk secret"; });
    const auto events = PlatformHooks::extendInfoSubmit.fill([&](const std::string& event) { seen.push_back(event); });
    const auto factory = SessionHooks::makePlayerState.fill([&](cs_player_state& snapshot) {
        seen.push_back(fmt::format("money {}", snapshot.money));
        return nullptr;
    });
    // The name holds an ampersand and a space, so it reaches the server intact only if the request
    // escapes it.
    server.player("a&b c").state.money = 77;
    setDebugBuild(true);
    const RecordedLog log;

    EXPECT_EQ(verify("a&b c"), "");
    EXPECT_EQ(loginGame(), (LoginOutcome{true, cs_login_result::new_login}));

    // The order matters: the account event comes first, the player state is made from the snapshot
    // next, and onLogin is told only after that.
    EXPECT_THAT(seen, ElementsAre("register", "money 77", "onLogin"));
    const auto asked = server.httpCalls("/entry_server/login_verify").at(0);
    EXPECT_EQ(asked.parameter("session"), "sdk secret");
    EXPECT_EQ(asked.parameter("isdebug"), "False");
    const cs_login_info& login = server.logins().at(0);
    EXPECT_EQ(login.userid, "a&b c");
    EXPECT_EQ(login.channel, cs_channel_type::qor);
    // Neither the session token nor the platform's secret may be written to the log.
    EXPECT_FALSE(log.contains(login.session));
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_EQ(GameMgr::playerId(), server.player("a&b c").id());
    // The clock counts whole seconds, so 5.5 seconds move it on by 5.
    runFor(5.5);
    EXPECT_EQ(ServerClock::current().curServerTS(), TestServer::kStartTime + 5);
}

TEST_F(SessionTest, VerificationReportsEveryKindOfFailureOnce) {
    const std::string path = "/entry_server/login_verify";
    // A refusal the server explains is passed on as its own reason, unlike the faults below.
    server.route(path, {R"({"result":"no","reason":"entry_tips_closed"})"});
    EXPECT_EQ(verify("veteran"), "entry_tips_closed");

    // Three different faults, a bad status, a body that is not JSON and an answer lacking fields,
    // are logged differently but give the player the same key.
    const std::pair<localserver::HttpReply, const char*> faults[] = {
        {{.status = 500}, "WWW Error: "}, {{"<html>"}, "no JSON object"}, {{R"({"result":"ok"})"}, "incomplete"}};
    for (const auto& [reply, logged] : faults) {
        const ExpectedError error(logged);
        server.route(path, reply);
        EXPECT_EQ(verify("veteran"), "ui_failTips_disconnect");
    }
}

TEST_F(SessionTest, ARefusedOrUnusableLoginIsNoSuccess) {
    verify("veteran");
    server.refuseLogins(cs_login_result::version_error);
    // connected is true although the login was refused: it tells that a result came back, so
    // callers must look at the result too.
    EXPECT_EQ(loginGame(), (LoginOutcome{true, cs_login_result::version_error}));
    EXPECT_TRUE(session().isPSCorrupt());

    server.refuseLogins(cs_login_result::none);
    EXPECT_FALSE(loginGame().connected) << "a server that never gives a result is given up";

    // Ends the refusals, so that the login at the end of the test fails because of the factory and
    // not the server.
    server.refuseLogins(std::nullopt);
    cs_player_state snapshot;
    snapshot.player_info.name = "Cut short";
    const Bytes whole = codec::encode(snapshot);
    {
        // The message states where the payload starts and how long it is: one byte for the login
        // result stands before the snapshot, whose last byte is missing.
        const ExpectedError cutShort("deserialize faild!!! Info: startId(1), length(" +
                                     std::to_string(whole.size() - 1) + "), objType(cs_player_state)");
        session().msgReceived(loginResultMessage(cs_login_result::ok, ByteView(whole).first(whole.size() - 1)));
        EXPECT_TRUE(session().isPSCorrupt());
    }

    // The return type is spelled out because the body just throws and would otherwise give a
    // lambda returning void.
    const auto factory = SessionHooks::makePlayerState.fill([](cs_player_state&) -> std::nullptr_t { fail("no row"); });
    const ExpectedError error("no row");
    EXPECT_EQ(loginGame(), (LoginOutcome{false, cs_login_result::session_timeout}));
}

TEST_F(SessionTest, AnUnreachableServerIsTriedSixTimesThreeSecondsApart) {
    verify("veteran");
    server.closeGamePort();
    const RecordedLog log;
    const double start = Time::realNow();
    EXPECT_EQ(loginGame(), (LoginOutcome{false, cs_login_result::session_timeout}));
    EXPECT_EQ(log.count("cannot connect"), 6);
    // Six tries have five pauses of three seconds between them, hence 15 seconds; the tolerance
    // leaves room for the frames in between.
    EXPECT_NEAR(Time::realNow() - start, 15, 0.6);
}

TEST_F(SessionTest, AnswersAndPushesArriveInOrderAndHintsFollowEach) {
    const auto hints = SessionHooks::responseHandled.fill([&](Request type) { seen.push_back(enumName(type)); });
    const auto tips = SessionHooks::showCommonTip.fill([&](const std::string& key) { seen.push_back(key); });
    connect();
    // The delay takes the first request and the refusal the second, so the answers come back in
    // the order 2, 3, 1.
    server.delayNext(Request::player_show, 1);
    server.refuseNext(Request::player_show, cs_error::COMMON_TIPS_not_enough_res);
    for (const uint32_t id : {1, 2, 3}) show(id);
    // Two seconds are enough for the answer held back by one.
    runFor(2);
    // For a refusal the tip is shown first, then the request's callback runs, and the hint for the
    // handled response comes last. The hint follows successful answers in the same way.
    EXPECT_THAT(seen, ElementsAre("ui_failTips_common_not_enough_res", "COMMON_TIPS_not_enough_res 0", "player_show",
                                  "push 3", "ok 3", "player_show", "push 1", "ok 1", "player_show"));
    EXPECT_EQ(session().pendingCount(), 0);
}

TEST_F(SessionTest, FramesSurviveAnySplittingOfTheBytes) {
    connect();
    runFrames(3);
    Bytes stream;
    for (const uint32_t value : {1, 2, 3}) std::ranges::copy(framed(numberPush(value)), std::back_inserter(stream));
    // Goes from single bytes up to the whole stream at once, so cuts fall inside lengths, inside
    // messages and between frames.
    for (size_t pieceSize = 1; pieceSize <= stream.size(); ++pieceSize) {
        seen.clear();
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            // The last piece may be shorter than the others, so its size is limited to what is
            // left.
            server.sendBytes(ByteView(stream).subspan(at, std::min(pieceSize, stream.size() - at)));
            // The server's clock stands still, so that none of its timed pushes lands inside a frame cut short.
            exchange(0);
            Engine::frame(frameSeconds);
        }
        EXPECT_THAT(seen, ElementsAre("push 1", "push 2", "push 3")) << pieceSize;
    }
}

TEST_F(SessionTest, BadMessagesDoNotStopThoseBehindThem) {
    connect();
    const ExpectedError thrown("unlucky");
    // The payload of a push starts at 3, behind one byte for the kind and two for the code.
    const ExpectedError cutShort("deserialize faild!!! Info: startId(3), length(1), objType(cs_uint32).");
    // In order: an empty message, a push without its full code, a response cut inside its header,
    // an unknown push code, a payload of two bytes, an answer to a request that was not made, a
    // push whose handler throws, a number cut to one byte, and a good push.
    const Bytes messages[] = {{},
                              {1, 0},
                              {0, 1, 2, 3},
                              {1, 0xFF, 0xFF, 9},
                              serverPushMessage(Push::local_msg, Bytes{1, 2}),
                              responseMessage(999, cs_error::ok, {}),
                              numberPush(13),
                              serverPushMessage(Push::update_player_exp, Bytes{7}),
                              numberPush(5)};
    for (const Bytes& message : messages) server.player().send(message);
    runFrames();
    // "push 0" comes from the number cut to one byte: the error is logged, yet the handler still
    // runs with the default value. The push behind it arrives as usual, and the connection is
    // kept.
    EXPECT_THAT(seen, ElementsAre("push 0", "push 5"));
    EXPECT_EQ(losses, 0);
}

TEST_F(SessionTest, AFrameThatCanNeverFitEndsTheConnection) {
    // The buffer holds 262,144 bytes, so a message of 300,000 could not fit even into an empty
    // one.
    setGlobal(E_g_global_var::IMPORTANT_RecvBufSize, 1 << 18);
    connect();
    const ExpectedError full("NetConnection.receive: Msg too long!!! msgLen is 300000");
    // The server writes no such frame; a peer that did is met here.
    server.sendBytes(framed(Bytes(300'000, 1)));
    runUntil([&] { return losses == 1; });

    // Its header is enough: the rest may never come, and the buffer would wait for it until the ping gives up.
    connect();
    Bytes header;
    appendBigEndian(header, uint32_t{300'000});
    server.sendBytes(header);
    runFrames();
    EXPECT_EQ(losses, 2);

    connect();
    // A length of 4,294,967,295, or -1 if read as signed. Adding the four header bytes to it in 32
    // bits would wrap to a small number, so the limit must hold for this value as well.
    server.sendBytes(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    runFrames();
    EXPECT_EQ(losses, 3);
}

TEST_F(SessionTest, ARequestTooLargeToSendIsAnsweredWithAnError) {
    setGlobal(E_g_global_var::IMPORTANT_SendBufSize, 256);
    connect();
    const ExpectedError error("does not fit into the send buffer");
    GameMgr::netRequest<Request::create_role>({.name = std::string(300, 'x')},
                                              [&](cs_error code) { seen.push_back(enumName(code)); });
    // The callback has run before any frame passed: the request fails inside netRequest itself,
    // and the caller still gets its one answer.
    EXPECT_THAT(seen, ElementsAre("COMMON_TIPS_unknown_error"));

    // Many small ones in one frame outgrow the buffer together, and still go out whole.
    for (uint32_t id = 100; id < 200; ++id) show(id);
    runFrames(3);
    // One error from the large request, plus a push and an answer for each of the 100 small ones.
    EXPECT_EQ(seen.size(), 201);
}

TEST_F(SessionTest, ARepeatWithinTheWindowIsDroppedUnlessWhiteListed) {
    connect();
    setGlobal(E_g_global_var::netRequest_maxFrameCount, 5);
    // The answer is withheld while the request itself is still recorded, so 1 appears in the list
    // at the end.
    server.dropNext(Request::player_show);
    show(1);
    runFrames(5);
    // Five frames after the first request it is still inside the window and is dropped; one frame
    // later, 3 goes out.
    show(2);
    runFrames(1);
    show(3);
    // The list has no entry that equals player_show, just a longer name containing it. That is
    // enough for 4 to pass right behind 3.
    setGlobal(E_g_global_var::netRequest_maxFrameCount_whiteList, 0, "a,player_show_more");
    show(4);
    runFrames(2);
    EXPECT_THAT(server.requests<Request::player_show>(), ElementsAre(cs_uint32{1}, cs_uint32{3}, cs_uint32{4}));
}

TEST_F(SessionTest, PingsEveryTenRealSecondsAndGivesUpThirtyAfterAnUnansweredOne) {
    connect();
    // Stops game time, so the pings must be counting real seconds.
    Time::setScale(0);
    runFor(25);
    // Pings went out at 0, 10 and 20 seconds.
    EXPECT_EQ(server.pushes<cs_c_push_type::ping>().size(), 3);
    server.ignorePings();
    // The ping at 30 seconds is the first left unanswered, and no other is sent while it waits. At
    // 59 seconds the connection still stands; at 61 the thirty seconds are over and it is given
    // up.
    runFor(34);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(server.pushes<cs_c_push_type::ping>().size(), 4);
    runFor(2);
    EXPECT_EQ(losses, 1);
}

TEST_F(SessionTest, ANewConnectionForgetsPendingRequestsAndTheOldPing) {
    connect();
    server.ignorePings();
    server.dropNext(Request::player_show);
    show(1);
    runFor(15);
    server.disconnect();
    runFrames(2);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(session().isPSCorrupt());

    openSession("veteran");
    // The ping routine is left out on purpose, so a second loss could come only from the old
    // connection's ping.
    GameMgr::inst()->start(session().doStartNetwork());
    // An answer with id 0 must not find a callback left over from before the reconnect.
    server.player().send(responseMessage(0, cs_error::ok, {}));
    // Longer than the thirty seconds after which the old unanswered ping would have reported a
    // loss.
    runFor(40);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(losses, 1);
}

TEST(Messages, HaveALittleEndianIdAndBigEndianCodes) {
    // A zero for a request, the id with its lowest byte first, the code with its highest byte
    // first (0 and 176), then the payload.
    EXPECT_THAT(requestMessage(0x01020304, Request::pay_check, Bytes{9}), ElementsAre(0, 4, 3, 2, 1, 0, 176, 9));
    EXPECT_THAT(clientPushMessage(cs_c_push_type::ping, {}), ElementsAre(1, 0));
    const Bytes response{0, 4, 3, 2, 1, 0, 158};
    EXPECT_EQ(parseServerMessage(response)->requestId, 0x01020304);
    EXPECT_EQ(parseServerMessage(response)->code, 158);
    // The first byte is neither 0 nor 1 and is still taken as a push. The code is 1 * 256 + 90 =
    // 346.
    const Bytes push{7, 1, 90};
    EXPECT_TRUE(parseServerMessage(push)->isPush);
    EXPECT_EQ(parseServerMessage(push)->code, 346);
}

}  // namespace
}  // namespace legions
