/*
 * Compares the guide line's stage with one chapter id, at once for the present state and then at
 * each update, with the arrow's node as subscriber.
 */
#include "town/world_map/guide_arrow.h"

#include "engine/object/node.h"
#include "player/guide_line/guide_line.h"
#include "player/state/player_state.h"

namespace legions {

void followGuideStage(Node& arrow, int64_t stageId) {
    const auto RefreshCurGuideStroyStage = [&arrow, stageId](const GuideState* guide) {
        arrow.setActive(guide && guide->stage() == stageId);
    };
    GuideLine& line = PlayerState::current().feature<GuideLine>();
    line.eventUpdateGuide.subscribe(&arrow, RefreshCurGuideStroyStage);
    RefreshCurGuideStroyStage(line.curGuideState());
}

}  // namespace legions
