#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The daily opening hours of real-time matching and of the decisive war's double points, read at login from global
/// variables such as "10:00-12:00|20:00-22:30", as every reader of spans of the day reads them (`readDaySpans`).
class OpenTimes {
public:
    static constexpr StatePlace place = readsNoState;
    /// A time of the day; 24:00 ends a window at midnight.
    struct TempTime {
        int h = 0;
        int m = 0;
        int s = 0;

        int64_t seconds() const { return int64_t{h} * 3600 + int64_t{m} * 60 + s; }
        static TempTime of(int secondOfDay);
    };

    OpenTimes(PlayerState& player, const cs_player_state& snapshot);

    /// "H", "H:MM" or "H:MM:SS", up to 24:00; none for any other text.
    static std::optional<TempTime> timeString_to_int(std::string_view text);

    /// Both ends of a window count.
    bool isOpen(E_g_global_var variable, uint32_t secondOfDay) const;

    std::map<E_g_global_var, std::vector<std::pair<TempTime, TempTime>>> TimeList;

private:
    void add_time(const g_global_var& row);
};

}  // namespace legions
