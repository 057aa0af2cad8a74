#pragma once

#include <functional>
#include <memory>

#include "alliance/state/client_error.h"
#include "base/events/event.h"
#include "core/time/server_time_stamp.h"
#include "core/time/server_timer.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance.h"
#include "tables/rows.h"

namespace legions {

class AllianceState;
class PlayerState;

/// One member of the player's alliance, updated in place by the member pushes. The posts are president 1,
/// vice-president 2 and member 3; a smaller id is a higher post, and its rights are the row of `g_alliance_rank`.
/// The operations act on this member, and their effect comes back as pushes.
class AllianceMember final : public std::enable_shared_from_this<AllianceMember> {
public:
    AllianceMember(PlayerState& player, AllianceState& alliance, const cs_alliance_mb& record);

    const cs_alliance_mb& cs() const { return state_; }
    AllianceState& allianceState() const { return a_; }
    const ServerTimer& serverTimer() const { return serverTimer_; }
    bool canRefresh() const { return serverTimer_.isTimeout(); }
    uint8_t curAllianceLevel() const;
    uint8_t rank() const { return state_.rank; }
    const g_alliance_rank& gRank() const;
    uint32_t contribution() const { return state_.contribution; }
    uint32_t active() const { return state_.active; }
    /// The player's own reads his daily counter, which is 0 once the day has turned.
    uint32_t curDayActive() const;
    PlayerInfo playerId() const { return PlayerInfo(state_.player_id); }
    uint32_t id() const { return state_.player_id.id; }
    bool isOnline() const { return state_.is_online; }
    const ServerTimeStamp& offlineTS() const { return offlineTS_; }
    uint8_t taskType() const { return state_.task_type; }
    uint32_t taskValue() const { return state_.task_value; }
    uint16_t taskTalkNPCID() const { return taskTalkNPCID_; }

    bool isChief() const;

    /// Takes the new record and raises `eventUpdate`; only the state's `memberUpdate` calls it.
    void update(const cs_alliance_mb& record);
    Event<std::shared_ptr<AllianceMember>> eventUpdate;

    /// Why the player may not change this member's post, in the alliance's words.
    LEGIONS_MEMBER_ENUM(E_CanSetRank, int, OK, cantUp, vicePresidentMax, cantDown, cantKick, cantTransfer);

    bool canKick() const;
    client_error canUpgrade() const;
    bool canDowngrade() const;
    bool canTransfer() const;

    // Each checks first and answers a refusal at once, sending nothing.
    void kick(Answer answered);
    void upgrade(Answer answered);
    void downgrade(Answer answered);
    void Transfer(Answer answered);
    /// Called on the player's own entry.
    void replaceLeader(Answer answered);

    /// The town's NPC of a search-person task, chosen once; 0 for any other task or when none can be used.
    uint16_t CheckAndCreateTaskNPC();
    void ClearTaskTalkNpc() { taskTalkNPCID_ = 0; }

private:
    const g_alliance_rank& ownRank() const;
    bool outranks() const;

    PlayerState& ps_;
    AllianceState& a_;
    cs_alliance_mb state_;
    ServerTimeStamp offlineTS_;
    ServerTimer serverTimer_;
    uint16_t taskTalkNPCID_ = 0;
};

}  // namespace legions
