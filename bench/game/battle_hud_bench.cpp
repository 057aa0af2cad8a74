/*
 * Times the battle interface on a field that was stepped to frame 40 and then left alone. Each
 * iteration adds a number, changes one health bar, moves the camera, runs an engine frame and
 * builds the canvas meshes. The field finds the interface through its listeners, which are set
 * before it is initialised.
 */
#include <benchmark/benchmark.h>

#include "base/math/random.h"
#include "base/system/files.h"
#include "battle/interface/hud/battle_hud_mgr.h"
#include "engine/assets/assets.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/graphic.h"
#include "simulation/field/battle_field.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/records/battle_records.h"
#include "support/flow/game_client.h"

namespace legions {
namespace {

cs_battle_field_info fullBattle() {
    std::vector<BattleEDHero> lineUp;
    // Both sides get this same line-up, with five heroes repeating: place 7 takes 15001 + 7 % 5 =
    // 15003.
    for (int place = 0; place < formationPlaces; ++place) lineUp.push_back({.id = 15001 + place % 5, .level = 30});
    Random random(1);
    return makeBattleRecord(E_g_battle_type::story_battle, "", makeArmy(lineUp), makeArmy(lineUp), random);
}

/// All that drawing does before it calls the graphics driver.
void buildMeshes(std::vector<CanvasItem>& items) {
    // Clearing keeps the vector's capacity, so later frames reuse the storage.
    items.clear();
    for (Canvas* layer : Canvas::layers()) collectCanvasItems(*layer, items);
    for (const CanvasItem& item : items) benchmark::DoNotOptimize(&item.graphic->mesh());
}

/// The bars of 30 legions in melee under a moving camera, with a new number in every frame. The simulation stands
/// still, and no crowd is drawn. The budget is 1 ms.
void HudOfThirtyLegions(benchmark::State& state) {
    GameClient client;
    loadBattleResources(packedContentFolder() / "resources");
    Node& camera = Template::parse(R"(<Camera position="0 250 -250" rotation="45 0 0"/>)")->instantiate();
    auto& hud = Assets::load<Template>("BattleHudLayer")->instantiate().get<BattleHUDMgr>();
    BattleField field;
    // The pointer has an empty owner, so the field does not keep the interface alive; the node
    // tree does, until the node is destroyed below.
    field.listeners().hudMgr = {std::shared_ptr<void>(), &hud};
    field.Initialize(fullBattle());
    while (field.frameId() < 40) stepBattle(field);
    client.wait(2);

    std::vector<CanvasItem> items;
    std::size_t frame = 0;
    for (auto _ : state) {
        // The frame number picks the next legion in turn: with 30 legions, frame 31 takes index 1.
        // Health runs from 0 to 96/97 and then starts again, so the bar's value keeps changing.
        BattleLegion& legion = *field.legions()[++frame % field.legions().size()];
        hud.createText(DamageType::Normal, std::to_string(frame % 900), legion, frame % 7 == 0);
        if (legion.hud()) legion.hud()->updateHP(static_cast<float>(frame % 97) / 97);
        // The camera slides from x 0 to 59 and jumps back, which shifts the bars on the screen in
        // each frame.
        camera.setPosition({static_cast<float>(frame % 60), 250, -250});
        Engine::frame(1.0 / 60);
        buildMeshes(items);
    }
    state.counters["bars"] = static_cast<double>(hud.herosHUD().size());
    state.counters["graphics"] = static_cast<double>(items.size());
    state.SetLabel("target 1 ms");
    hud.node().destroyNow();
}
BENCHMARK(HudOfThirtyLegions)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
