#pragma once

#include <functional>
#include <memory>

#include "core/time/server_time_stamp.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance.h"

namespace legions {

class AllianceState;
class PlayerState;

/// A pending request to join the player's alliance. It leaves the list by the push `alliance_req_delete`.
class AllianceRequest final {
public:
    AllianceRequest(PlayerState& player, AllianceState& alliance, const cs_alliance_req& record);

    uint32_t guid() const { return req_.guid; }
    const PlayerInfo& playerId() const { return playerId_; }
    const ServerTimeStamp& timestamp() const { return ts_; }
    const cs_alliance_req& req() const { return req_; }

    /// Whether the player's own post may admit members.
    bool canAccept() const;
    bool canDecline() const { return canAccept(); }
    /// Without the right answers at once with a refusal.
    void accept(Answer answered) const;
    void decline(Answer answered) const;

private:
    AllianceState& a_;
    cs_alliance_req req_;
    PlayerInfo playerId_;
    ServerTimeStamp ts_;
};

}  // namespace legions
