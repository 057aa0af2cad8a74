#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace legions {

/// The state behind a Tween: its timing, loops and callbacks. Subclasses say what happens within one loop.
class TweenTrack : public Owned {
public:
    /// Seconds from the end of the delay to the end of the last loop; infinite for an endless one.
    double span() const;

    /// Plays to this time, counted from before the delay.
    void seek(double time);

    /// Goes back to before the delay, showing the start value.
    void rewind();
    void cancel() override { killed = true; }

    Life target;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    bool keepAlive = false;
    bool nested = false;
    bool completed = false;
    bool killed = false;
    std::function<void()> onStart, onUpdate, onLoop, onComplete;

    virtual void reverse() {}

protected:
    virtual void begin() {}

    /// `share` is eased. `lap` counts the loops done, for incremental ones.
    virtual void show(double share, int lap) = 0;
    virtual void showStart() { show(0, 0); }

private:
    void showAt(int loop, double share);
    void notify(const std::function<void()>& callback) const;

    bool begun_ = false;
    int loop_ = 0;
};

/// Sets a new track going.
Tween launch(const std::shared_ptr<TweenTrack>& track, const Owner& target, float seconds);

}  // namespace legions
