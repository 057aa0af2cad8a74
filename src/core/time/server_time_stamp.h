#pragma once

#include <string>

#include "core/time/server_clock.h"

namespace legions {

/// One moment on the server's clock.
class ServerTimeStamp {
public:
    explicit ServerTimeStamp(uint32_t ts = 0) : ts_(ts) {}

    uint32_t startTs() const { return ts_; }
    /// In the server's zone.
    DateTime tsTime() const { return clock_.tsToDateTime(ts_); }
    /// 0 for a moment still to come.
    uint32_t passed() const;
    /// 0 for a moment gone by.
    uint32_t RemainTime() const;
    bool IsTimeOut() const { return clock_.curServerTS() > ts_; }

    /// How long ago.
    std::string passedStr() const;
    std::string RemainTimeText() const;
    std::string tsStr() const { return tsTime().format("yyyy-M-d"); }
    std::string tsTimeStr() const { return tsTime().format("HH:mm:ss"); }
    std::string tsTimeStr2() const { return tsTime().format("yyyy-MM-dd  HH:mm:ss"); }

private:
    uint32_t bounded(uint32_t difference) const;

    ServerClock clock_ = ServerClock::current();
    uint32_t ts_;
};

}  // namespace legions
