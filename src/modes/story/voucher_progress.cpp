// How far the story has got, for the voucher tasks that ask.
#include "modes/story/story_state.h"
#include "player/pay/voucher_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The last chapter whose normal battles, and those of all before it, have been won.
uint32_t lastFinishedChapter(const PlayerState& player) {
    const auto& story = player.feature<StoryState>();
    uint32_t last = 0;
    uint32_t firstUnfinished = UINT32_MAX;
    for (const g_story_battle& row : g_story_battle_k) {
        if (E_g_story_battle_type{row.type} != E_g_story_battle_type::normal) continue;
        last = std::max<uint32_t>(last, row.stage_id);
        if (story.battle(row.stage_id, row.index).star() == 0)
            firstUnfinished = std::min<uint32_t>(firstUnfinished, row.stage_id);
    }
    return std::min(last, firstUnfinished - 1);
}

const auto progress = VoucherTaskState::StoryBattleStageID_Normal.fill(lastFinishedChapter);

}  // namespace
}  // namespace legions
