#pragma once

#include <cstdint>
#include <functional>

#include "base/events/owner.h"

namespace legions {

/// The flight of a new star from the star-up page to the piece, during which the views of the piece keep showing its
/// stars as they were. A flight belongs to its page: destroying the page lands it, so no view waits for ever.
class StarFlight {
public:
    explicit StarFlight(uint64_t equipGuid);
    ~StarFlight();
    StarFlight(const StarFlight&) = delete;
    StarFlight& operator=(const StarFlight&) = delete;

    /// Lets the views that waited show the stars now; once.
    void land();

    static bool isFlying(uint64_t equipGuid);
    /// Runs `redraw` when the star of this piece lands, unless `owner` has ended first.
    static void whenLanded(uint64_t equipGuid, const Owner& owner, std::function<void()> redraw);

private:
    uint64_t guid_;
    bool landed_ = false;
};

}  // namespace legions
