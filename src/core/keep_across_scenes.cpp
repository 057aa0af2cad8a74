/*
 * Makes a node outlive scene loads from its creation on, and has `GameMgr` list it for as long as
 * the component exists.
 */
#include "core/keep_across_scenes.h"

#include "core/game_mgr.h"
#include "core/util/log_util.h"
#include "engine/object/component.h"

namespace legions {

LEGIONS_COMPONENT(KeepAcrossScenes);

void KeepAcrossScenes::onCreate() {
    LogUtil::LogDebug("Kept across scenes: " + node().name());
    node().keepAcrossScenes();
    GameMgr::keepAcrossScenes_add(node());
}

void KeepAcrossScenes::onDestroy() {
    GameMgr::keepAcrossScenes_remove(node());
}

}  // namespace legions
