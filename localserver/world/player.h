#pragma once

#include <functional>
#include <string>

#include "localserver/world/feature_data.h"
#include "protocol/codec/streams.h"
#include "protocol/pushes.h"
#include "protocol/records.h"
#include "protocol/session/messages.h"

namespace legions::localserver {

class World;

/// One account's role on the server. It lives as long as the server, logged in or not.
class Player : public FeatureData {
public:
    Player(World& world, std::string account, uint32_t id);

    /// What the next login sends. A handler changes it, then pushes the changed records.
    cs_player_state state;

    World& world() const { return world_; }
    const std::string& account() const { return account_; }
    uint32_t id() const { return state.player_id; }
    bool online() const { return static_cast<bool>(outbox_); }
    /// A player of the server's own, who has no account and never logs in.
    bool isBot() const { return account_.empty(); }
    /// Whether the account has created its role: until then it has no name.
    bool hasRole() const { return !state.player_info.name.empty(); }
    /// The server's time stamp.
    uint32_t now() const;
    /// A timer that starts now.
    cs_timer timer(uint32_t seconds) const;
    /// A number that no hero, mail or anything else on this server has yet.
    uint64_t newGuid();

    /// Sends a push; nothing happens while the player is away, so seeding may use the same helpers as handlers. Nor
    /// is it encoded then: seeding a player, and every bot, pushes each hero and item that it gives.
    template <cs_s_push_type Type>
    void push(const PushBody<Type>& record = {}) {
        if (outbox_) send(serverPushMessage(Type, codec::encode(record)));
    }
    /// Sends one message of any content.
    void send(const Bytes& message) const;

    /// Runs `action` after that much server time. With 0 it runs right after the answer being prepared.
    void after(double seconds, std::function<void(Player&)> action);

    /// Where messages go while a client is logged in; empty otherwise.
    void setOutbox(std::function<void(const Bytes&)> outbox) { outbox_ = std::move(outbox); }

private:
    World& world_;
    std::string account_;
    std::function<void(const Bytes&)> outbox_;
};

}  // namespace legions::localserver
