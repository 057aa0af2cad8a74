/*
 * Keeps the box record from the snapshot, replaces it with each push, and lets a claim through
 * only when the record names a known row and its timer has run out.
 */
#include "activities/events/create_role_bonus/create_role_bonus_state.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords createRoleBonusWords{"ui_failTips_createRoleBonus_"};

const PlayerFeature<CreateRoleBonusState> createRoleBonusState;
const FeaturePush<cs_s_push_type::create_role_bonus_update> handle_create_role_bonus_update(
    &CreateRoleBonusState::createRoleBonusUpdate);

}  // namespace

// The timer is built from the stored record, which works because bonus_ is declared before timer_.
CreateRoleBonusState::CreateRoleBonusState(PlayerState&, const cs_player_state& snapshot)
    : bonus_(snapshot.create_role_bonus), timer_(bonus_.timer) {}

const g_createRoleBonus* CreateRoleBonusState::bonus() const {
    return g_createRoleBonus_k.find(bonus_.bonus_id);
}

void CreateRoleBonusState::createRoleBonusUpdate(const cs_create_role_bonus& record) {
    bonus_ = record;
    // The timer is a separate member, so it is renewed with the record, and before the event, so
    // that listeners read both new.
    timer_ = ServerTimer(bonus_.timer);
    eventCreateRoleBonusUpdate.raise();
}

void CreateRoleBonusState::getCreateRoleBnousRwd(VerdictWith<cs_rewards> answered) const {
    // A box with a row is refused as "shut" while its timer runs; without a row the word is
    // "none".
    const Verdict check = CanGet() ? Verdict() : Refusal(createRoleBonusWords, std::string(bonus() ? "shut" : "none"));
    requestIf<cs_request_type::get_create_role_bonus>(check, {}, std::move(answered), createRoleBonusWords);
}

}  // namespace legions
