// The life of the player's state, and the player's level and status.
#include "player/state/player_state.h"

#include "base/failure.h"
#include "core/game_mgr.h"
#include "core/session/session_hooks.h"
#include "core/session/svr_push_msg.h"
#include "engine/runtime/engine.h"
#include "player/identity/player_info.h"
#include "player/state/daily_counters.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "protocol/messages/values.h"
#include "tables/rows.h"

namespace legions {
namespace {

// Windows stay open through a reconnection, holding model objects that refer back to the state they came from. So
// replaced states are kept until a login begins afresh, by which time those windows are gone.
std::vector<std::shared_ptr<PlayerState>> ofThisLogin;

const auto factory = SessionHooks::makePlayerState.fill([](cs_player_state& snapshot) {
    if (!GameMgr::findPlayerState()) ofThisLogin.clear();
    return ofThisLogin.emplace_back(std::make_shared<PlayerState>(snapshot));
});

const FrameHook forgetPlayers(Phase::Reset, [] { ofThisLogin.clear(); });

const SvrPushMsg<cs_s_push_type::update_player_exp> handle_update_player_exp([](PlayerState& player,
                                                                                const cs_uint32& exp) {
    player.updatePlayerExp(exp.value);
});

const SvrPushMsg<cs_s_push_type::player_status_update> handle_player_status_update([](PlayerState& player,
                                                                                      const cs_uint8& status) {
    player.updateStatus(static_cast<cs_player_status>(status.value));
});

}  // namespace

PlayerState::PlayerState(const cs_player_state& snapshot)
    : createRoleTS(snapshot.create_role_ts),
      LoginTs(snapshot.login_ts),
      TotalOnlineDur(snapshot.total_online_dur),
      cityId(snapshot.city_id),
      isMute(snapshot.is_mute),
      PlayerStatus(static_cast<cs_player_status>(snapshot.player_status)),
      playerId_(snapshot.player_id),
      exp_(snapshot.player_exp),
      oldExp_(snapshot.player_exp) {
    readResources(snapshot);
    try {
        PlayerStep::runAll(*this, snapshot);
    } catch (...) {
        dropFeatures();
        throw;
    }
}

PlayerState::~PlayerState() {
    dropFeatures();
}

// The last first, since each may refer to those before it.
void PlayerState::dropFeatures() {
    while (!features_.empty()) features_.pop_back();
}

PlayerState& PlayerState::current() {
    return GameMgr::playerState();
}

// By address: all features are in one program, and this is asked very often.
void* PlayerState::findFeature(const std::type_info& type) const {
    PlayerStep::noteRead(type);
    for (const Feature *feature = features_.data(), *end = feature + features_.size(); feature != end; ++feature) {
        if (feature->type == &type) return feature->state.get();
    }
    fail("the player has no {} (yet)", readableName(type));
}

MineInfo& PlayerState::playerInfo() const {
    return feature<MineInfo>();
}

std::string PlayerState::preferenceKey(std::string_view suffix) const {
    return fmt::format("{}|{}{}", playerInfo().ServerID(), playerId_, suffix);
}

DailyCounters& PlayerState::daily() const {
    return feature<DailyCounters>();
}

uint8_t PlayerState::level() const {
    return playerInfo().level();
}

uint8_t PlayerState::vip() const {
    return playerInfo().vip();
}

int PlayerState::maxPlayerLevel() {
    return static_cast<int>(g_player_level_k.size());
}

int PlayerState::maxVIPLevel() {
    return static_cast<int>(g_vip_k.size());
}

uint32_t PlayerState::player_exp_max() const {
    return g_player_level_k.at(level()).need_exp;
}

void PlayerState::updatePlayerExp(uint32_t exp) {
    oldExp_ = std::exchange(exp_, exp);
    eventPlayerExpUpdate.raise(exp);
}

void PlayerState::updateStatus(cs_player_status status) {
    PlayerStatus = status;
    StatusUpdateEvent.raise();
}

}  // namespace legions
