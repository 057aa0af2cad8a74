// The ways into and out of the world map.

#include "flow/back_key.h"
#include "flow/flow_hooks.h"
#include "flow/game_flow.h"
#include "modes/story/story_open_data.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute worldMap(E_g_function::worldMap, [] { GameFlow::inst().initWorldMap(); });

const auto isPresent = FlowHooks::worldMapPresent.fill([] { return static_cast<bool>(WorldMap::inst()); });

// Both branches use the instance unchecked, so a world map must exist before this hook is called;
// the presence hook above tells whether one does.
const auto initialize = FlowHooks::initializeWorldMap.fill([](bool isSiegeCombat) {
    isSiegeCombat ? WorldMap::inst()->InitializeSiegeCombat() : WorldMap::inst()->InitializeWorldMap();
});

/// After the battle's rules.
constexpr BackKeyStep worldMapStep = BackKeyStep::TopWindow + 3;
const BackKeyRule leave(worldMapStep, [] {
    if (!WorldMap::inst()) return false;
    WorldMap::inst()->close();
    return true;
});

// The task's two values pick the battle, and the first alone picks the place on the map: with 3
// and 2, battle (3, 2) is offered at the story stage row whose value0 is 3. A row of another type
// with the same value0 is passed over.
const auto guidedBattle = GuideHooks::showStoryBattle.fill([](const g_guide& task) {
    const g_story_battle& battle = g_story_battle_k.at(task.value0, task.value1);
    const StoryStageParam param(battle.stage_id, battle.type == E_g_story_battle_type::elite, battle.index);
    for (const g_world_map& row : g_world_map_k) {
        if (row.type != E_g_world_map_type::story_stage || row.value0 != task.value0) continue;
        // The callback holds its own copy of `param`, so it can still run after this function has
        // returned.
        WorldMap::inst()->playerTeleportToPoint(
            WorldMap::pointOf(row), [param] { UIWindowMgr::open("UI_Story_Battle", param); }, 0, 0);
    }
    WorldMap::inst()->ScrollRectCellMoveToCenter(task.value0, 0.25f);
});

}  // namespace
}  // namespace legions
