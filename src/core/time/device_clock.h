#pragma once

#include <optional>

#include "base/text/date_time.h"

namespace legions {

/// The device's own wall clock, in its own zone: the day that the player reads on the phone, which can differ from the
/// server's. A test holds it at a moment of its choosing.
class DeviceClock {
public:
    static DateTime now();
    /// 0 is Sunday.
    static int dayOfWeek() { return now().dayOfWeek(); }

    /// Holds the clock at this wall time until it is let go with an empty one, or the engine is reset.
    static void set(std::optional<DateTime> fixed);
};

}  // namespace legions
