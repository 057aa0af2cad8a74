#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/runtime/engine.h"
#include "support/interface/interface_rig.h"
#include "ui/popups/ui_rule.h"

namespace {

/// What the program's allocations hold. The allocator's own figure also counts the freed blocks that it keeps in its
/// threads' caches for reuse, which differ by a block or two from one run to the next.
std::atomic<size_t> bytesHeld = 0;

}  // namespace

void* operator new(size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    bytesHeld.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
    return memory;
}

void operator delete(void* memory) noexcept {
    if (memory) bytesHeld.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

namespace legions {
namespace {

double bytesInUse() {
    return static_cast<double>(bytesHeld.load(std::memory_order_relaxed));
}

/// All frames from the request to the end of the closing fade. The counters tell what the thousand rounds left behind.
///
/// Measured after two rounds of warm-up. The first loads the window and fills the caches. The second keeps 80 bytes
/// more ("warm-up bytes"), which no later round adds: the window manager's sound source makes room for four sounds, as
/// those of the round before still play when the next window opens.
void OpenAndCloseACachedWindow(benchmark::State& state) {
    InterfaceRig rig;
    const auto round = [&] {
        rig.open("UI_Rule", Ruledata("ui_help_title", "ui_failTips_disconnect"));
        UIWindowMgr::close();
        rig.settle();
    };
    round();
    const auto afterFirstRound = bytesInUse();
    round();
    const auto warmUpBytes = bytesInUse() - afterFirstRound;
    const auto nodes = static_cast<double>(Engine::nodeCount());
    const auto bytes = bytesInUse();
    for (auto _ : state) round();
    // Both read before the first counter takes its room.
    const auto nodesLeft = static_cast<double>(Engine::nodeCount()) - nodes;
    const auto bytesLeft = bytesInUse() - bytes;
    state.counters["nodes left"] = nodesLeft;
    state.counters["bytes left"] = bytesLeft;
    state.counters["warm-up bytes"] = warmUpBytes;
    state.SetLabel("target: nothing left");
}
BENCHMARK(OpenAndCloseACachedWindow)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
