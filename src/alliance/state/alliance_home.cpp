#include "alliance/state/alliance_home.h"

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
using CanJoin = AllianceHome::CanJoinAlliance;
using CanCreate = AllianceHome::CanCreateAlliance;

const PlayerFeature<AllianceHome> allianceHome;
const FeaturePush<Push::alliance_init> handle_alliance_init(&AllianceHome::allianceInit);
const SvrPushMsg<Push::alliance_destroy> handle_alliance_destroy([](PlayerState& player) {
    player.feature<AllianceHome>().allianceDestroy();
});
const FeaturePush<Push::alliance_rejoin_timer> handle_alliance_rejoin_timer(&AllianceHome::AllianceRejoinTimerUpdate);

const ResourceSource funds(E_g_res_type::alliance_funds, [](const PlayerState& player) {
    const std::shared_ptr<AllianceState> alliance = allianceOf(player);
    return alliance ? static_cast<uint32_t>(std::max(alliance->funds(), 0)) : 0u;
});

CanJoin joinAnswer(cs_error error) {
    switch (error) {
        case cs_error::ok: return CanJoin::serverOK;
        case cs_error::alliance_cannot_join: return CanJoin::allianceCannotJoin;
        case cs_error::alliance_request_limit: return CanJoin::allianceRequestLimit;
        case cs_error::alliance_already_req: return CanJoin::allianceAlreadyReq;
        case cs_error::alliance_join_waiting_req: return CanJoin::alliance_waiting_req;
        case cs_error::alliance_illegal: return CanJoin::alliance_illegal;
        default: return CanJoin::serverError;
    }
}

CanJoin joinAnyAnswer(cs_error error) {
    switch (error) {
        case cs_error::ok: return CanJoin::serverOK;
        case cs_error::alliance_join_waiting_req: return CanJoin::alliance_waiting_req;
        case cs_error::alliance_not_have_can_join: return CanJoin::not_have_can_join_alliance;
        default: return CanJoin::serverError;
    }
}

bool ownNameEmpty(const PlayerState& player) {
    return player.playerInfo().name().empty();
}

}  // namespace

AllianceHome::AllianceHome(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), allianceRejoinTimer_(snapshot.alliance_rejoin_timer) {}

void AllianceHome::allianceInit(const cs_alliance& record) {
    isHisLeave = false;
    allianceState_ = AllianceState::make(ps_, record);
    eventAllianceInit.raise(allianceState_);
}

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

AllianceHome::CanCreateAlliance AllianceHome::can_create_alliance() const {
    if (allianceState_) return CanCreate::alreadyJoinAlliance;
    if (FuncUtil::IsFuncDisabledOrLocked(E_g_function::alliance)) return CanCreate::allianceNotUnlock;
    const E_g_res_type type = createResType();
    const bool affordable = ps_.isEnoughResource(type, createResValue(), type == E_g_res_type::diamond);
    return affordable ? CanCreate::none : CanCreate::notEnoughResource;
}

void AllianceHome::createAlliance(const std::string& name, const std::string& declaration,
                                  std::function<void(CanCreateAlliance)> refused, std::function<void(cs_error)> done) {
    CanCreate allowed = can_create_alliance();
    if (name.empty() || ownNameEmpty(ps_))
        allowed = CanCreate::nameConntEmpty;
    else if (StringUtil::GetCharLength(name) > createNameLimit())
        allowed = CanCreate::nameError;
    if (allowed != CanCreate::none) {
        if (refused) refused(allowed);
        return;
    }
    request<Request::alliance_create>({name, declaration}, std::move(done));
}

void AllianceHome::joinAlliance(uint32_t allianceId, std::function<void(CanJoinAlliance)> done) {
    if (!can_join_alliance() || ownNameEmpty(ps_)) {
        if (done) done(CanJoin::allianceCannotJoin);
        return;
    }
    request<Request::alliance_join>({allianceId}, [done = std::move(done)](cs_error error) {
        if (done) done(joinAnswer(error));
    });
}

void AllianceHome::joinAllianceAll(std::function<void(CanJoinAlliance)> done) {
    if (!can_join_alliance() || ownNameEmpty(ps_)) {
        if (done) done(CanJoin::allianceCannotJoin);
        return;
    }
    request<Request::alliance_join_all>({}, [done = std::move(done)](cs_error error) {
        if (done) done(joinAnyAnswer(error));
    });
}

void AllianceHome::queryAllianceList(const cs_alliance_list_fliter& filter, Listed done) {
    requestIf<Request::alliance_list>(filter.page != 0, filter,
                                      [done = std::move(done)](cs_error error, const cs_alliance_list_req& page) {
                                          if (done) done(error, error == cs_error::ok ? &page : nullptr);
                                      });
}

void AllianceHome::searchAllianceByName(const cs_alliance_list_fliter& filter, Listed done) {
    if (filter.content.s.empty()) {
        if (done) done(cs_error::alliance_name_null, nullptr);
        return;
    }
    queryAllianceList(filter, std::move(done));
}

std::shared_ptr<AllianceState> allianceOf(const PlayerState& player) {
    return player.feature<AllianceHome>().allianceState();
}

}  // namespace legions
