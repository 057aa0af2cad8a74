// Days and opening hours on the server's clock.
#include "player/state/open_times.h"
#include "player/state/player_state.h"
#include "tables/table_util.h"

namespace legions {

// A day numbered 0 becomes 7, so that day ends the week; the others keep their numbers.
uint8_t PlayerState::curDayOfWeek() const {
    const int day = curDateTime().dayOfWeek();
    return static_cast<uint8_t>(day == 0 ? 7 : day);
}

// Midnight of the day that holds ts: at 01:02:03 it takes off 3723 seconds.
uint32_t PlayerState::TimestampZero(uint32_t ts) const {
    const DateTime time = tsToDateTime(ts);
    return ts - static_cast<uint32_t>(time.hour * 3600 + time.minute * 60 + time.second);
}

uint32_t PlayerState::changeCityMapDailyTimes() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::change_city_map_daily_times));
}

uint32_t PlayerState::changeMapIntervalTS() {
    const uint32_t times = changeCityMapDailyTimes();
    // Zero changes would divide by zero, so 0 stands for no change at all.
    return times == 0 ? 0 : dayS / times;
}

bool PlayerState::isDaytime() const {
    const uint32_t phase = changeMapIntervalTS();
    // Phases alternate from midnight, beginning with day. With phases of 21600 seconds, second
    // 25000 lies in phase 1, which is night.
    return phase == 0 || (curServerTS() - zeroTS()) / phase % 2 == 0;
}

bool PlayerState::IsOpenTime(E_g_global_var variable) const {
    return feature<OpenTimes>().isOpen(variable, curServerTS() - zeroTS());
}

}  // namespace legions
