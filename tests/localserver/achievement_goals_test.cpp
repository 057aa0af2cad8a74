// Each type of achievement is measured by the server from the player's state, and reached where the measure meets
// its goal and not a step short of it; its reward is claimed on the server's own measure.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "localserver/features/heroes/possessions.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_achievement_type;
using Rarity = E_g_hero_skill_rarity;
using Classify = E_g_hero_skill_classify_of_passitively;

/// A type, the state that it is measured from, and what that state measures.
struct AchievementGoal {
    Type type;
    const char* state;
    std::function<void(Player&)> setUp;
    uint32_t measure;
};

void PrintTo(const AchievementGoal& goal, std::ostream* out) {
    *out << enumName(goal.type);
}

/// The veteran's only battle of the story is one of the kind, won with so many stars.
std::function<void(Player&)> starsOf(E_g_story_battle_type kind, uint8_t stars) {
    return [=](Player& player) {
        const g_story_battle& row =
            *g_story_battle_k.findIf([&](const g_story_battle& one) { return one.type == kind; });
        player.state.story_battls = {{.battle_index = {row.stage_id, row.index}, .star = stars}};
    };
}

/// A new hero of the veteran's, and the only one, dressed in a piece of each slot, of the rarity but `odd` of them.
std::function<void(Player&)> dressedIn(uint8_t rarity, bool treasures, size_t odd = 0) {
    return [=](Player& player) {
        for (cs_hero& hero : player.state.heros) {
            hero.equip_l.clear();
            hero.weapon_l.clear();
        }
        const g_hero& row = *g_hero_k.findIf([](const g_hero& one) { return one.type == E_g_hero_type::normal; });
        cs_hero& hero = addHero(player, row.id);
        const auto rarityOf = [&](size_t slot) { return static_cast<uint8_t>(slot < odd ? rarity - 1 : rarity); };
        if (treasures) {
            for (size_t slot = 0; slot < 2; ++slot) {
                const g_hero_magic_weapon& piece = *g_hero_magic_weapon_k.findIf([&](const g_hero_magic_weapon& one) {
                    return one.rarity == rarityOf(slot) && one.type == slot + 1;
                });
                wear(player, hero, addTreasure(player, piece.id));
            }
            return;
        }
        for (size_t slot = 0; slot < 4; ++slot) {
            const g_hero_equip& piece = *g_hero_equip_k.findIf([&](const g_hero_equip& one) {
                return one.rarity == rarityOf(slot) && static_cast<size_t>(one.type) == slot + 1;
            });
            wear(player, hero, addEquip(player, piece.id));
        }
    };
}

/// A passive skill of the rarity and class; one made from the first passive skill where the tables hold none.
uint32_t skillOf(Rarity rarity, Classify classify) {
    const auto fits = [&](const g_hero_skill& skill) {
        return skill.is_passitively_skill == 1 && skill.rarity == idOf(rarity) &&
               skill.skill_classify == idOf(classify);
    };
    if (const g_hero_skill* found = g_hero_skill_k.findIf(fits)) return found->id;
    g_hero_skill made =
        *g_hero_skill_k.findIf([](const g_hero_skill& skill) { return skill.is_passitively_skill == 1; });
    made.id = 990'000 + idOf(rarity) * 10 + idOf(classify);
    made.rarity = idOf(rarity);
    made.skill_classify = idOf(classify);
    g_hero_skill_k.put(made);
    return made.id;
}

/// The tower has learned a skill of the rarity and class at level 3, one of another at level 2, and knows one more
/// of each that it has not learned.
std::function<void(Player&)> towerOf(Rarity rarity, Classify classify) {
    return [=](Player& player) {
        const Rarity other = rarity == Rarity::blue ? Rarity::purple : Rarity::blue;
        const Classify otherClass = classify == Classify::normal ? Classify::xuanwu : Classify::normal;
        player.state.skill_tower.list = {
            {.skill_id = skillOf(rarity, classify), .level = 3},
            {.skill_id = skillOf(other, otherClass), .level = 2},
            {.skill_id = skillOf(Rarity::golden, Classify::monster_common), .level = 0},
        };
    };
}

const AchievementGoal kGoals[] = {
    {Type::level, "his level", [](Player& player) { player.state.player_info.level = 23; }, 23},
    {Type::story_battle_stage_normal, "a normal battle won with three stars", starsOf(E_g_story_battle_type::normal, 3),
     3},
    {Type::story_battle_stage_elite, "an elite battle won with two stars", starsOf(E_g_story_battle_type::elite, 2), 2},
    {Type::story_battle_stage_hard, "a hard battle won with one star", starsOf(E_g_story_battle_type::hard, 1), 1},
    {Type::hero_equip_purple_hero_cnt, "a hero in four purple pieces", dressedIn(4, false), 1},
    {Type::hero_equip_golden_hero_cnt, "a hero in four golden pieces", dressedIn(5, false), 1},
    {Type::hero_magic_weapon_purple_hero_cnt, "a hero with two purple treasures", dressedIn(4, true), 1},
    {Type::hero_magic_weapon_golden_hero_cnt, "a hero with two golden treasures", dressedIn(5, true), 1},
    {Type::skill_tower_blue_skill_cnt, "a blue skill learned", towerOf(Rarity::blue, Classify::normal), 1},
    {Type::skill_tower_purple_skill_cnt, "a purple skill learned", towerOf(Rarity::purple, Classify::normal), 1},
    {Type::skill_tower_orange_skill_cnt, "a golden skill learned", towerOf(Rarity::golden, Classify::normal), 1},
    {Type::skill_tower_xuan_wu_skill_cnt, "a skill of the black tortoise", towerOf(Rarity::golden, Classify::xuanwu),
     1},
    {Type::skill_tower_zhu_que_skill_cnt, "a skill of the red bird", towerOf(Rarity::golden, Classify::zhuque), 1},
    {Type::skill_tower_bai_hu_skill_cnt, "a skill of the white tiger", towerOf(Rarity::golden, Classify::baihu), 1},
    {Type::skill_tower_qing_long_skill_cnt, "a skill of the azure dragon", towerOf(Rarity::golden, Classify::qinglong),
     1},
    {Type::skill_tower_blue_skill_level_cnt, "a blue skill at level 3", towerOf(Rarity::blue, Classify::normal), 3},
    {Type::skill_tower_purple_skill_level_cnt, "a purple skill at level 3", towerOf(Rarity::purple, Classify::normal),
     3},
    {Type::skill_tower_orange_skill_level_cnt, "a golden skill at level 3", towerOf(Rarity::golden, Classify::normal),
     3},
    {Type::skill_tower_xuan_wu_skill_level_cnt, "a skill of the black tortoise at level 3",
     towerOf(Rarity::golden, Classify::xuanwu), 3},
    {Type::skill_tower_zhu_que_skill_level_cnt, "a skill of the red bird at level 3",
     towerOf(Rarity::golden, Classify::zhuque), 3},
    {Type::skill_tower_bai_hu_skill_level_cnt, "a skill of the white tiger at level 3",
     towerOf(Rarity::golden, Classify::baihu), 3},
    {Type::skill_tower_qing_long_skill_level_cnt, "a skill of the azure dragon at level 3",
     towerOf(Rarity::golden, Classify::qinglong), 3},
    {Type::skill_tower_cnt, "two skills learned and one not", towerOf(Rarity::blue, Classify::normal), 2},
    {Type::get_item_achievement, "two kinds of items held",
     [](Player& player) { player.state.items = {{101, 2}, {121, 1}}; }, 2},
};

constexpr uint8_t kMet = 201;
constexpr uint8_t kShort = 202;

bool reached(const cs_player_state& snapshot, Type type, uint8_t index) {
    return std::ranges::any_of(snapshot.achievements, [&](const cs_achievement_info& record) {
        return record.achievement.type == idOf(type) && record.achievement.index == index;
    });
}

class AchievementGoals : public testing::TestWithParam<AchievementGoal> {};

/// One goal at what the state measures and one a step past it: the first is reached at the login and claimed, the
/// second is neither.
TEST_P(AchievementGoals, TheStateMeetsTheGoalOfItsMeasureAndNotOneMore) {
    const AchievementGoal& goal = GetParam();
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    for (const uint8_t index : {kMet, kShort}) {
        g_achievement_k.put({.type = idOf(goal.type),
                             .index = index,
                             .need_value = goal.measure + (index == kShort ? 1 : 0),
                             .rewards_id = g_achievement_k.begin()->rewards_id});
    }
    goal.setUp(player);
    client.logIn();
    EXPECT_TRUE(reached(client.snapshot(), goal.type, kMet)) << goal.state;
    EXPECT_FALSE(reached(client.snapshot(), goal.type, kShort)) << goal.state;
    const auto claim = [&](uint8_t index) {
        return client.ask(cs_request_type::achievement_get_rewards,
                          codec::encode(cs_achievement{.type = idOf(goal.type), .index = index}));
    };
    EXPECT_EQ(claim(kMet), cs_error::ok);
    EXPECT_NE(claim(kShort), cs_error::ok);
}

INSTANTIATE_TEST_SUITE_P(Types, AchievementGoals, testing::ValuesIn(kGoals),
                         [](const auto& info) { return enumName(info.param.type); });

TEST(AchievementGoalsTable, HoldsEveryTypeOfAchievement) {
    for (const auto& member : enumInfo(Type{}).members()) {
        EXPECT_TRUE(std::ranges::any_of(kGoals, [&](const auto& goal) { return idOf(goal.type) == member.value; }))
            << member.name;
    }
}

/// The tower's skills are measured after every request, as the requests of its window change them, and a goal met is
/// told at once.
TEST(AchievementGoalsOfTheTower, ASkillLearnedIsMeasuredAfterTheNextRequestAndToldAtOnce) {
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    g_achievement_k.put({.type = idOf(Type::skill_tower_cnt),
                         .index = kMet,
                         .need_value = 1,
                         .rewards_id = g_achievement_k.begin()->rewards_id});
    player.state.skill_tower.list.clear();
    client.logIn();
    EXPECT_FALSE(reached(client.snapshot(), Type::skill_tower_cnt, kMet));
    towerOf(Rarity::blue, Classify::normal)(player);
    client.ask(cs_request_type::query_battleArray, codec::encode(cs_uint32{player.id()}));
    const auto told = client.heard<cs_s_push_type::achievement_update_reach>();
    EXPECT_TRUE(std::ranges::any_of(
        told, [](const cs_achievement& one) { return one.type == idOf(Type::skill_tower_cnt) && one.index == kMet; }));
}

}  // namespace
}  // namespace legions::localserver
