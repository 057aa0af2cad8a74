/*
 * Counts each timer up by the frame's delta and calls its script function once the sum reaches the
 * duration. Callbacks may start or cancel timers while the list is being walked, so a flag held
 * during the walk makes cancel mark timers instead of erasing them, and step removes the marked
 * ones after a full walk.
 */
#include "simulation/scripting/script_timer.h"

#include "simulation/battle_debug.h"
#include "simulation/headless/state_digest.h"

namespace legions {

void ScriptTimer::start(std::string name, FP::Number duration, int times, ScriptFunc callback) {
    // An empty callback adds nothing. A timer started from a callback lands at the end of the
    // list, so the same walk still reaches it and counts this frame's delta.
    if (callback) timers_.push_back({std::move(name), duration, FP::Number::N0, times, std::move(callback)});
}

void ScriptTimer::cancel(const std::string& name) {
    if (name.empty()) return BattleDebug::error("cancel name is Empty!");
    if (!isExecuting_) {
        std::erase_if(timers_, [&](const Timer& timer) { return timer.name == name; });
        return;
    }
    for (Timer& timer : timers_) {
        if (timer.name == name) timer.isPendingCancel = true;
    }
}

void ScriptTimer::cancelAll() {
    if (isExecuting_) return BattleDebug::error("BattleScriptTimer.cancelAll: Timers is executing.");
    timers_.clear();
}

void ScriptTimer::step(FP::Number delta, const BattleObject* owner) {
    isExecuting_ = true;
    const bool ranToEnd = advance(delta, owner);
    isExecuting_ = false;
    if (ranToEnd) std::erase_if(timers_, [](const Timer& timer) { return timer.isPendingCancel; });
}

bool ScriptTimer::advance(FP::Number delta, const BattleObject* owner) {
    // A callback that starts a timer moves the list, so a timer is looked up again after its call.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].isPendingCancel) continue;
        if (timers_[i].current + delta < timers_[i].duration) {
            timers_[i].current += delta;
            continue;
        }
        timers_[i].func.call(owner ? ScriptArguments{owner} : ScriptArguments());
        if (owner && owner->isOutOfBattle()) return false;
        Timer& fired = timers_[i];
        fired.current = FP::Number::N0;
        // With 2 firings left, the first leaves 1 and the second erases the timer. Stepping i back
        // keeps the timer that moves into the slot from being skipped; at index 0 it wraps, and
        // the loop's increment returns it to 0.
        if (fired.time > 0 && --fired.time == 0) timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i--));
    }
    return true;
}

void ScriptTimer::digest(StateDigest& digest) const {
    for (const Timer& timer : timers_) {
        digest.add(timer.name, timer.duration, timer.current, timer.time, timer.isPendingCancel);
    }
}

}  // namespace legions
