/*
 * Keeps the player's membership in step with the server's pushes and sends the requests to found,
 * find and join alliances. A push replaces or drops the shared AllianceState and raises events
 * around the change. The bare conditions are worked out by can_create_alliance and
 * can_join_alliance; mayCreate and mayJoin turn them into a Verdict with words, and that verdict
 * goes to requestIf together with the message.
 */
#include "alliance/state/alliance_home.h"

#include "alliance/state/alliance_words.h"
#include "base/text/names.h"
#include "core/text/string_util.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;
using CanCreate = AllianceHome::CanCreateAlliance;

const PlayerFeature<AllianceHome> allianceHome;
const FeaturePush<Push::alliance_init> handle_alliance_init(&AllianceHome::allianceInit);
const SvrPushMsg<Push::alliance_destroy> handle_alliance_destroy([](PlayerState& player) {
    player.feature<AllianceHome>().allianceDestroy();
});
const FeaturePush<Push::alliance_rejoin_timer> handle_alliance_rejoin_timer(&AllianceHome::AllianceRejoinTimerUpdate);

const ResourceSource funds(E_g_res_type::alliance_funds, [](const PlayerState& player) {
    const std::shared_ptr<AllianceState> alliance = allianceOf(player);
    // Funds are signed and the resource count is not: without the clamp, -5 would read as
    // 4294967291.
    return alliance ? static_cast<uint32_t>(std::max(alliance->funds(), 0)) : 0u;
});

bool ownNameEmpty(const PlayerState& player) {
    return player.playerInfo().name().empty();
}

}  // namespace

// The snapshot gives only the wait. allianceState_ starts null even for a member and stays so
// until allianceInit runs.
AllianceHome::AllianceHome(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), allianceRejoinTimer_(snapshot.alliance_rejoin_timer) {}

void AllianceHome::allianceInit(const cs_alliance& record) {
    isHisLeave = false;
    allianceState_ = AllianceState::make(ps_, record);
    // Raised after the state is stored, because listeners may ask allianceState() again, as
    // AllianceHint does in ShouldCheck.
    eventAllianceInit.raise(allianceState_);
}

// The ending event comes while allianceState() still answers, the destroy event when it is already
// null. Without an alliance only the second is raised.
void AllianceHome::allianceDestroy() {
    if (allianceState_) eventAllianceEnding.raise(allianceState_);
    allianceState_.reset();
    eventAllianceDestroy.raise();
}

void AllianceHome::AllianceRejoinTimerUpdate(const cs_timer& timer) {
    allianceRejoinTimer_ = ServerTimer(timer);
}

bool AllianceHome::can_join_alliance() const {
    return !allianceState_ && !FuncUtil::IsFuncDisabledOrLocked(E_g_function::alliance) && CanRejoinAlliance();
}

E_g_res_type AllianceHome::createResType() {
    return static_cast<E_g_res_type>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_creat_need_resType));
}

uint32_t AllianceHome::createResValue() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_creat_need_resValue));
}

int AllianceHome::createNameLimit() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::alliance_create_name_limit);
}

// The first reason found is the one told: membership, then the lock, then the price.
AllianceHome::CanCreateAlliance AllianceHome::can_create_alliance() const {
    if (allianceState_) return CanCreate::alreadyJoinAlliance;
    if (FuncUtil::IsFuncDisabledOrLocked(E_g_function::alliance)) return CanCreate::allianceNotUnlock;
    const E_g_res_type type = createResType();
    const bool affordable = ps_.isEnoughResource(type, createResValue(), type == E_g_res_type::diamond);
    return affordable ? CanCreate::none : CanCreate::notEnoughResource;
}

// A fault in the name, or a player without a name of his own, overrides what can_create_alliance
// found. A member who types a blank name is thus told nameConntEmpty, not that he already has an
// alliance. A name of exactly createNameLimit() characters passes the length test.
Verdict AllianceHome::mayCreate(const std::string& typed) const {
    const std::string name = canonicalName(typed);
    CanCreate allowed = can_create_alliance();
    if (showsNothing(name) || ownNameEmpty(ps_))
        allowed = CanCreate::nameConntEmpty;
    else if (StringUtil::GetCharLength(name) > createNameLimit() || holdsHiddenOrFiller(name) ||
             leansOnItsNeighbour(name) || holdsUndrawn(name))
        allowed = CanCreate::nameError;
    if (allowed == CanCreate::notEnoughResource) return Refusal::lacking(createResType());
    if (allowed == CanCreate::allianceNotUnlock) return Refusal::locked(E_g_function::alliance);
    // The key is written out because it differs from the enumerator's name, alreadyJoinAlliance.
    if (allowed == CanCreate::alreadyJoinAlliance) return Refusal(allianceCreateWords, std::string("allreadyJoin"));
    return Verdict::of(allowed, CanCreate::none, allianceCreateWords);
}

void AllianceHome::createAlliance(const std::string& name, const std::string& declaration, Answer answered) {
    // The name is put into canonical form again here, so that the name sent is the one that
    // mayCreate judged.
    requestIf<Request::alliance_create>(mayCreate(name), {canonicalName(name), declaration}, std::move(answered));
}

Verdict AllianceHome::mayJoin() const {
    if (!allianceState_ && !CanRejoinAlliance())
        return Refusal(allianceJoinWords, "allianceCannotJoin").with({allianceRejoinTimer_.remainDayStr()});
    // A player without an alliance gets here only once his wait is over, so this refusal means
    // that he is a member, that the function is locked or that he has no name. A member skips the
    // message about the wait even if the timer still runs.
    if (!can_join_alliance() || ownNameEmpty(ps_)) return Refusal(allianceJoinWords, "join_cannotJoin");
    return {};
}

void AllianceHome::joinAlliance(uint32_t allianceId, Answer answered) {
    requestIf<Request::alliance_join>(mayJoin(), {allianceId}, std::move(answered));
}

void AllianceHome::joinAllianceAll(Answer answered) {
    requestIf<Request::alliance_join_all>(mayJoin(), {}, std::move(answered));
}

void AllianceHome::queryAllianceList(const cs_alliance_list_fliter& filter,
                                     VerdictWith<cs_alliance_list_req> answered) {
    const Verdict check =
        filter.page != 0 ? Verdict() : Verdict(Refusal(serverWords, cs_error::alliance_list_not_find));
    requestIf<Request::alliance_list>(check, filter, std::move(answered));
}

void AllianceHome::searchAllianceByName(const cs_alliance_list_fliter& filter,
                                        VerdictWith<cs_alliance_list_req> answered) {
    // Tested before the page: empty content with page 0 gives alliance_name_null, not
    // alliance_list_not_find.
    if (filter.content.s.empty()) return answered(Refusal(serverWords, cs_error::alliance_name_null), {});
    queryAllianceList(filter, std::move(answered));
}

std::shared_ptr<AllianceState> allianceOf(const PlayerState& player) {
    return player.feature<AllianceHome>().allianceState();
}

}  // namespace legions
