#pragma once

#include <cstdint>

namespace legions {

/// The engine's clocks, in seconds, as of the start of the frame. They only move with `Engine::frame`, so a test
/// steps them at will.
class Time {
public:
    /// A frame longer than this, such as a long stall, counts only this much game time.
    static constexpr double longestStep = 1.0 / 3;

    /// Game time follows the time scale, and a long stall counts as `longestStep`.
    static float delta() { return state_.delta; }
    static double now() { return state_.now; }

    /// Real time is monotonic and does neither.
    static float realDelta() { return state_.realDelta; }
    static double realNow() { return state_.realNow; }

    static int64_t frameCount() { return state_.frameCount; }

    static float scale() { return state_.scale; }
    static void setScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

    /// Frames a second that the main loop aims at; 0 for no cap.
    static int frameCap() { return state_.frameCap; }
    static void setFrameCap(int framesPerSecond) { state_.frameCap = framesPerSecond; }

private:
    friend class Engine;

    struct State {
        float delta = 0;
        float realDelta = 0;
        double now = 0;
        double realNow = 0;
        int64_t frameCount = 0;
        float scale = 1;
        int frameCap = 60;
    };

    static void advance(double realSeconds);

    static State state_;
};

}  // namespace legions
