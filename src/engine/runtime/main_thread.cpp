#include "engine/runtime/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "engine/runtime/engine.h"

namespace legions {
namespace {

std::mutex lock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::scoped_lock guard(lock);
    return std::exchange(posted, {});
}

const FrameHook runPosted(Phase::Begin, [] {
    for (const auto& work : takePosted()) guarded("work posted to the main thread", work);
});

const FrameHook dropPosted(Phase::Reset, [] { takePosted(); });

}  // namespace

void postToMainThread(std::function<void()> work) {
    const std::scoped_lock guard(lock);
    posted.push_back(std::move(work));
}

}  // namespace legions
