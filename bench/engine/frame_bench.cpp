/*
 * Times two engine costs: a frame over 10,000 sibling nodes, some with updates, tweens and
 * routines, and the copying of a parsed template. Each benchmark resets the engine at its end, so
 * its nodes do not burden the next.
 */
#include <benchmark/benchmark.h>

#include "engine/object/component.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"

namespace legions {
namespace {

struct Walker final : Component {
    Ref<Node> goal;
    float pace = 1;

    void describe(Fields& f) override {
        f.optional("goal", goal);
        f.field("pace", pace);
    }
    void update() override { node().setLocalPosition(node().localPosition() + pace); }
};
LEGIONS_COMPONENT(Walker);

Routine idle() {
    while (true) co_await nextFrame();
}

void frameOf10000Nodes(benchmark::State& state) {
    Node& top = Node::create("top");
    for (int i = 0; i < 10000; ++i) {
        Node& node = Node::create("node", &top);
        if (i % 10 == 0) node.add<Walker>();
        if (i % 20 == 0) tweenScale(node, Vec3(2), 1).loops(-1, LoopType::Yoyo);
        // A multiple of 50 is also a multiple of 10, so the Walker is there to start the routine.
        // In all 1,000 nodes walk, 500 have endless tweens and 200 run routines.
        if (i % 50 == 0) node.get<Walker>().start(idle());
    }
    for (auto _ : state) Engine::frame(1.0 / 30);
    state.SetLabel("target 0.5 ms");
    Engine::reset();
}
BENCHMARK(frameOf10000Nodes)->Unit(benchmark::kMillisecond);

void copyOf200Nodes(benchmark::State& state) {
    std::string xml;
    for (int i = 0; i < 100; ++i) xml += "<Walker pace='2'><Walker name='goal'/></Walker>";
    const auto tree = Template::parse("<Node>" + xml + "</Node>");
    for (auto _ : state) {
        Node& copy = tree->instantiate();
        // Destroying the copy and running a frame of zero seconds happen off the clock, so copies
        // do not pile up.
        state.PauseTiming();
        copy.destroyNow();
        Engine::frame(0);
        state.ResumeTiming();
    }
    state.SetLabel("target 0.3 ms");
    Engine::reset();
}
BENCHMARK(copyOf200Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
