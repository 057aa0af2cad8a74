#pragma once

#include "tables/rows/story.h"

namespace legions {

struct StarBox {
    uint8_t needStar = 0;
    uint32_t rewardsId = 0;
};

/// How many star boxes a chapter has on the tab of that kind.
inline int starBoxCount(E_g_story_battle_type type) {
    return type == E_g_story_battle_type::normal ? 3 : 1;
}

/// Slots count from 1. Blank for a box that no chapter has.
inline StarBox starBoxOf(const g_story_stage& stage, E_g_story_battle_type type, int slot) {
    using enum E_g_story_battle_type;
    if (type == normal && slot == 1) return {stage.box1_need_star, stage.rewards1_id};
    if (type == normal && slot == 2) return {stage.box2_need_star, stage.rewards2_id};
    if (type == normal && slot == 3) return {stage.box3_need_star, stage.rewards3_id};
    if (type == elite && slot == 1) return {stage.elite_box1_need_star, stage.elite_rewards1_id};
    if (type == hard && slot == 1) return {stage.hard1_box_need_star, stage.hard1_rewards_id};
    return {};
}

}  // namespace legions
