// A frame of the crowd renderers and the heroes' clips, without the rasteriser.
// The aims are 2 ms for 4,200 soldiers and 0.6 ms for 15,750, with no allocation in the crowd renderers.

#include <benchmark/benchmark.h>

#include "bench/counted_allocations.h"
#include "crowd/instances/mesh_instance_renderer_mgr.h"
#include "engine/runtime/engine.h"
#include "engine/world/camera.h"
#include "engine/world/drawing/draw_list.h"

namespace legions::MassiveRender {
namespace {

constexpr int legionCount = 30;
constexpr int soldiersInARank = 25;
constexpr float frameSeconds = 1.f / 60;

std::vector<std::shared_ptr<MeshInstance>> muster(MeshInstanceRendererMgr& crowds, int soldierCount) {
    const std::string professions[] = {"infantry", "lancer", "rider", "archer", "medic", "cavalry"};
    std::vector<std::shared_ptr<MeshInstance>> figures;
    // The legions stand in a grid of five columns and six rows, 55 apart. Legion 7 gets column 7 %
    // 5 - 2 = 0 and row 7 / 5 - 2 = -1, so its front is (0, 0, -55).
    for (int legion = 0; legion < legionCount; ++legion) {
        const std::string& profession = professions[legion % std::size(professions)];
        const Vec3 front = Vec3(legion % 5 - 2, 0, legion / 5 - 2) * 55.f;
        figures.push_back(crowds.createModel("hero_" + profession, front, {0, 1}));
        for (int i = 0; i < soldierCount / legionCount; ++i) {
            // A rank runs from -12 to 12 across and ranks follow 2 apart towards negative z.
            // Division truncates towards zero, so soldiers 0 to 24 stay in rank 0, and soldier 30
            // stands at x -14, z -2 from the front.
            const Vec3 place = front + Vec3(i % soldiersInARank - soldiersInARank / 2, 0, -i / soldiersInARank) * 2.f;
            // Legions 0 to 14 get colour 0 and legions 15 to 29 colour 1.
            figures.emplace_back(crowds.createSpriteModel("soldier_" + profession + "_Male", place, {0, 1}))
                ->setColorId(legion * 2 / legionCount);
        }
    }
    for (const auto& figure : figures) figure->playAnim("move", true, true);
    return figures;
}

void crowdFrame(benchmark::State& state) {
    Node& camera = Node::create("Camera").add<Camera>().node();
    camera.setPosition({0, 12, -40});
    camera.lookAt(Vec3(0));
    MeshInstanceRendererMgr crowds;
    const auto figures = muster(crowds, static_cast<int>(state.range()));
    size_t crowdAllocations = 0;
    const auto frame = [&] {
        Engine::frame(frameSeconds);
        for (const auto& figure : figures) {
            figure->setPosition(figure->position());
            figure->setDir({0.3f, 1});
        }
        // The counter is read right around render, so blocks taken by the engine's frame or the
        // setters above do not count against the crowd renderers.
        const size_t before = allocationsSoFar();
        crowds.render(frameSeconds);
        crowdAllocations += allocationsSoFar() - before;
    };
    // Two seconds of frames run first, then the count restarts, so blocks taken while the
    // renderers warm up stay out of it. The reported counter is the total over the timed frames,
    // not a figure for one frame.
    for (int i = 0; i < 120; ++i) frame();
    crowdAllocations = 0;
    for (auto _ : state) frame();
    state.counters["draws"] = static_cast<double>(DrawList::ofFrame().items().size());
    state.counters["allocations"] = static_cast<double>(crowdAllocations);
    state.SetLabel(state.range() <= 4200 ? "target 2 ms, no allocation" : "target 0.6 ms, no allocation");
    Engine::reset();
}

BENCHMARK(crowdFrame)->Arg(4200)->Arg(15750)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions::MassiveRender
