#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "activities/pay_activities/activity_run.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_draw.h"

namespace legions {

/// The pay box: chests opened for a resource, one or ten at a time, the single opening free while the day's free
/// openings last or once the free timer has run out. The server announces lucky openings as they happen.
class OpenPayBoxState : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    LEGIONS_MEMBER_ENUM(can_open_pay_box_, int32_t, NotEnoughResource, NotActivityOpen, ok);

    OpenPayBoxState(PlayerState& player, const cs_player_state& snapshot);

    bool open_pay_box_is_open() const { return run_.isStart(); }
    const std::optional<ServerTimer>& Open_pay_box_is_openEndTimer() const { return run_.endTimer(); }
    /// The openings counted in the current window of the run; 0 once the window has ended or is of no run.
    uint16_t open_pay_box_time() const;
    static bool Is_open_free_time();
    const ServerTimer& Free_timer() const { return free_timer_; }
    bool open_pay_box_is_free() const;

    /// `times` is the number of chests, a key of `g_open_pay_box`.
    can_open_pay_box_ can_open_pay_box(uint8_t times) const;

    /// Sends nothing, and never calls back, unless `can_open_pay_box` is `ok`.
    /// A refused check answers at once, the price that the player lacks told as such, and nothing is sent.
    void Buy_Pay_Box(VerdictWith<cs_rewards> answered, uint8_t times);
    void Request_Open_Pay_Box_Msg(VerdictWith<cs_open_pay_box_msg_list> answered) const;

    void update_open_pay_box_msg(const cs_open_pay_box_msg& message);
    void update_open_pay_box_msg_self(const cs_open_pay_box_msg_self& message);

    Event<const cs_open_pay_box_msg&> update_open_pay_box_msg_event;
    Event<const cs_open_pay_box_msg_self&> update_open_pay_box_msg_self_event;

private:
    void takeTimes(const cs_open_pay_box_times& times);

    PlayerState& ps_;
    ActivityRun run_;
    cs_open_pay_box_times box_times_;
    ServerTimer free_timer_;
};

}  // namespace legions
