#pragma once

#include <functional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/alliance.h"
#include "protocol/messages/login.h"

namespace legions {

/// The invitations into alliances that the player has received, from login to logout. Whether some wait follows the
/// server's pushes; the list itself is fetched.
class AllianceInviteState final : public Owner, public std::enable_shared_from_this<AllianceInviteState> {
public:
    static constexpr StatePlace place = readsNoState;

    LEGIONS_MEMBER_ENUM(E_CanAllianceInvite, int, OK, InvalidPlayerId, MineHasNotAlliance, AllianceRankNotEnough,
                        TargetHasAlliance, TargetFuncLock);
    LEGIONS_MEMBER_ENUM(E_CanAllianceInviteInfo, int, OK, NOONE);
    LEGIONS_MEMBER_ENUM(E_CanAllianceGhostDelete, int, OK, NOONE);
    LEGIONS_MEMBER_ENUM(E_CanAccept, int, OK, CanNotRejoin);

    AllianceInviteState(PlayerState& player, const cs_player_state& snapshot);

    bool InviteStatus() const { return inviteStatus_; }
    const std::vector<cs_alliance_inviter>& Inviters() const { return inviters_; }

    void UpdateStatus(const cs_bool& status);
    Event<> EventUpdate;

    E_CanAllianceInvite CanAllianceInvite(const cs_player_info& target) const;
    // Each operation checks first and answers a refusal at once, sending nothing.

    void AllianceInvite(const cs_player_info& target, Answer answered);

    E_CanAllianceInviteInfo CanAllianceInviteInfo() const;
    /// Fetches the invitations; without any waiting, refused with `NOONE`.
    void AlianceInviteInfo(Answer answered);
    E_CanAllianceGhostDelete CanAllianceGhostDelete() const;
    /// Declines every invitation.
    void AllianceGhostDelete(Answer answered);

    E_CanAccept CanAccept() const;
    void Accept(uint32_t allianceId, Answer answered);
    void Decline(uint32_t allianceId, Answer answered);

    void UpdateInviters(const cs_alliance_inviters& inviters);

private:
    PlayerState& ps_;
    std::vector<cs_alliance_inviter> inviters_;
    bool inviteStatus_ = false;
};

}  // namespace legions
