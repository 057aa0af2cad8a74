#include "wars/decisive/model/juezhan_mgr_state.h"

#include "base/log.h"
#include "core/game_mgr.h"
#include "core/session/svr_push_msg.h"
#include "player/energy/energy_state.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "town/town_hooks.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<JueZhanMgrState> jueZhanMgrState;

const FeaturePush<Push::jueZhan_mgr_update> handle_jueZhan_mgr_update(&JueZhanMgrState::update);
const FeaturePush<Push::jueZhan_battlefield_update> handle_jueZhan_battlefield_update(
    &JueZhanMgrState::updateBattlefield);
const FeaturePush<Push::jueZhan_msg> handle_jueZhan_msg(&JueZhanMgrState::updateMsg);
const FeaturePush<Push::juezhan_battele_result> juezhan_battele_result(&JueZhanMgrState::updateEachBattleResult);

/// The double points are announced only while battles can be fought, not in a truce.
const auto decisiveWarOpen = TownHooks::isDecisiveWarOpen.fill([] {
    const auto player = GameMgr::findPlayerState();
    return player && player->feature<JueZhanMgrState>().state() == cs_jueZhan_state::open;
});

// Messages and battle results always belong to the first campaign, whatever campaign they name.
constexpr uint8_t kMessageCampaign = 1;

}  // namespace

JueZhanMgrState::JueZhanMgrState(PlayerState& player, const cs_player_state& snapshot) : ps_(&player) {
    UpdateInfo(snapshot.jueZhan_list);
}

void JueZhanMgrState::UpdateInfo(const cs_jueZhan_mgr& record) {
    state_ = record.state;
    curDay_ = record.cur_day;
    timer_ = ServerTimer(record.timer);
    // Windows, the feed and the cells hold campaign objects: a campaign the server still lists stays the same object
    // with all it knows, and only one that leaves the list is dropped.
    std::map<uint8_t, JueZhanStatePtr> listed;
    for (const uint8_t id : record.id_list) {
        JueZhanStatePtr campaign = find(id);
        listed.emplace(id, campaign ? std::move(campaign) : std::make_shared<JueZhanState>(*this, id));
    }
    jueZhans_ = std::move(listed);
}

void JueZhanMgrState::update(const cs_jueZhan_mgr& record) {
    UpdateInfo(record);
    eventUpdate.raise(this);
}

void JueZhanMgrState::updateBattlefield(const cs_jueZhan_battlefield_update& record) {
    // A field the client does not know yet comes whole with the next answer about its campaign.
    const JueZhanStatePtr campaign = find(record.jueZhanId);
    const JueZhanBattleFieldPtr field = campaign ? campaign->findBattlefield(record.battlefield.id) : nullptr;
    if (field) field->Update(record.battlefield);
}

void JueZhanMgrState::updateMsg(const cs_jueZhan_msg& record) {
#ifndef NDEBUG
    logWarning("收到消息 {}", int{record.type});
#endif
    if (const JueZhanStatePtr campaign = find(kMessageCampaign)) campaign->updateMsg(record);
}

void JueZhanMgrState::updateEachBattleResult(const cs_juezhan_battele_result& record) {
    if (const JueZhanStatePtr campaign = find(kMessageCampaign)) campaign->updateEachBattleResult(record);
}

JueZhanStatePtr JueZhanMgrState::find(uint8_t id) const {
    const auto found = jueZhans_.find(id);
    return found == jueZhans_.end() ? nullptr : found->second;
}

int JueZhanMgrState::realRemainTimes() const {
    return ps_->feature<EnergyManager>().juezhanEnergy().energy();
}

bool JueZhanMgrState::IsDoubleTime() const {
    return ps_->IsOpenTime(E_g_global_var::juezhan_double_integral);
}

}  // namespace legions
