#include "wars/decisive/model/juezhan_player_state.h"

#include "core/text/string_util.h"
#include "player/energy/energy_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows/global_var.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"
#include "wars/decisive/model/juezhan_battle_reward.h"
#include "wars/decisive/model/juezhan_mgr_state.h"

namespace legions {
namespace {

const PlayerFeature<JuezhanPlayerState> juezhanPlayerState;

const FeaturePush<cs_s_push_type::jueZhan_player_update> handle_jueZhan_player_info_update(&JuezhanPlayerState::update);

using Request = cs_request_type;

JueZhanMgrState& mgrOf(PlayerState& player) {
    return player.feature<JueZhanMgrState>();
}

}  // namespace

JuezhanPlayerState::JuezhanPlayerState(PlayerState& player, const cs_player_state& snapshot) : ps_(&player) {
    UpdateInfo(snapshot.jueZhan_info);
}

void JuezhanPlayerState::UpdateInfo(const cs_jueZhan_player_info& record) {
    info_ = record;
    battleTimer_ = ServerTimer(record.battle_timer);
    punishmentTimer_ = ServerTimer(record.punishment_timer);
    battlefieldScore_.clear();
    for (const cs_jueZhan_battlefield_score& score : record.score_list) battlefieldScore_[score.id] = score.score;
}

void JuezhanPlayerState::update(const cs_jueZhan_player_info& record) {
    UpdateInfo(record);
    eventUpdate.raise(this);
}

void JuezhanPlayerState::GetJueZhanInfo(std::function<void(bool)> callback, uint8_t jueZhanId) const {
    request<cs_request_type::jueZhan_info>(
        {jueZhanId}, [jueZhanId, callback = std::move(callback)](cs_error error, cs_jueZhan& record) {
            // The player may have logged out, or the campaign left the manager's list, while the answer was on its way.
            const auto player = GameMgr::findPlayerState();
            const JueZhanStatePtr campaign =
                error == cs_error::ok && player ? player->feature<JueZhanMgrState>().find(jueZhanId) : nullptr;
            if (campaign) campaign->Update(record);
            if (callback) callback(campaign != nullptr);
        });
}

std::string JuezhanPlayerState::GetRivalCampName(uint8_t campId) {
    for (const auto& [id, campaign] : JueZhanMgrState::current().jueZhans()) {
        for (const auto& [otherId, camp] : campaign->camps()) {
            if (otherId != campId) return GetRivalCampName_(otherId);
        }
    }
    return {};
}

std::string JuezhanPlayerState::GetRivalCampName_(uint8_t campId) {
    const g_jueZhan_camp* camp = g_jueZhan_camp_k.find(campId);
    return camp ? Localization::findLocText(camp->name) : std::string();
}

bool JuezhanPlayerState::isWarOpen() const {
    return mgrOf(*ps_).state() == cs_jueZhan_state::open;
}

bool JuezhanPlayerState::isInCampWhileOpen() const {
    return isWarOpen() && isJoinedJueZhan() && isJoinedCamp();
}

int JuezhanPlayerState::energyNeed(bool isFully) {
    return TableUtil::GetGlobalVarInt(isFully ? E_g_global_var::jueZhan_fully_battle_need_energy
                                              : E_g_global_var::jueZhan_participate_need_energy);
}

JuezhanPlayerState::JoinCampError JuezhanPlayerState::canJoinCamp() const {
    return isWarOpen() && !isJoinedCamp() ? JoinCampError::Ok : JoinCampError::AlreadyJoin;
}

JuezhanPlayerState::EnergyError JuezhanPlayerState::canParticipate(bool isFully) const {
    if (!punishmentTimer_.isTimeout()) return EnergyError::Punishment_TS;
    return mgrOf(*ps_).realRemainTimes() < energyNeed(isFully) ? EnergyError::NotEnoughTimes : EnergyError::OK;
}

JuezhanPlayerState::BattleError JuezhanPlayerState::CanBattle(bool isFully) const {
    if (!punishmentTimer_.isTimeout()) return BattleError::Punishment_TS;
    return mgrOf(*ps_).realRemainTimes() < energyNeed(isFully) ? BattleError::NotEnoughEnergy : BattleError::Ok;
}

void JuezhanPlayerState::RequestJoinCamp(std::function<void(bool)> callback, uint8_t jueZhanId, uint8_t campId) const {
    // Refused, the callback still hears it, so that a question answered after the phase changed lowers its waiting.
    requestIf<Request::jueZhan_join>(canJoinCamp() == JoinCampError::Ok, {jueZhanId, campId}, std::move(callback));
}

void JuezhanPlayerState::GetBattlefieldInfo(std::function<void(bool)> callback, uint8_t battlefieldId) const {
    requestIf<Request::jueZhan_battlefield_info>(isJoinedJueZhan(), {battlefieldId}, std::move(callback));
}

void JuezhanPlayerState::Provoke(std::function<void(bool)> callback) const {
    requestIf<Request::jueZhan_provoke>(isInCampWhileOpen(), {}, std::move(callback));
}

void JuezhanPlayerState::CancelProvoke(std::function<void(bool)> callback) const {
    requestIf<Request::jueZhan_cancel_provoke>(isInCampWhileOpen(), {}, std::move(callback));
}

void JuezhanPlayerState::ParticipateBattle(std::function<void(bool, const cs_jueZhan_rival_info&)> callback,
                                           uint8_t battlefieldId, bool isFully) const {
    const bool allowed = isInCampWhileOpen() && canParticipate(isFully) == EnergyError::OK;
    requestIf<Request::jueZhan_participate>(allowed, {battlefieldId, isFully}, std::move(callback));
}

void JuezhanPlayerState::Retreat(std::function<void(bool)> callback) const {
    requestIf<Request::jueZhan_retreat>(isInCampWhileOpen(), {}, std::move(callback));
}

void JuezhanPlayerState::RequestBattle(std::function<void(cs_error)> failed, bool isFully, const cs_ba& battleArray,
                                       std::function<void(const cs_battle_replay_info&)> started,
                                       std::function<void(BattleError)> refused) const {
    BattleError check = BattleError::Ok;
    if (!isWarOpen()) {
        check = BattleError::NotEnoughTimes;
    } else if (!isJoinedCamp() || !isJoinedBattleField()) {
        check = BattleError::Invalid;
    } else {
        check = CanBattle(isFully);
    }
    if (check != BattleError::Ok) {
        if (refused) refused(check);
        return;
    }
    request<Request::jueZhan_battle_start>(
        {.isFully = isFully, .battleArray = battleArray},
        [campId = campId(), failed = std::move(failed), started = std::move(started)](cs_error error,
                                                                                      cs_jueZhan_battle_info& record) {
            if (error != cs_error::ok) {
                if (failed) failed(error);
                return;
            }
            if (record.rival_type != cs_juezhan_rival_type::player) {
                const char* key = record.rival_type == cs_juezhan_rival_type::npc ? "ui_juezhan_rivalType_npc"
                                                                                  : "ui_juezhan_rivalType_mirror";
                record.info.bf_info.def_player.name = StringUtil::ToLocal(key, GetRivalCampName(campId));
            }
            if (started) started(record.info);
        });
}

void JuezhanPlayerState::BattleRewardShow(std::function<void(bool, const JuezhanBattleRewards&)> callback) const {
    request<Request::jueZhan_battle_reward_show>(
        {}, [callback = std::move(callback)](cs_error error, cs_jueZhan_rwds& record) {
            if (callback) callback(error == cs_error::ok, JuezhanBattleRewards(record));
        });
}

void JuezhanPlayerState::RequestGetBattleRewards(std::function<void(bool)> callback) const {
    requestIf<Request::jueZhan_battle_reward_get>(isRwds(), {}, std::move(callback));
}

void JuezhanPlayerState::GetBattlefieldRank(std::function<void(bool, const cs_jueZhan_battlefield_rank&)> callback,
                                            uint8_t jueZhanId, uint8_t battlefieldId) const {
    request<Request::jueZhan_battlefield_ranks>({jueZhanId, battlefieldId}, std::move(callback));
}

void JuezhanPlayerState::GetJueZhanRank(std::function<void(bool, const cs_jueZhan_rank&)> callback, uint8_t jueZhanId,
                                        uint8_t campId, uint8_t page) const {
    request<Request::jueZhan_ranks>({.jueZhan_id = jueZhanId, .camp_id = campId, .page = page}, std::move(callback));
}

}  // namespace legions
