/*
 * Gives the device's local time, or a fixed one while it is held. Setting an empty value or the
 * Reset phase returns to the system clock.
 */
#include "core/time/device_clock.h"

#include <chrono>

#include "engine/runtime/engine.h"

namespace legions {
namespace {

std::optional<DateTime> held;

const FrameHook letGo(Phase::Reset, [] { held.reset(); });

}  // namespace

DateTime DeviceClock::now() {
    if (held) return *held;
    using namespace std::chrono;
    return DateTime::localFromUnix(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

void DeviceClock::set(std::optional<DateTime> fixed) {
    held = fixed;
}

}  // namespace legions
