#include "engine/routines/wait_mgr.h"

#include "engine/runtime/time.h"

namespace legions {
namespace {

Routine timerWait(std::function<void()> callback, float duration, Ref<Node> node,
                  std::function<void(float)> eachFrame) {
    const bool watched = static_cast<bool>(node);
    for (float elapsed = 0; !watched || node; co_await nextFrame()) {
        if (eachFrame) eachFrame(elapsed);
        elapsed += Time::delta();
        if (elapsed >= duration) co_return callback();
    }
}

Routine threadWait(std::function<void()> callback, std::shared_future<void> thread) {
    co_await until([&] { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    callback();
}

}  // namespace

WaitMgr& WaitMgr::inst() {
    static Ref<WaitMgr> live;
    if (!live) {
        live = Node::create("WaitMgr").add<WaitMgr>();
        live->node().keepAcrossScenes();
    }
    return *live;
}

WaitMgr::Guid WaitMgr::file(Routine wait) {
    static Guid last = 0;
    const Guid handle = ++last;
    WaitMgr& manager = inst();
    const RoutineHandle started = manager.start(std::move(wait));
    std::erase_if(manager.waits_, [](const auto& entry) { return entry.second.isDone(); });
    manager.waits_.emplace(handle, started);
    return handle;
}

WaitMgr::Guid WaitMgr::WaitForTimer(std::function<void()> callback, float duration, Ref<Node> watched,
                                    std::function<void(float)> eachFrame) {
    return file(timerWait(std::move(callback), duration, std::move(watched), std::move(eachFrame)));
}

WaitMgr::Guid WaitMgr::WaitForThread(std::function<void()> callback, std::shared_future<void> thread) {
    return file(threadWait(std::move(callback), std::move(thread)));
}

void WaitMgr::StopWaiter(Guid handle) {
    if (auto entry = inst().waits_.extract(handle)) entry.mapped().stop();
}

}  // namespace legions
