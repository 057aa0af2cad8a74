#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/runtime/engine.h"
#include "support/interface/interface_rig.h"
#include "ui/popups/ui_rule.h"

namespace legions {
namespace {

/// All frames from the request to the end of the closing fade. The counters tell what the thousand rounds left behind.
void OpenAndCloseACachedWindow(benchmark::State& state) {
    InterfaceRig rig;
    const auto round = [&] {
        rig.open("UI_Rule", Ruledata("ui_help_title", "ui_failTips_disconnect"));
        UIWindowMgr::close();
        rig.settle();
    };
    round();
    const auto nodes = static_cast<double>(Engine::nodeCount());
    const auto bytes = static_cast<double>(mallinfo2().uordblks);
    for (auto _ : state) round();
    state.counters["nodes left"] = static_cast<double>(Engine::nodeCount()) - nodes;
    state.counters["bytes left"] = static_cast<double>(mallinfo2().uordblks) - bytes;
    state.SetLabel("target: nothing left");
}
BENCHMARK(OpenAndCloseACachedWindow)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
