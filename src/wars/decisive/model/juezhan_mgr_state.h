#pragma once

#include <map>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/player_state.h"
#include "protocol/messages/decisive_war.h"
#include "wars/decisive/model/juezhan_state.h"

namespace legions {

/// The decisive war as the server last told it: the phase of the whole mode, its day, and the campaigns by id.
/// It only mirrors the pushes and sends nothing.
class JueZhanMgrState {
public:
    static constexpr StatePlace place = readsNoState;

    JueZhanMgrState(PlayerState& player, const cs_player_state& snapshot);
    static JueZhanMgrState& current() { return PlayerState::current().feature<JueZhanMgrState>(); }

    void UpdateInfo(const cs_jueZhan_mgr& record);
    void update(const cs_jueZhan_mgr& record);
    void updateBattlefield(const cs_jueZhan_battlefield_update& record);
    void updateMsg(const cs_jueZhan_msg& record);
    void updateEachBattleResult(const cs_juezhan_battele_result& record);

    const std::map<uint8_t, JueZhanStatePtr>& jueZhans() const { return jueZhans_; }
    /// Null for a campaign the server does not list.
    JueZhanStatePtr find(uint8_t id) const;
    cs_jueZhan_state state() const { return state_; }
    const ServerTimer& timer() const { return timer_; }
    uint8_t curDay() const { return curDay_; }
    /// The battle attempts the player has left.
    int realRemainTimes() const;
    /// Whether the scores now count double.
    bool IsDoubleTime() const;

    Event<JueZhanMgrState*> eventUpdate;

private:
    PlayerState* ps_;
    std::map<uint8_t, JueZhanStatePtr> jueZhans_;
    cs_jueZhan_state state_ = cs_jueZhan_state::close;
    ServerTimer timer_;
    uint8_t curDay_ = 0;
};

}  // namespace legions
