#pragma once

#include <cstdint>
#include <functional>

#include "base/events/event.h"
#include "base/text/date_time.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/login.h"

namespace legions {

/// The monthly sign-in: a reward for each day of the month, claimed once a day, and the days signed this month as the
/// server counts them.
class LoginBonusState : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    LoginBonusState(PlayerState& player, const cs_player_state& snapshot);

    uint8_t login_bonus_count() const { return count_; }
    uint8_t login_bonus_month() const { return month_; }
    void set_login_bonus_count(uint8_t count) { count_ = count; }
    void set_login_bonus_month(uint8_t month) { month_ = month; }
    const ServerTimer& monthEndTimer() const { return monthEndTimer_; }
    void updateMonthEndTimer(const cs_timer& timer) { monthEndTimer_ = ServerTimer(timer); }
    /// Today's reward has been taken.
    bool login_bonus_rwd() const;

    /// The length of the month of that date, in seconds.
    static uint32_t getCurMonthEndDurTs(const DateTime& date);

    /// Refused at once, without a request, once today's reward has been taken.
    void getLoginBonus(VerdictWith<cs_rewards> answered);
    void loginBonusCntUpdate(const cs_login_bonus& record);

    Event<uint8_t, uint8_t> eventLoginBonusUpdate;

private:
    PlayerState& ps_;
    uint8_t count_ = 0;
    uint8_t month_ = 0;
    ServerTimer monthEndTimer_;
};

}  // namespace legions
