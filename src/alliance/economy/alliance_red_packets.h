#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "alliance/state/alliance_state.h"
#include "alliance/state/client_error.h"
#include "base/events/event.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"

namespace legions {

/// One share taken of a red packet.
class AllianceRedPacketInfo final {
public:
    explicit AllianceRedPacketInfo(const cs_alliance_red_packet_info& record)
        : state_(record), playerId_(record.player_id) {}

    const PlayerInfo& palyerId() const { return playerId_; }
    uint32_t getNum() const { return state_.num; }
    uint8_t times() const { return state_.times; }

private:
    cs_alliance_red_packet_info state_;
    PlayerInfo playerId_;
};

/// A red packet that a member has sent to the alliance; the others take its shares while it is open. Its state and
/// shares are the server's, replaced whole by each update push.
class AllianceRedPacket final {
public:
    AllianceRedPacket(PlayerState& player, const cs_alliance_red_packet& record);

    uint32_t guid() const { return guid_; }
    const PlayerInfo& playerId() const { return playerId_; }
    const ServerTimer& timer() const { return timer_; }
    cs_alliance_red_packet_state state() const { return state_; }
    /// By the order they were taken.
    const std::map<uint8_t, AllianceRedPacketInfo>& infoList() const { return infoList_; }
    /// Null, with an error logged, for a kind without a row.
    const g_alliance_red_packet* sta() const;
    /// What the player took of it; 0 when he took none. Also once the packet has closed, so that whoever took its
    /// last share sees it.
    uint32_t getNum() const;
    bool hasTaken() const;
    bool CanGet() const;

    /// Refused, answers at once and sends nothing.
    void GetRedPacket(Answer answered) const;

    void Update(const cs_alliance_red_packet& record);
    Event<const AllianceRedPacket&> eventUpdate;

private:
    PlayerState& ps_;
    uint32_t guid_;
    PlayerInfo playerId_;
    ServerTimer timer_;
    uint8_t packetId_;
    cs_alliance_red_packet_state state_{};
    std::map<uint8_t, AllianceRedPacketInfo> infoList_;
};

/// The alliance's red packets, a part of its state.
class AllianceRedPackets final {
public:
    using Packet = std::shared_ptr<AllianceRedPacket>;

    AllianceRedPackets(AllianceState& alliance, const cs_alliance& snapshot);

    /// Earliest sent first.
    const std::vector<Packet>& redPackets();
    /// In the order they came.
    const std::vector<Packet>& redPackets2() const { return packets_; }
    Packet findRedPacket(uint32_t guid) const;

    /// Refused, calls back with the reason and sends nothing; otherwise with `serverOK` or `serverError`.
    void SendRedPacket(uint8_t packetId, Answer answered) const;
    client_error CanSendRedPacket(uint8_t packetId) const;

    // The pushes; an update or delete of a packet that is not here is passed over.
    void redPacketAdd(const cs_alliance_red_packet& record);
    void redPacketUpdate(const cs_alliance_red_packet& record);
    void redPacketDelete(uint32_t guid);
    Event<Packet> eventRedPacketAdd;
    Event<Packet> eventRedPacketDelete;

private:
    AllianceState& alliance_;
    std::vector<Packet> packets_;
};

}  // namespace legions
