/*
 * Derives the timer's state from a start, a duration and a copied server clock whenever it is
 * asked. The elapsed time, held between 0 and the duration, feeds the remainder, the share and the
 * texts.
 */
#include "core/time/server_timer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/string_util.h"
#include "protocol/messages/shared.h"

namespace legions {
namespace {

std::string clockText(uint32_t seconds) {
    // The seconds are formatted as a time of day counted from the Unix epoch, which starts again
    // each day; the days go in front. 90061 gives 1.01:01:01.
    const std::string time = DateTime::fromUnix(seconds).format("HH:mm:ss");
    return seconds < 86400 ? time : fmt::format("{}.{}", seconds / 86400, time);
}

}  // namespace

ServerTimer::ServerTimer(const cs_timer& timer) : ts_(timer.ts), dur_(timer.dur) {
    if (timer.use_loc) reset();
}

// std::as_const selects the other constructor; without it this one would delegate to itself.
ServerTimer::ServerTimer(cs_timer& timer) : ServerTimer(std::as_const(timer)) {
    // update and the static IsTimeout read ts and ignore use_loc, so the record must carry the new
    // start.
    timer.ts = ts_;
}

void ServerTimer::update(const cs_timer& timer) {
    ts_ = timer.ts;
    dur_ = timer.dur;
}

uint32_t ServerTimer::passed() const {
    const auto sinceStart = static_cast<int32_t>(clock_.curServerTS() - ts_);
    // The signed reading turns a start still ahead into 0, and the cap keeps remain from wrapping
    // below zero.
    return std::min<uint32_t>(std::max(sinceStart, 0), dur_);
}

float ServerTimer::scale() const {
    return dur_ == 0 ? 1 : static_cast<float>(passed()) / static_cast<float>(dur_);
}

bool ServerTimer::IsTimeout(const cs_timer& timer) {
    return timer.ts + timer.dur < ServerClock::current().curServerTS();
}

std::string ServerTimer::durationStr() const {
    return clockText(dur_);
}

std::string ServerTimer::passedStr() const {
    return clockText(passed());
}

std::string ServerTimer::remainStr() const {
    return StringUtil::TimeDurationStr(remain());
}

std::string ServerTimer::remainDayStr() const {
    return StringUtil::TimeDurDayStr(remain());
}

}  // namespace legions
