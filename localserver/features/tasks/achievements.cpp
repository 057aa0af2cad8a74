// Achievements: reached when what the player's state measures meets their goals (his level, the story's stars, the
// heroes in a full set, the skills of the tower, the items held), and their rewards claimed once.

#include "localserver/features/tasks/achievements.h"

#include <algorithm>
#include <optional>

#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_achievement_type;

uint32_t starsOf(const Player& player, E_g_story_battle_type kind) {
    uint32_t stars = 0;
    for (const cs_story_battle& record : player.state.story_battls) {
        const auto* row = g_story_battle_k.find(record.battle_index.stage_id, record.battle_index.index);
        if (row && row->type == kind) stars += record.star;
    }
    return stars;
}

/// Heroes that wear exactly `full` pieces, all of the rarity.
template <class Slots, class Table>
uint32_t heroesInAFullSet(const Player& player, Slots cs_hero::* slots, size_t full, const Table& table,
                          uint8_t rarity) {
    return static_cast<uint32_t>(std::ranges::count_if(player.state.heros, [&](const cs_hero& hero) {
        const auto& worn = hero.*slots;
        return worn.size() == full &&
               std::ranges::all_of(worn, [&](const auto& piece) { return table.at(piece.id).rarity == rarity; });
    }));
}

constexpr uint8_t kPurple = 4;
constexpr uint8_t kGolden = 5;

using Classify = E_g_hero_skill_classify_of_passitively;
using Rarity = E_g_hero_skill_rarity;

/// Which skills of the tower an achievement counts: of a rarity, of a beast's class, or all of them.
struct TowerSkills {
    std::optional<Rarity> rarity;
    std::optional<Classify> beast;

    bool hold(const g_hero_skill& skill) const {
        return (!rarity || skill.rarity == idOf(*rarity)) && (!beast || skill.skill_classify == idOf(*beast));
    }
};

/// The skills that the tower has learned (those of level 1 and up) of the kind: how many, or their levels in all.
uint32_t inTheTower(const Player& player, TowerSkills kind, bool levels) {
    uint32_t sum = 0;
    for (const cs_skill_tower& learned : player.state.skill_tower.list) {
        const g_hero_skill* skill = g_hero_skill_k.find(learned.skill_id);
        if (learned.level == 0 || !skill || !kind.hold(*skill)) continue;
        sum += levels ? learned.level : 1;
    }
    return sum;
}

/// The kinds of items that the player holds.
uint32_t kindsOfItems(const Player& player) {
    return static_cast<uint32_t>(
        std::ranges::count_if(player.state.items, [](const cs_item& item) { return item.count > 0; }));
}

/// What the server measures of the player's state for an achievement of the type.
uint32_t measured(const Player& player, Type type) {
    switch (type) {
        case Type::level: return player.state.player_info.level;
        case Type::story_battle_stage_normal: return starsOf(player, E_g_story_battle_type::normal);
        case Type::story_battle_stage_elite: return starsOf(player, E_g_story_battle_type::elite);
        case Type::story_battle_stage_hard: return starsOf(player, E_g_story_battle_type::hard);
        case Type::hero_equip_purple_hero_cnt:
            return heroesInAFullSet(player, &cs_hero::equip_l, 4, g_hero_equip_k, kPurple);
        case Type::hero_equip_golden_hero_cnt:
            return heroesInAFullSet(player, &cs_hero::equip_l, 4, g_hero_equip_k, kGolden);
        case Type::hero_magic_weapon_purple_hero_cnt:
            return heroesInAFullSet(player, &cs_hero::weapon_l, 2, g_hero_magic_weapon_k, kPurple);
        case Type::hero_magic_weapon_golden_hero_cnt:
            return heroesInAFullSet(player, &cs_hero::weapon_l, 2, g_hero_magic_weapon_k, kGolden);
        case Type::skill_tower_blue_skill_cnt: return inTheTower(player, {.rarity = Rarity::blue}, false);
        case Type::skill_tower_purple_skill_cnt: return inTheTower(player, {.rarity = Rarity::purple}, false);
        case Type::skill_tower_orange_skill_cnt: return inTheTower(player, {.rarity = Rarity::golden}, false);
        case Type::skill_tower_xuan_wu_skill_cnt: return inTheTower(player, {.beast = Classify::xuanwu}, false);
        case Type::skill_tower_zhu_que_skill_cnt: return inTheTower(player, {.beast = Classify::zhuque}, false);
        case Type::skill_tower_bai_hu_skill_cnt: return inTheTower(player, {.beast = Classify::baihu}, false);
        case Type::skill_tower_qing_long_skill_cnt: return inTheTower(player, {.beast = Classify::qinglong}, false);
        case Type::skill_tower_blue_skill_level_cnt: return inTheTower(player, {.rarity = Rarity::blue}, true);
        case Type::skill_tower_purple_skill_level_cnt: return inTheTower(player, {.rarity = Rarity::purple}, true);
        case Type::skill_tower_orange_skill_level_cnt: return inTheTower(player, {.rarity = Rarity::golden}, true);
        case Type::skill_tower_xuan_wu_skill_level_cnt: return inTheTower(player, {.beast = Classify::xuanwu}, true);
        case Type::skill_tower_zhu_que_skill_level_cnt: return inTheTower(player, {.beast = Classify::zhuque}, true);
        case Type::skill_tower_bai_hu_skill_level_cnt: return inTheTower(player, {.beast = Classify::baihu}, true);
        case Type::skill_tower_qing_long_skill_level_cnt:
            return inTheTower(player, {.beast = Classify::qinglong}, true);
        case Type::skill_tower_cnt: return inTheTower(player, {}, false);
        case Type::get_item_achievement: return kindsOfItems(player);
    }
    return 0;
}

cs_achievement keyOf(const g_achievement& row) {
    return {.type = row.type, .index = row.index};
}

cs_achievement_info* recordOf(Player& player, const cs_achievement& key) {
    auto& records = player.state.achievements;
    const auto found = std::ranges::find_if(records, [&](const cs_achievement_info& record) {
        return record.achievement.type == key.type && record.achievement.index == key.index;
    });
    return found == records.end() ? nullptr : &*found;
}

/// The achievements newly met, marked as reached.
std::vector<cs_achievement> reachWhatIsMet(Player& player) {
    std::vector<cs_achievement> reached;
    for (const g_achievement& row : g_achievement_k) {
        if (recordOf(player, keyOf(row)) || measured(player, Type{row.type}) < row.need_value) continue;
        player.state.achievements.push_back({.achievement = keyOf(row)});
        reached.push_back(keyOf(row));
    }
    return reached;
}

cs_rewards claim(Player& player, const cs_achievement& key) {
    const g_achievement* row = g_achievement_k.find(key.type, key.index);
    cs_achievement_info* record = recordOf(player, key);
    require(row != nullptr && record != nullptr && !record->got_rewards);
    record->got_rewards = true;
    player.push<cs_s_push_type::achievement_update_got_rewards>(key);
    return grantRewardSet(player, row->rewards_id);
}

const Feature achievements("achievements", [](Feature& feature) {
    // What was met while offline is in the snapshot, without a push.
    feature.beforeLogin([](Player& player) { reachWhatIsMet(player); }, Feature::Last);
    feature.serve<cs_request_type::achievement_get_rewards>(claim);
    // Gear is put on and taken off by many requests of the heroes; what they meet is told after each.
    feature.afterRequest([](Player& player) { checkAchievements(player); });
});

}  // namespace

void checkAchievements(Player& player) {
    for (const cs_achievement& reached : reachWhatIsMet(player)) {
        player.push<cs_s_push_type::achievement_update_reach>(reached);
    }
}

}  // namespace legions::localserver
