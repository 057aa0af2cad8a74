/*
 * Takes in the alliance's two daily boss openings from the server's push, and checks and sends a
 * member's request for new ones. The request itself writes nothing to the AllianceState: the push
 * handler does that through updateBossTime, and the cool-down stored there is what the next check
 * reads.
 */
#include "alliance/activities/boss/boss_open_time.h"

#include <cstdlib>

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr int kLatestHour = 22;
constexpr int kOpeningMinutes = 60;

/// Without an alliance there are no openings to change.
const SvrPushMsg<cs_s_push_type::updata_alliance_boss_open_time> handle_updata_alliance_boss_open_time(
    [](PlayerState& player, const cs_alliance_boss_open_time_state& record) {
        if (const auto alliance = allianceOf(player)) updateBossTime(*alliance, record);
    });

bool isLegal(uint8_t hour, uint8_t minute) {
    return hour <= kLatestHour && minute <= 59;
}

}  // namespace

void updateBossTime(AllianceState& alliance, const cs_alliance_boss_open_time_state& record) {
    alliance.bossOpenTime = record;
    alliance.updateOpenTimer = ServerTimer(record.update_timer);
    // Raised last, so that listeners read the new times and the new cool-down.
    alliance.updateOpenTimerevent.raise();
}

can_update_open_boss_time CanUpdataOpenBossTime(const AllianceState& alliance, const cs_alliance_boss_open_time& time) {
    // mine() may be null, so it is tested before the rights of the post are read.
    if (!alliance.mine() || alliance.mine()->gRank().update_boss_time != 1)
        return can_update_open_boss_time::permission_denied;
    if (!alliance.updateOpenTimer.isTimeout()) return can_update_open_boss_time::already_setting;
    if (!isLegal(time.time_hour1, time.time_minute1) || !isLegal(time.time_hour2, time.time_minute2))
        return can_update_open_boss_time::illegal_time;
    const int first = time.time_hour1 * 60 + time.time_minute1;
    const int second = time.time_hour2 * 60 + time.time_minute2;
    // 21:30 and 22:15 give 1290 and 1335, only 45 minutes apart, and are refused. The difference
    // need not wrap round midnight, as the latest start, 22:59, ends at 23:59.
    if (std::abs(first - second) < kOpeningMinutes) return can_update_open_boss_time::illegal_time;
    return can_update_open_boss_time::ok;
}

void UpdataOpenBossTime(const cs_alliance_boss_open_time& time, Answer answered) {
    request<cs_request_type::request_update_boss_open_time>(time, std::move(answered), commonWords);
}

}  // namespace legions
