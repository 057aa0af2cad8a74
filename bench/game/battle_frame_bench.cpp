// A frame of a battle of 30 legions, from the march into the melee: simulation, steering, clusters, effects and crowd
// renderers, without the interface and the rasteriser. The aims are 2 ms for 4,200 soldiers and 8 ms for 15,750, and at
// most 400 MB at the peak of the full battle.

#include <benchmark/benchmark.h>

#include "base/math/random.h"
#include "base/system/files.h"
#include "battle/presentation/battle_stage.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "engine/world/drawing/draw_list.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "support/base/process_figures.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr int legionCount = 30;
constexpr int soldiersInACluster = 7;
constexpr std::uint8_t formationId = 200;
constexpr const char* sceneWithoutInterface = R"(<BattleMgr>
  <Camera/>
  <BattleStage><Battle2DEffectMgr name="effects2D"/></BattleStage>
  <MeshRenderer name="BattleCameraMask" shape="quad" shader="Unlit"/>
  <Node name="m_RunTimeBattle"/>
  <Node name="Canvas_1136x640"/>
</BattleMgr>)";

/// Gives every legion that many ranks of five clusters of seven.
void setRanks(int ranks) {
    for (std::uint8_t row = 1; row <= ranks; ++row) {
        g_formation_k.put(
            {.id = formationId, .row = row, .column11 = 1, .column12 = 1, .column13 = 1, .column14 = 1, .column15 = 1});
    }
    for (const g_profession_formation* row : g_profession_formation_k.all()) {
        g_profession_formation_k.put({row->prefession_id, row->hero_rarity, formationId});
    }
    for (const g_soldiers_type* row : g_soldiers_type_k.all()) {
        g_soldiers_type changed = *row;
        changed.custom_modelNumPerCluster = 6;
        g_soldiers_type_k.put(changed);
    }
}

cs_battle_field_info thirtyLegions() {
    const std::uint16_t heroes[] = {15001, 15002, 15005, 14001, 15003};
    std::vector<BattleEDHero> lineUp;
    for (int place = 0; place < formationPlaces; ++place) lineUp.push_back({.id = heroes[place % 5], .level = 30});
    Random random(1);
    return makeBattleRecord(E_g_battle_type::story_battle, "", makeArmy(lineUp), makeArmy(lineUp), random);
}

void battleFrame(benchmark::State& state) {
    forgetPeakMemory();
    loadBattleResources(packedContentFolder() / "resources");
    setRanks(static_cast<int>(state.range()) / (legionCount * soldiersInACluster * 5));
    BattleStage& stage = *Template::parse(sceneWithoutInterface)->instantiate().findDown<BattleStage>();
    stage.createCamera(false, true);
    BattleField field;
    field.listeners().stage = {std::shared_ptr<void>(), &stage};
    field.Initialize(thirtyLegions());
    for (auto _ : state) {
        Engine::frame(frameSeconds);
        field.update(frameSeconds);
    }
    state.counters["draws"] = static_cast<double>(DrawList::ofFrame().items().size());
    state.counters["peak_MB"] = peakMegabytes();
    state.SetLabel(state.range() <= 4200 ? "target 2 ms" : "target 8 ms, peak 400 MB");
    Engine::reset();
}
BENCHMARK(battleFrame)->Arg(4200)->Arg(15750)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
