#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/daily_counters.h"
#include "player/state/player_state.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class PVPState;

/// A reward box of the older duels: it unlocks over time, or opens at once for diamonds.
class PVPBox {
public:
    PVPBox(PlayerState& ps, PVPState& pvp, const cs_pvp_box& record);

    void Update(const cs_pvp_box& record);

    const cs_pvp_box& state() const { return state_; }
    /// Null when the box's row is missing.
    const g_pvp_box* info() const;
    const g_pvp_box_type* type() const;
    std::string Name() const;
    E_g_pvp_box_type Type() const;
    std::string Icon() const;
    uint8_t Position() const { return state_.position; }
    const ServerTimer& Timer() const { return timer_; }
    bool NoLock() const { return state_.unlock_ts == 0; }
    bool IsUnlock() const { return !NoLock() && !timer_.isTimeout(); }
    bool UnlockFinished() const { return !NoLock() && timer_.isTimeout(); }
    /// The seconds still to wait: the timer's once unlocking has begun, else the whole of its type.
    uint32_t DurationTime() const;
    uint32_t OpenNeedDiamond() const;
    bool IsEnoughDiamond() const;

    /// These only check: without diamonds enough, or with another box unlocking, `cb` hears false.
    void Open(const std::function<void(bool, const cs_rewards&)>& cb) const;
    void UnlockBox(const std::function<void(bool)>& cb) const;

private:
    cs_pvp_box state_;
    PlayerState& ps_;
    PVPState& pvp_;
    ServerTimer timer_;
};

/// The older duels, fought against another player's line-up: prestige and post, the last match found, and the reward
/// boxes. It only keeps what the server pushes; its operations check and send nothing.
class PVPState {
public:
    static constexpr StatePlace place = after<DailyCounters>();

    PVPState(PlayerState& player, const cs_player_state& snapshot);

    /// The post's row; null when the table has none.
    const g_pvp_post* info() const;
    const g_pvp_post* NextPost() const;
    std::string Name() const;
    std::string Desc() const;
    std::string Icon() const;
    uint32_t Prestige() const { return state_.prestige; }
    uint16_t Post() const { return state_.post; }
    uint32_t WinTimes() const { return state_.win_times; }
    uint32_t TotalWinTimes() const { return state_.total_times; }
    uint32_t SuccessiveWinTimes() const { return state_.successive_times; }
    static int MatchDuration();
    static int SealScale();
    bool IsOffPlayer() const { return isOffPlayer_; }
    bool CanGetReward() const;
    const std::vector<std::shared_ptr<PVPBox>>& PVPBoxes() const { return boxes_; }
    bool CanUnlockBox() const;
    const cs_pvp_match_result& battleInfo() const { return battleInfo_; }

    void ReceiveDailyReward(const std::function<void(bool, const cs_rewards&)>& cb) const;
    void StartMatch(const std::function<void(bool)>& cb) const;
    void CancelMatch(const std::function<void(bool)>& cb) const;
    /// Enters the battle of the last match found; it reports its end to no one.
    void Start(std::function<void()> entered) const;

    void PVPMatchResult(const cs_pvp_match_result& record);
    void UpdateState(const cs_pvp_info& record);
    void UpdatePrestige(const cs_uint32& record);
    void AddBox(const cs_pvp_box& record);

    Event<const cs_pvp_match_result&> matchResultEvent;
    Event<> PVPStateUpdateEvent;
    Event<> PrestigeUpdateEvent;
    Event<const std::shared_ptr<PVPBox>&> GetPVPBoxEvent;

private:
    PlayerState& ps_;
    cs_pvp_info state_;
    cs_pvp_match_result battleInfo_;
    std::vector<std::shared_ptr<PVPBox>> boxes_;
    bool isOffPlayer_ = false;
};

}  // namespace legions
