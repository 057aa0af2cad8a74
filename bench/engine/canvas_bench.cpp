/*
 * Times an engine frame together with the preparation of the screen canvases for a crowded window,
 * and reports the draw calls of the last preparation.
 */
#include <benchmark/benchmark.h>

#include "engine/graphics/canvas_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "tests/support/engine/crowded_window.h"

namespace legions {
namespace {

void frameOf300ImagesAnd150Labels(benchmark::State& state) {
    Template::parse("<Canvas>" + crowdedWindow() + "</Canvas>")->instantiate();
    // This first preparation is untimed, so first-use work stays out of the loop.
    int drawCalls = prepareScreenCanvases();
    for (auto _ : state) {
        Engine::frame(1.0 / 30);
        drawCalls = prepareScreenCanvases();
    }
    state.counters["drawCalls"] = drawCalls;
    state.SetLabel("target 1 ms, 30 draw calls");
    Engine::reset();
}
BENCHMARK(frameOf300ImagesAnd150Labels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
