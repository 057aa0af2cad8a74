#include "wars/decisive/model/juezhan_player_state.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "wars/decisive/model/juezhan_mgr_state.h"

namespace legions {
namespace {

const PlayerFeature<JuezhanPlayerState> juezhanPlayerState;

const FeaturePush<cs_s_push_type::jueZhan_player_update> handle_jueZhan_player_info_update(&JuezhanPlayerState::update);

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

}  // namespace legions
