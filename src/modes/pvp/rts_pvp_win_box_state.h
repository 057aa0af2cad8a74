#pragma once

#include <functional>
#include <map>

#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "modes/pvp/pvp_state_new.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/realtime_pvp.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class RtsPvpWinBoxState;

/// One box of the win bar: it opens once enough duels are won within the period of a season.
class WinBoxState {
public:
    LEGIONS_MEMBER_ENUM(can_get_win_box, int, already_get, not_season, not_meed_win, ok);

    WinBoxState(const g_rtspvp_win_box& row, const RtsPvpWinBoxState& owner, const cs_timer& timer, PlayerState& ps);

    uint16_t ID() const;
    const g_rtspvp_win_box& Box() const { return *G_; }
    void Update_state(bool claimed, const cs_timer& timer);
    /// A claim counts only while its period runs and began within the current season.
    bool Is_already_get() const;
    can_get_win_box can_get() const;
    /// `cb` hears a refusal at once, without a record; the claim itself comes by a push.
    /// Answers with the box's rewards; a box not ready is refused by its check.
    void claim(VerdictWith<cs_rewards> cb) const;

private:
    const g_rtspvp_win_box* G_;
    const RtsPvpWinBoxState& state_;
    bool is_already_get_ = false;
    ServerTimer rest_timer_;
    PlayerState& ps_;
};

/// The wins counted for the boxes in the period of a season, and the boxes.
class RtsPvpWinBoxState {
public:
    static constexpr StatePlace place = after<PVPStateNew>();

    RtsPvpWinBoxState(PlayerState& player, const cs_player_state& snapshot);

    /// The start of the current season; 0 without one.
    uint32_t curSeasonStartTS() const;
    /// The wins of the period; 0 once it has ended, or when it began before the season.
    uint32_t Win_time() const;
    std::map<uint16_t, WinBoxState>& ALLBOX() { return allBOX_; }
    /// The count-down to the end of the period, or to the next season's start outside seasons.
    const ServerTimer& Showtime();

    void update_times(const cs_rtspvp_win_times& record);
    void update_box_state(const cs_rtspvp_win_box& record);

private:
    void computeShowtime();

    PlayerState& ps_;
    uint32_t win_times_ = 0;
    std::map<uint16_t, WinBoxState> allBOX_;
    ServerTimer showtime_;
    ServerTimer rest_timer_;
};

}  // namespace legions
