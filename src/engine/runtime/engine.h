#pragma once

#include <cstddef>

namespace legions {

/// The steps of a frame, in order. Components start and update after Input, and update late after Animation;
/// destruction comes before Layout, and again after EndOfFrame.
enum class Phase {
    Begin,
    Input,
    Routines,
    Tweens,
    Animation,
    Layout,
    Draw,
    EndOfFrame,
    Reset,  ///< Not in a frame: `Engine::reset` has destroyed all nodes, and static state must go too.
};

/// A static one of these has its function called in that phase; lower orders come first.
struct FrameHook {
    FrameHook(Phase phase, void (*hook)(), int order = 0);
};

class Engine {
public:
    /// Runs one frame, `realSeconds` after the last. The main loop passes the clock's time and tests a fixed step.
    static void frame(double realSeconds);

    static void pause(bool paused);

    /// Asks the main loop to end after this frame.
    static void quit();
    static bool quitRequested();

    /// Tells every component that the application quits, then resets.
    static void shutDown();

    /// Destroys everything and returns to the state before the first frame. Not from within a frame.
    static void reset();

    static size_t nodeCount();

    /// How many destroyed trees are still held by `keep`.
    static size_t keptCount();
};

}  // namespace legions
