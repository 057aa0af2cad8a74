#pragma once

#include <map>
#include <string>

#include "support/server/test_server.h"

namespace legions {

/// The least of a client, on a connection of its own: it sends messages, answers nothing, and keeps every push that it
/// hears. Another player beside the real client of a journey, or a peer that speaks the protocol badly on purpose.
class BareClient {
public:
    explicit BareClient(TestServer& server, std::string account = "veteran");

    /// Sends one message, lets the server serve it, and gives all that has come back since the last call.
    std::vector<Bytes> send(const Bytes& message);

    /// Logs in with this token.
    cs_login_result logIn(const std::string& token);
    /// Logs in as the entry server would have admitted the account; throws unless the snapshot comes.
    const cs_player_state& logIn();
    const cs_player_state& snapshot() const { return snapshot_; }

    /// The code of the answer to a request of raw bytes.
    cs_error ask(cs_request_type type, const Bytes& param = {});
    /// Throws unless the answer is a success. A request whose answer the server gives in another record than the
    /// schema's names it.
    template <cs_request_type Type, class Result = RequestResult<Type>>
    Result ask(const RequestParam<Type>& param = {}) {
        Result result;
        if (!codec::decode(answerOf(Type, codec::encode(param)), result))
            fail("the answer to {} is damaged", enumName(Type));
        return result;
    }

    template <cs_c_push_type Type>
    void push(const PushBody<Type>& body = {}) {
        keepPushes(send(clientPushMessage(Type, codec::encode(body))));
    }

    /// What the server has pushed of one type so far, the oldest first.
    template <cs_s_push_type Type>
    std::vector<PushBody<Type>> heard() {
        keepPushes(send({}));
        std::vector<PushBody<Type>> records;
        for (const auto& [type, record] : pushes_) {
            if (type == Type && !codec::decode(record, records.emplace_back()))
                fail("the push {} is damaged", enumName(Type));
        }
        return records;
    }

    /// Every push heard so far, with its record's bytes, the oldest first.
    const std::vector<std::pair<cs_s_push_type, Bytes>>& pushesHeard() {
        keepPushes(send({}));
        return pushes_;
    }
    /// Hangs up, as a closed game does.
    void close();

    /// What each message heard so far takes in its frame, by what it carries: the snapshot with the login's result,
    /// and the largest push of each type.
    std::map<std::string, size_t> framedMessages();

private:
    Bytes answerOf(cs_request_type type, const Bytes& param);
    void keepPushes(const std::vector<Bytes>& messages);

    TestServer& server_;
    std::string account_;
    localserver::ClientLink link_;
    uint32_t lastRequestId_ = 0;
    cs_player_state snapshot_;
    std::vector<std::pair<cs_s_push_type, Bytes>> pushes_;
};

}  // namespace legions
