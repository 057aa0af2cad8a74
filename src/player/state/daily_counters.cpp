/*
 * Stores the player's two daily records and hides each once its timer has run out. The login
 * snapshot and the later pushes go through the same Update methods, which replace a record and its
 * timer together. Reading goes through unlessStale, so the stored record itself is not cleared.
 */
#include "player/state/daily_counters.h"

#include "core/session/svr_push_msg.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

const PlayerFeature<DailyCounters> dailyCounters;

const SvrPushMsg<cs_s_push_type::daily_appointed_update> handle_daily_appointed_update(
    [](PlayerState& player, const cs_daily_appointed& record) { player.daily().UpdateDailyAppointed(record); });

const SvrPushMsg<cs_s_push_type::daily_calendar_update> handle_daily_calendar_update(
    [](PlayerState& player, const cs_daily_calendar& record) { player.daily().UpdateDailyCalendar(record); });

template <class Record>
const Record& unlessStale(const Record& record, const ServerTimer& day) {
    // Static because a reference to it is returned; there is one for each Record type.
    static const Record blank;
    return day.isTimeout() ? blank : record;
}

}  // namespace

DailyCounters::DailyCounters(PlayerState&, const cs_player_state& snapshot) {
    UpdateDailyAppointed(snapshot.daily_appointed);
    UpdateDailyCalendar(snapshot.daily_calendar);
}

void DailyCounters::UpdateDailyAppointed(const cs_daily_appointed& record) {
    dailyAppointed_ = record;
    dailyTimerAppointed_ = ServerTimer(record.timer);
    // Raised last, so listeners already read the new record and the new timer.
    EventUpdateDailyAppointed.raise();
}

// Raises no event, unlike its appointed counterpart.
void DailyCounters::UpdateDailyCalendar(const cs_daily_calendar& record) {
    dailyCalendar_ = record;
    dailyTimerCalendar_ = ServerTimer(record.timer);
}

const cs_daily_appointed& DailyCounters::appointed() const {
    return unlessStale(dailyAppointed_, dailyTimerAppointed_);
}

const cs_daily_calendar& DailyCounters::calendar() const {
    return unlessStale(dailyCalendar_, dailyTimerCalendar_);
}

}  // namespace legions
