/*
 * Lets an officer answer one join request: both operations check the add_member right of the
 * player's own post, then send the request's guid.
 */
#include "alliance/state/alliance_request.h"

#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_state.h"
#include "alliance/state/alliance_words.h"
#include "player/state/operation.h"

namespace legions {

AllianceRequest::AllianceRequest(PlayerState&, AllianceState& alliance, const cs_alliance_req& record)
    : a_(alliance), req_(record), playerId_(record.player_id), ts_(record.ts) {}

// mine() is null when the snapshot lacked the player; testing it first turns that case into a
// refusal instead of a null access.
bool AllianceRequest::canAccept() const {
    return a_.mine() && a_.mine()->gRank().add_member == 1;
}

void AllianceRequest::accept(Answer answered) const {
    requestIf<cs_request_type::alliance_accept>(rightOrRankLow(canAccept()), {guid()}, std::move(answered),
                                                allianceRequestWords);
}

void AllianceRequest::decline(Answer answered) const {
    requestIf<cs_request_type::alliance_decline>(rightOrRankLow(canDecline()), {guid()}, std::move(answered));
}

}  // namespace legions
