/*
 * Speaks the game's protocol to the test server over a loopback connection. Everything passes
 * through send(), which writes a message, lets the server work and collects what came back. The
 * logins and requests pick their answer out of that batch and hand pushes to keepPushes(), whose
 * list grows for as long as the client lives.
 */
#include "support/server/bare_client.h"

#include "localserver/world/client_buffer.h"

namespace legions {

using namespace localserver;

namespace {

// 64 MiB, or 67108864 bytes.
constexpr uint32_t kLargestHeard = 64 << 20;

}  // namespace

BareClient::BareClient(TestServer& server, std::string account)
    : server_(server),
      account_(std::move(account)),
      link_(TcpSocket::connect(kLoopback, server.ports().game, AddressFamily::IPv4)) {
    // Larger than any buffer that the client may have, so that a message past the client's is read whole and fails.
    link_.largestMessage = kLargestHeard;
}

std::vector<Bytes> BareClient::send(const Bytes& message) {
    // An empty message sends nothing, but the server still gets its turn and the link is read:
    // heard() and pushesHeard() fetch late pushes this way.
    if (!message.empty()) link_.sendMessage(message);
    link_.flush();
    server_.settleWith(link_.socket());
    std::vector<Bytes> replies = link_.receive();
    for (const Bytes& reply : replies) {
        if (framedLength(reply) > clientBuffer())
            fail("a message of {} bytes to {} is past the client's buffer of {}", framedLength(reply), account_,
                 clientBuffer());
    }
    return replies;
}

// The first message back must be the login's result: one byte of code, followed by the snapshot if
// the player is let in. A refusal leaves snapshot_ as it was.
cs_login_result BareClient::logIn(const std::string& token) {
    const auto replies = send(codec::encode(cs_login_info{.userid = account_, .session = token}));
    if (replies.empty() || replies[0].empty()) fail("the server did not answer the login of {}", account_);
    const auto result = static_cast<cs_login_result>(replies[0][0]);
    if (result == cs_login_result::ok || result == cs_login_result::new_login) {
        if (!codec::decode(ByteView(replies[0]).subspan(1), snapshot_)) fail("the snapshot of {} is damaged", account_);
    }
    keepPushes({replies.begin() + 1, replies.end()});
    return result;
}

const cs_player_state& BareClient::logIn() {
    const std::string token = "token of " + account_;
    // The server must know the token before the login names it.
    server_.with([&](World& world) { world.sessions.give(account_, token); });
    const cs_login_result result = logIn(token);
    if (result != cs_login_result::ok && result != cs_login_result::new_login)
        fail("the login of {} was refused with {}", account_, enumName(result));
    return snapshot_;
}

/// The answer is the reply of the request's id: a push that the handler sends after it, as a match found once the
/// answer has gone, is kept as a push.
cs_error BareClient::ask(cs_request_type type, const Bytes& param) {
    // Counted up before use, so the first request has id 1 and no answer to an earlier one can
    // pass for this one's.
    const uint32_t id = ++lastRequestId_;
    std::optional<cs_error> answer;
    for (const Bytes& reply : send(requestMessage(id, type, param))) {
        const std::optional<Message> message = parseServerMessage(reply);
        if (message && !message->isPush && message->requestId == id) {
            answer = static_cast<cs_error>(message->code);
        } else {
            // Only pushes are kept of these; an answer with another id or a message that cannot be
            // parsed is dropped there.
            keepPushes({reply});
        }
    }
    if (!answer) fail("no answer to {}", enumName(type));
    return *answer;
}

// Gives the bytes of the answer's record undecoded. Unlike ask(), it fails on a refusal and on a
// message too short to parse.
Bytes BareClient::answerOf(cs_request_type type, const Bytes& param) {
    const uint32_t id = ++lastRequestId_;
    for (const Bytes& reply : send(requestMessage(id, type, param))) {
        const std::optional<Message> message = parseServerMessage(reply);
        if (!message) fail("a message to {} is too short", account_);
        if (message->isPush) {
            keepPushes({reply});
        } else if (message->requestId == id) {
            const auto error = static_cast<cs_error>(message->code);
            if (error != cs_error::ok) fail("{} was refused with {}", enumName(type), enumName(error));
            return Bytes(message->record.begin(), message->record.end());
        }
    }
    fail("no answer to {}", enumName(type));
}

void BareClient::keepPushes(const std::vector<Bytes>& messages) {
    for (const Bytes& bytes : messages) {
        const std::optional<Message> message = parseServerMessage(bytes);
        if (message && message->isPush)
            pushes_.emplace_back(static_cast<cs_s_push_type>(message->code),
                                 Bytes(message->record.begin(), message->record.end()));
    }
}

std::map<std::string, size_t> BareClient::framedMessages() {
    // The snapshot is encoded anew from its decoded form, so a login must have filled it for the
    // size to mean anything.
    std::map<std::string, size_t> messages{
        {"the snapshot", framedLength(loginResultMessage(cs_login_result::ok, codec::encode(snapshot_)))}};
    // pushesHeard() asks the server once more first, so pushes still on their way are measured
    // too.
    for (const auto& [type, record] : pushesHeard()) {
        size_t& bytes = messages[enumName(type)];
        // A new type starts at 0 and the largest stays: frames of 300 and then 120 bytes leave
        // 300.
        bytes = std::max(bytes, framedLength(serverPushMessage(type, record)));
    }
    return messages;
}

void BareClient::close() {
    link_.close();
    // Gives the server a turn after the hang-up, in which it can notice that the connection is
    // gone.
    server_.step();
}

}  // namespace legions
