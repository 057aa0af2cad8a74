#pragma once

#include <optional>

#include "app/tap_script.h"

namespace legions {

/// How a client started from the command line ends: after its frames, when it was given a number of them, and after
/// its tap script, when it plays one. A script that the run cuts short, by its frames or by the client ending for a
/// reason of its own, fails, naming the step it was at: a check must not pass on steps that were never taken.
class ScriptedRun {
public:
    /// `frames` 0 runs until the script is done, or the player quits.
    ScriptedRun(std::optional<TapScript> taps, int frames);

    /// Before each frame, as the main loop calls it; asks the engine to quit once the run is over.
    void beforeFrame();
    /// After the last frame. Throws, naming the step, when the script is not done.
    void afterLastFrame() const;

private:
    std::optional<TapScript> taps_;
    int framesLeft_;
    bool framesRanOut_ = false;
};

}  // namespace legions
