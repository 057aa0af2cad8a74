#include "alliance/state/alliance_request.h"

#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_state.h"
#include "player/state/operation.h"

namespace legions {

AllianceRequest::AllianceRequest(PlayerState&, AllianceState& alliance, const cs_alliance_req& record)
    : a_(alliance), req_(record), playerId_(record.player_id), ts_(record.ts) {}

bool AllianceRequest::canAccept() const {
    return a_.mine() && a_.mine()->gRank().add_member == 1;
}

void AllianceRequest::accept(std::function<void(cs_error)> done) const {
    requestIf<cs_request_type::alliance_accept>(canAccept(), {guid()}, std::move(done));
}

void AllianceRequest::decline(std::function<void(bool)> done) const {
    requestIf<cs_request_type::alliance_decline>(canDecline(), {guid()}, std::move(done));
}

}  // namespace legions
