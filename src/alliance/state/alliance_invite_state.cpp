/*
 * Tracks whether invitations wait for the player, fetches and answers them, and sends invitations
 * from his own alliance. The flag comes from the login snapshot and then from pushes, both through
 * UpdateStatus, while the list is filled only through UpdateInviters. Flag and list are separate,
 * and a change of one leaves the other as it was. Most requests go out under the result of their
 * Can method; Decline has no check.
 */
#include "alliance/state/alliance_invite_state.h"

#include "alliance/state/alliance_brief.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_words.h"
#include "player/functions/func_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

using Request = cs_request_type;

const PlayerFeature<AllianceInviteState> allianceInvites;
const FeaturePush<cs_s_push_type::alliance_invite_status_update> handle_alliance_invite_status_update(
    &AllianceInviteState::UpdateStatus);

}  // namespace

AllianceInviteState::AllianceInviteState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    // Nobody can have subscribed yet, so the event raised by this call reaches no listener.
    UpdateStatus(snapshot.alliance_invite_status);
}

void AllianceInviteState::UpdateStatus(const cs_bool& status) {
    inviteStatus_ = status.b;
    EventUpdate.raise();
}

// The first failed test decides, and the order is not that of the enumerators: a target below the
// unlock level who also has an alliance gives TargetFuncLock. mine() must be tested before gRank()
// is read through it.
AllianceInviteState::E_CanAllianceInvite AllianceInviteState::CanAllianceInvite(const cs_player_info& target) const {
    if (target.player_id.id == 0) return E_CanAllianceInvite::InvalidPlayerId;
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (!alliance || alliance->guid() == 0 || !alliance->mine()) return E_CanAllianceInvite::MineHasNotAlliance;
    if (alliance->mine()->gRank().invite == 0) return E_CanAllianceInvite::AllianceRankNotEnough;
    if (target.player_id.level < FuncUtil::GetUnlockPlayerLevel(E_g_function::alliance))
        return E_CanAllianceInvite::TargetFuncLock;
    if (AllianceID(target.alliance_id).isValid()) return E_CanAllianceInvite::TargetHasAlliance;
    return E_CanAllianceInvite::OK;
}

void AllianceInviteState::AllianceInvite(const cs_player_info& target, Answer answered) {
    requestIf<Request::alliance_invite>(
        Verdict::of(CanAllianceInvite(target), E_CanAllianceInvite::OK, allianceInviteWords), {target.player_id.id},
        std::move(answered));
}

AllianceInviteState::E_CanAllianceInviteInfo AllianceInviteState::CanAllianceInviteInfo() const {
    return inviteStatus_ ? E_CanAllianceInviteInfo::OK : E_CanAllianceInviteInfo::NOONE;
}

void AllianceInviteState::AlianceInviteInfo(Answer answered) {
    requestIf<Request::alliance_invite_info>(
        Verdict::of(CanAllianceInviteInfo(), E_CanAllianceInviteInfo::OK, allianceInvitationWords), {},
        [self = weak_from_this(), answered = std::move(answered)](const Verdict& verdict,
                                                                  const cs_alliance_inviters& inviters) {
            // The state may be gone when the answer arrives, hence the weak pointer; the caller
            // still gets his verdict then. The list is stored before the caller is told, so he can
            // read Inviters() in his callback.
            if (const auto state = self.lock(); state && verdict.done()) state->UpdateInviters(inviters);
            if (answered) answered(verdict);
        });
}

AllianceInviteState::E_CanAllianceGhostDelete AllianceInviteState::CanAllianceGhostDelete() const {
    return inviteStatus_ ? E_CanAllianceGhostDelete::OK : E_CanAllianceGhostDelete::NOONE;
}

void AllianceInviteState::AllianceGhostDelete(Answer answered) {
    requestIf<Request::alliance_invite_delete>(
        Verdict::of(CanAllianceGhostDelete(), E_CanAllianceGhostDelete::OK, allianceInvitationWords), {},
        std::move(answered));
}

AllianceInviteState::E_CanAccept AllianceInviteState::CanAccept() const {
    // Looks only at the wait kept by AllianceHome. OK here says nothing about membership or the
    // unlock level, which can_join_alliance does test.
    return ps_.feature<AllianceHome>().CanRejoinAlliance() ? E_CanAccept::OK : E_CanAccept::CanNotRejoin;
}

void AllianceInviteState::Accept(uint32_t allianceId, Answer answered) {
    const Verdict check =
        CanAccept() == E_CanAccept::OK ? Verdict() : Verdict(Refusal(allianceAcceptWords, std::string("not_Accept")));
    requestIf<Request::alliance_invite_accept>(check, {allianceId}, std::move(answered));
}

void AllianceInviteState::Decline(uint32_t allianceId, Answer answered) {
    request<Request::alliance_invite_decline>({allianceId}, std::move(answered));
}

void AllianceInviteState::UpdateInviters(const cs_alliance_inviters& inviters) {
    inviters_ = inviters.inviters;
}

}  // namespace legions
