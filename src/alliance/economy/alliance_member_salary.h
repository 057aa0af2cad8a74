#pragma once

#include <functional>
#include <string>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance.h"
#include "protocol/messages/values.h"
#include "tables/rows.h"

namespace legions {

class PlayerState;

/// The day's salary of one kind of alliance work: claimable once today's count reaches what the level of the
/// alliance's `jinku` requires.
class AllianceMemberSalary final {
public:
    AllianceMemberSalary(PlayerState& player, const cs_alliance_member_salary& record);
    /// Not begun today.
    AllianceMemberSalary(PlayerState& player, const g_alliance_salary_type& row);

    E_g_alliance_salary_type type() const { return type_; }
    const ServerTimer& timer() const { return timer_; }
    /// As stored: a claim stays claimed until the next day's push.
    bool isGet() const { return isGet_; }
    /// 0 once the day is over.
    uint8_t times() const { return timer_.isTimeout() ? 0 : times_; }
    /// At the level of `jinku` now; null, with an error logged, without a row.
    const g_alliance_salary* salary() const;
    const g_alliance_salary_type& gType() const;
    /// "done of needed", translated.
    std::string desc() const;
    cs_rewards rewards() const;
    bool CanGetRwd() const;

    /// Refused, calls back with false and sends nothing.
    void GetRwd(Answer answered) const;

    void Update(const cs_alliance_member_salary& record);
    Event<const AllianceMemberSalary&> eventUpdate;

private:
    PlayerState& ps_;
    E_g_alliance_salary_type type_;
    uint8_t times_ = 0;
    bool isGet_ = false;
    ServerTimer timer_;
};

}  // namespace legions
