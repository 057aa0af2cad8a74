/*
 * Extrapolates the server's time: a clock keeps the server's stamps beside the engine time at its
 * construction, and each reading adds the seconds elapsed since. One shared clock, replaced
 * through setCurrent and emptied on engine reset, is the source of copies; replacing it leaves
 * earlier copies as they were.
 */
#include "core/time/server_clock.h"

#include <algorithm>

#include "base/math/rounding.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

ServerClock latest;

const FrameHook forgetClock(Phase::Reset, [] { latest = {}; });

}  // namespace

ServerClock::ServerClock(uint32_t serverTS, uint64_t serverMillisecond, int8_t timezone)
    : serverTS_(serverTS),
      serverMillisecond_(serverMillisecond),
      timezone_(timezone),
      clientServerTS_(Time::realNow()) {}

const ServerClock& ServerClock::current() {
    return latest;
}

void ServerClock::setCurrent(const ServerClock& clock) {
    latest = clock;
}

uint32_t ServerClock::curServerTS() const {
    return serverTS_ + toInteger<uint32_t>(secondsSinceSnapshot());
}

uint64_t ServerClock::CurServerMillisecond() const {
    return serverMillisecond_ + toInteger<uint64_t>(secondsSinceSnapshot() * 1000);
}

DateTime ServerClock::tsToDateTime(uint32_t ts) const {
    // Summed in 64 bits, so a zone west of Greenwich cannot wrap a small stamp: 0 at -5 hours
    // gives -18000.
    return DateTime::fromUnix(int64_t{ts} + timezone_ * 3600);
}

double ServerClock::secondsSinceSnapshot() const {
    // Never below zero, as a negative span must not reach the unsigned conversions in the
    // readings.
    return std::max(Time::realNow() - clientServerTS_, 0.0);
}

}  // namespace legions
