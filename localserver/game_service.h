#pragma once

#include <memory>

#include "localserver/interventions.h"
#include "localserver/net/client_link.h"
#include "localserver/net/tcp_listener.h"

namespace legions::localserver {

/// The game server's protocol: logins, requests and pushes on TCP.
///
/// No connection may starve the others or grow the server without bound: a stranger may send only its login, and
/// soon; a message that has begun must come whole soon; each step serves a few messages of each connection; and a
/// client that does not read its answers is not served until it has, and is dropped when what waits for it keeps
/// growing.
class GameService {
public:
    /// Seconds on a clock that never goes back.
    using Clock = std::function<double()>;

    /// A login record is well under this.
    static constexpr uint32_t kLargestLogin = 4 << 10;
    static constexpr double kLoginSeconds = 30;
    /// A message must have come whole within this of its first bytes, while the server reads the connection.
    static constexpr double kMessageSeconds = 10;
    static constexpr int kMessagesPerStep = 256;
    /// While more than this waits to be sent to a client, its requests wait too.
    static constexpr size_t kMostUnsent = 1 << 20;
    /// Pushes still come to a client that reads nothing; past this it is dropped.
    static constexpr size_t kMostUnsentEver = 32 << 20;

    /// Without a clock, the steady clock of the machine.
    GameService(World& world, Interventions& interventions, int port, Clock clock = {});
    ~GameService();

    int port() const { return listener_.port(); }
    /// Accepts, reads, answers and sends whatever it can without waiting.
    void step();
    /// The descriptors on which news can arrive.
    std::vector<int> descriptors() const;
    /// Whether messages already read wait to be served, which the next step does without waiting for news.
    bool hasWork() const;
    const std::vector<std::shared_ptr<ClientLink>>& links() const { return links_; }

private:
    using Link = std::shared_ptr<ClientLink>;

    void accept();
    void serve(const Link& link);
    /// Whether it is still served; a stranger's time to log in runs out, and so does a message's time to come whole.
    bool keepsUp(ClientLink& link) const;
    /// Starts or ends the time of a message that has come in part.
    void timeMessage(ClientLink& link) const;
    void handle(const Link& link, ByteView bytes);
    void logIn(const Link& link, ByteView bytes);
    cs_login_result admit(const cs_login_info& login) const;
    void logOut(ClientLink& link);
    void handlePush(Player& player, const Message& push);
    void handleRequest(const Link& link, const Message& request);
    Bytes answer(const ClientLink& link, uint32_t id, cs_request_type type, ByteView param);

    World& world_;
    Interventions& interventions_;
    Clock clock_;
    TcpListener listener_;
    std::vector<Link> links_;
};

}  // namespace legions::localserver
