#pragma once

#include <string>

#include "core/time/server_clock.h"

namespace legions {

struct cs_timer;

/// A start and a duration on the server's clock. It raises nothing: every value is worked out when it is read.
class ServerTimer {
public:
    /// Has run out long ago.
    ServerTimer() = default;
    ServerTimer(uint32_t ts, uint32_t dur) : ts_(ts), dur_(dur) {}
    /// With `use_loc` set, the timer starts now; a record that can be changed gets that start written into it.
    explicit ServerTimer(const cs_timer& timer);
    explicit ServerTimer(cs_timer& timer);

    /// Pays no heed to `use_loc`.
    void update(const cs_timer& timer);
    /// Starts over, with the same duration.
    void reset() { ts_ = clock_.curServerTS(); }

    uint32_t startTS() const { return ts_; }
    uint32_t duration() const { return dur_; }
    uint32_t endTS() const { return ts_ + dur_; }
    /// From 0 to the duration.
    uint32_t passed() const;
    uint32_t remain() const { return dur_ - passed(); }
    /// The share that has passed; 1 without a duration.
    float scale() const;
    bool isTimeout() const { return passed() == dur_; }
    /// True a second later than `isTimeout`: only once the end has been passed.
    static bool IsTimeout(const cs_timer& timer);

    /// The end, in the server's zone.
    DateTime locTime() const { return clock_.tsToDateTime(endTS()); }
    /// 01:02:03, after the days and a full stop if there are any.
    std::string durationStr() const;
    std::string passedStr() const;
    std::string remainStr() const;
    std::string remainDayStr() const;

private:
    ServerClock clock_ = ServerClock::current();
    uint32_t ts_ = 0;
    uint32_t dur_ = 0;
};

}  // namespace legions
