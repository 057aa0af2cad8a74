#pragma once

#include <memory>

#include "localserver/interventions.h"
#include "localserver/net/client_link.h"
#include "localserver/net/tcp_listener.h"

namespace legions::localserver {

/// The game server's protocol: logins, requests and pushes on TCP.
class GameService {
public:
    GameService(World& world, Interventions& interventions, int port);
    ~GameService();

    int port() const { return listener_.port(); }
    /// Accepts, reads, answers and sends whatever it can without waiting.
    void step();
    /// The descriptors on which news can arrive.
    std::vector<int> descriptors() const;
    const std::vector<std::shared_ptr<ClientLink>>& links() const { return links_; }

private:
    using Link = std::shared_ptr<ClientLink>;

    void handle(const Link& link, ByteView bytes);
    void logIn(const Link& link, ByteView bytes);
    cs_login_result admit(const cs_login_info& login) const;
    void logOut(ClientLink& link);
    void handlePush(Player& player, const Message& push);
    void handleRequest(const Link& link, const Message& request);
    Bytes answer(Player& player, uint32_t id, cs_request_type type, ByteView param);

    World& world_;
    Interventions& interventions_;
    TcpListener listener_;
    std::vector<Link> links_;
};

}  // namespace legions::localserver
