/*
 * Asks the engine to quit when the frame count or the tap script is used up, and remembers which
 * for the error message.
 */
#include "app/scripted_run.h"

#include "engine/runtime/engine.h"

namespace legions {

ScriptedRun::ScriptedRun(std::optional<TapScript> taps, int frames) : taps_(std::move(taps)), framesLeft_(frames) {}

void ScriptedRun::beforeFrame() {
    // Given 2, the second call reaches 0 and quits. A count that starts at 0 never enters.
    if (framesLeft_ > 0 && --framesLeft_ == 0) {
        framesRanOut_ = true;
        Engine::quit();
    }
    if (!taps_) return;
    taps_->beforeFrame();
    if (taps_->isFinished()) Engine::quit();
}

void ScriptedRun::afterLastFrame() const {
    if (taps_) taps_->cutShort(framesRanOut_ ? "the client's frames ran out" : "the client ended");
}

}  // namespace legions
