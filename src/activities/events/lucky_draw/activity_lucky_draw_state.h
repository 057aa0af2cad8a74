#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_draw.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The lucky draw: one pig a prize, a draw breaks one, and the server says what is in it. A run allows as many draws as
/// the player's VIP level, each dearer than the last by a price table.
class ActivityLuckyDrawState : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    LEGIONS_MEMBER_ENUM(LuckyDrawError, int32_t, None, NotStart, IsEnd, ActivityInvalid, NotEnoughTimes,
                        NotEnoughResource, Error);

    ActivityLuckyDrawState(PlayerState& player, const cs_player_state& snapshot);

    void update(const cs_activity_luckyDraw_state& record);

    /// The draws made in this run; those recorded before it count as none.
    uint8_t times() const;
    const std::vector<cs_activity_luckyDraw_rwd>& rwds() const { return rwdList_; }
    const std::optional<ServerTimer>& startTimer() const { return run_.startTimer(); }
    const std::optional<ServerTimer>& endTimer() const { return run_.endTimer(); }
    bool IsStart() const { return run_.isStart(); }
    bool IsEnd() const { return run_.isEnd(); }

    /// The price of the next draw, found by its number (`luckyDrawPrice`). Null without any price.
    const g_luckyDraw_consume* nextLuckyDrawCons() const;
    /// What the VIP level allows in a run less the draws made, never below 0.
    uint8_t remainTimes() const;
    LuckyDrawError CanDarw() const;

    /// A refused check answers at once and sends nothing.
    void luckyDraw(VerdictWith<cs_activity_luckyDraw_rwd> answered);

    Event<> eventUpdate;

private:
    PlayerState& ps_;
    ActivityRun run_;
    std::vector<cs_activity_luckyDraw_rwd> rwdList_;
    uint8_t times_ = 0;
    uint32_t ts_ = 0;
};

}  // namespace legions
