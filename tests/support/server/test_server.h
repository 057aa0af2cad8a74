#pragma once

#include "base/failure.h"
#include "localserver/local_server.h"

namespace legions {

/// The local server on free ports, with a fixed clock, and with all that a test may do to it. The game protocol is
/// served only inside `step`, so what happens in which frame never depends on the load of the machine.
class TestServer : public localserver::LocalServer {
public:
    /// Wednesday, 6 March 2024, noon in the server's zone.
    static constexpr uint32_t kStartTime = 1709726400;
    /// The clock that a server and a client's device start at: `kStartTime`, or the Unix time that LEGIONS_TEST_CLOCK
    /// gives, so that the gallery can be shown at other clocks (scripts/gallery_at_clocks.sh).
    static uint32_t startTime();

    /// On the tables of this resource directory, or of the packed content.
    explicit TestServer(const std::filesystem::path& resourceDirectory = {});

    localserver::World& world() { return world_; }
    /// Change its `state` before the login to seed it; `push` on it afterwards.
    localserver::Player& player(const std::string& account = "veteran");
    /// The same, having created its role under the account's own name if it had none: until then the server serves
    /// it nothing but the way to one.
    localserver::Player& playerWithRole(const std::string& account);
    /// Moves the clock to the next beginning of a phase of the calendar, and runs all that is due on the way.
    /// A client learns the new time at its next login, so a journey moves before it logs in.
    void moveTo(const std::string& schedule, const std::string& phase);

    // What happens to the next request of a type; calls add up to a queue.
    void refuseNext(cs_request_type type, cs_error error);
    void delayNext(cs_request_type type, double seconds);
    void dropNext(cs_request_type type);
    /// Decides what happens to every other request; an empty function undoes that.
    void leaveToChance(std::function<localserver::Interventions::Mishap(cs_request_type)> chance) {
        interventions_.chance = std::move(chance);
    }

    /// Serves a request with this handler, in place of any feature's, whether or not the request's function is open.
    template <cs_request_type Type, class Handler>
    void serve(Handler handler) {
        interventions_.requests[Type] = localserver::requestHandler<Type>(std::move(handler));
    }
    /// Answers an HTTP path with this, in place of any feature's; an empty handler undoes that.
    void route(const std::string& path, localserver::HttpHandler handler);
    void route(const std::string& path, localserver::HttpReply reply);

    void refuseLogins(std::optional<cs_login_result> result) { interventions_.loginRefusal = result; }
    void ignorePings(bool ignore = true) { interventions_.ignoresPings = ignore; }
    /// Closes every game connection.
    void disconnect();
    /// Copies of the game connections' descriptors: while a copy is open, closing its connection sends the client no
    /// end, as when the system puts off delivering it. The caller closes them.
    std::vector<int> holdTheEnds() const;
    using LocalServer::closeGamePort;
    using LocalServer::openGamePort;
    /// Sends bytes to every client as they are, without a frame around them.
    void sendBytes(ByteView bytes);

    /// The parameters of the requests of one type, as they came.
    template <cs_request_type Type>
    std::vector<RequestParam<Type>> requests() const {
        return decodeAll<RequestParam<Type>>(interventions_.seenRequests, Type);
    }
    template <cs_c_push_type Type>
    std::vector<PushBody<Type>> pushes() const {
        return decodeAll<PushBody<Type>>(interventions_.seenPushes, Type);
    }
    int requestCount(cs_request_type type) const;
    const std::vector<cs_login_info>& logins() const { return interventions_.seenLogins; }
    std::vector<localserver::HttpCall> httpCalls(const std::string& path);

    /// The battle check service's first port: that of the battle editor.
    int portOf(localserver::HttpHost host) const;
    std::string url(localserver::HttpHost host, const std::string& pathAndQuery) const;

    /// Steps until everything that either side of this client's connection has sent has reached the other.
    void settleWith(const TcpSocket& client);

private:
    template <class Record, class Type>
    static std::vector<Record> decodeAll(const std::vector<std::pair<Type, Bytes>>& seen, Type wanted) {
        std::vector<Record> records;
        for (const auto& [type, bytes] : seen) {
            if (type == wanted && !codec::decode(bytes, records.emplace_back()))
                fail("the client sent a damaged {}", enumName(type));
        }
        return records;
    }

    bool isSettledWith(const TcpSocket& client) const;
    /// Sleeps until a client's bytes or a new client arrive, or for a moment.
    void awaitNews() const;
};

}  // namespace legions
