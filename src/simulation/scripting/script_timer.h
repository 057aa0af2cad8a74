#pragma once

#include <string>
#include <vector>

#include "base/containers/kept_blocks.h"
#include "simulation/scripting/script_func.h"

namespace legions {

/// The named script timers of one owner. A timer fires in the first logic frame in which its duration is reached, and
/// then counts from 0 again. Callbacks may start and cancel timers.
class ScriptTimer {
public:
    /// Fires `times` times, or until it is cancelled when that is 0 or less.
    void start(std::string name, FP::Number duration, int times, ScriptFunc callback);
    /// Keeps room for `count` owners to start their first timer.
    static void keepRoom(KeptRoom& room, std::size_t count) { room.add(sizeof(Timer), count); }
    /// Cancels every timer of that name.
    void cancel(const std::string& name);
    /// Refused, with an error, from inside a callback.
    void cancelAll();
    /// One logic frame. Callbacks get the `owner`, if there is one; a callback that ends the owner ends the step.
    /// Every object steps its timers every frame, and most have none.
    void exec(FP::Number delta, const BattleObject* owner) {
        if (!timers_.empty()) step(delta, owner);
    }
    void digest(StateDigest& digest) const;

private:
    struct Timer {
        std::string name;
        FP::Number duration;
        FP::Number current;
        /// Firings left.
        int time = 0;
        ScriptFunc func;
        /// Cancelled during a step; it is removed when a step runs to its end.
        bool isPendingCancel = false;
    };

    void step(FP::Number delta, const BattleObject* owner);
    /// False when the owner is gone.
    bool advance(FP::Number delta, const BattleObject* owner);

    std::vector<Timer, KeptAllocator<Timer>> timers_;
    bool isExecuting_ = false;
};

}  // namespace legions
