#pragma once

#include <cstdint>

#include "base/text/date_time.h"

namespace legions {

/// The server's time: the stamp of a login snapshot, moved on by the engine's monotonic clock. A small value, so that
/// whatever holds a copy keeps working after the player state it came from has been replaced.
class ServerClock {
public:
    ServerClock() = default;
    /// A clock that shows this moment now.
    ServerClock(uint32_t serverTS, uint64_t serverMillisecond, int8_t timezone);

    /// That of the latest login.
    static const ServerClock& current();
    static void setCurrent(const ServerClock& clock);

    uint32_t curServerTS() const;
    uint64_t CurServerMillisecond() const;
    /// Hours east of Greenwich.
    int8_t timezone() const { return timezone_; }
    /// The wall time of the server's zone.
    DateTime tsToDateTime(uint32_t ts) const;

private:
    double secondsSinceSnapshot() const;

    uint32_t serverTS_ = 0;
    uint64_t serverMillisecond_ = 0;
    int8_t timezone_ = 0;
    double clientServerTS_ = 0;
};

}  // namespace legions
