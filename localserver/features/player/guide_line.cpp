/*
 * Leads the player along a line of tasks, his place kept as a stage and an index that name a table
 * row. A place without a row means that the line is finished, and the code here relies on that
 * null. Completing a task grants its rewards, moves the place on and pushes it to the client.
 */
#include "localserver/features/player/guide_line.h"

#include <utility>

#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {

const g_guide* currentGuide(const Player& player) {
    const cs_guide_index& at = player.state.guide.current_index;
    return g_guide_k.find(at.guide_stage, at.index);
}

bool pastGuideStep(const Player& player, uint8_t stage, uint16_t index) {
    if (stage == 0) return false;
    const g_guide* now = currentGuide(player);
    // Compares the stage first, then the index, and strictly: from stage 2, index 3, the steps (2,
    // 2) and (1, 9) are passed, but (2, 3) itself is not.
    return !now || std::pair<uint8_t, uint16_t>(now->stage, now->index) > std::pair<uint8_t, uint16_t>(stage, index);
}

cs_rewards completeGuide(Player& player) {
    const g_guide* task = currentGuide(player);
    require(task && player.state.player_info.level >= task->need_player_level);
    const cs_rewards rewards = task->rewards_id ? grantRewardSet(player, task->rewards_id) : cs_rewards{};

    const g_guide* next = g_guide_k.find(task->stage, task->index + 1);
    // Indexes must run without gaps: after (3, 4), a missing (3, 5) leads to (4, 1). If that is
    // missing too, the place is cleared and the line is over.
    if (!next) next = g_guide_k.find(task->stage + 1, 1);
    player.state.guide.current_index = next ? cs_guide_index{next->stage, next->index} : cs_guide_index{};
    player.push<cs_s_push_type::guide_update>(player.state.guide);
    return rewards;
}

namespace {

cs_rewards completeTalk(Player& player) {
    // Tasks of other types are refused here, so a client cannot skip them by reporting a talk.
    require(currentGuide(player) && currentGuide(player)->type == E_g_guide_type::npc);
    return completeGuide(player);
}

/// The welcome gift, once.
cs_rewards claimLaunchBenefits(Player& player) {
    require(!std::exchange(player.state.online_benefits, true));
    return grantRewardSet(player,
                          static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::launch_benefits_rewards)));
}

const Feature guideLine("guide line", [](Feature& feature) {
    feature.seed([](Player& player) {
        player.state.guide.current_index = {1, 1};
        player.state.online_benefits = true;
    });
    // The same cleared place that completeGuide leaves after the last task, so a veteran starts
    // with the line finished.
    feature.seedVeteran([](Player& player) { player.state.guide = {}; });
    feature.serve<cs_request_type::guide_talk_complete>(completeTalk);
    feature.serve<cs_request_type::get_online_benefits_reward>(claimLaunchBenefits);
});

}  // namespace
}  // namespace legions::localserver
