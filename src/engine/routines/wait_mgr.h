#pragma once

#include <future>
#include <unordered_map>

#include "engine/object/component.h"

namespace legions {

/// Calls back later, from a node of its own that survives scene loads.
class WaitMgr final : public Component {
public:
    /// Never the same twice in a run.
    using Guid = uint64_t;

    /// After `duration` game seconds, which may be at once; never, if `watched` is destroyed first.
    /// `eachFrame` gets the seconds that have passed.
    static Guid WaitForTimer(std::function<void()> callback, float duration, Ref<Node> watched = nullptr,
                             std::function<void(float)> eachFrame = {});

    /// When the worker whose future this is has stopped, which may be at once.
    static Guid WaitForThread(std::function<void()> callback, std::shared_future<void> thread);

    static void StopWaiter(Guid handle);

private:
    static WaitMgr& inst();
    static Guid file(Routine wait);

    std::unordered_map<Guid, RoutineHandle> waits_;
};

}  // namespace legions
