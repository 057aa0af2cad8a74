// Every kind of seven-day task is judged by the server: a claim of a new role is refused until the player's state
// meets the task's measure, or the server's own count of the acts reaches it, and then passes.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "localserver/features/activities/seven_day.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/goal_acts.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/rules/seven_day_rules.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Type = E_g_sevenDay_activity_type;
using Request = cs_request_type;

constexpr uint8_t kIndex = 200;
constexpr uint32_t kReward = 520001;

class SevenDayGoals;

/// One kind of task: the goal of a row of it, and what reaches the goal after the login.
struct Goal {
    Type type;
    uint32_t need = 1;
    /// The level, rank or the like that each counted hero must reach, for the kinds that count heroes.
    uint32_t threshold = 0;
    std::function<void(SevenDayGoals&)> reach;
};

void PrintTo(const Goal& goal, std::ostream* out) {
    *out << enumName(goal.type);
}

class SevenDayGoals : public testing::Test {
public:
    TestServer server;
    Player& player = server.playerWithRole("newcomer");
    BareClient client{server, "newcomer"};

    cs_error claim(Type type) {
        return client.ask(Request::sevenDay_activity_reward, codec::encode(cs_uint32_double{idOf(type), kIndex}));
    }

    /// A hero of the rarity in the offensive line-up.
    cs_hero& fighter(uint8_t rarity = 5) {
        const g_hero* row = g_hero_k.findIf(
            [&](const g_hero& hero) { return hero.init_rarity == rarity && hero.type == idOf(E_g_hero_type::normal); });
        cs_hero& hero = addHero(player, row->id);
        const uint64_t guid = hero.guid;
        auto lineUp = std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type);
        if (lineUp == player.state.bas.end()) lineUp = player.state.bas.insert(lineUp, {cs_ba_type::offensive, {}});
        lineUp->heros.push_back(guid);
        return heroOf(player, guid);
    }

    /// The hero wears a piece in every place of gear, each at the level and inlay.
    void gearUp(uint64_t guid, uint8_t level, uint8_t inlay) {
        for (const g_hero_equip_type& place : g_hero_equip_type_k) {
            const g_hero_equip* row =
                g_hero_equip_k.findIf([&](const g_hero_equip& one) { return one.type == place.id; });
            cs_hero_equip& piece = addEquip(player, row->id);
            piece.level = level;
            piece.inlay_level = inlay;
            wear(player, heroOf(player, guid), cs_hero_equip{piece});
        }
    }

    /// The hero wears a treasure in both its places, each of the level and rank.
    void treasureUp(uint64_t guid, uint8_t level, uint8_t stage) {
        for (const auto type : {E_g_hero_magic_weapon_type::atk, E_g_hero_magic_weapon_type::dfn}) {
            const g_hero_magic_weapon* row =
                g_hero_magic_weapon_k.findIf([&](const g_hero_magic_weapon& one) { return one.type == idOf(type); });
            cs_hero_magic_weapon& piece = addTreasure(player, row->id);
            piece.level = level;
            piece.stage = stage;
            wear(player, heroOf(player, guid), cs_hero_magic_weapon{piece});
        }
    }

    /// Every battle of the kind in the chapters up to `last` won with a star.
    void winChapters(E_g_story_battle_type kind, uint8_t last) {
        for (const g_story_battle& row : g_story_battle_k) {
            if (row.type != idOf(kind) || row.stage_id > last + 1) continue;
            const uint8_t star = row.stage_id <= last ? 3 : 0;
            player.state.story_battls.push_back({.battle_index = {row.stage_id, row.index}, .star = star});
        }
    }

    void count(Type type, uint32_t amount) { setSevenDayCount(player, type, amount); }

    void rich() { makeRich(player); }
};

/// The mall's first row that sells for diamonds.
void buyFromTheMall(SevenDayGoals& goals) {
    goals.player.state.player_info.level = 60;
    goals.player.state.diamond = 100'000;
    const g_mall* row = g_mall_k.findIf([](const g_mall& one) {
        return one.can_buy != 0 && one.need_res_type == idOf(E_g_res_type::diamond) && one.need_player_level <= 60 &&
               one.need_vip_level == 0 && one.id != TableUtil::GetGlobalVarInt(E_g_global_var::draw_coin_mall_id) &&
               one.id != TableUtil::GetGlobalVarInt(E_g_global_var::piece_coin_mall_id);
    });
    ASSERT_NE(row, nullptr);
    goals.client.ask<Request::buy_mall_goods>({.id = row->id, .num = 1});
}

/// The equipment store, where the task's way leads, sells its first good.
void buyInTheEquipmentStore(SevenDayGoals& goals) {
    goals.rich();
    const g_climb_shop& good = *g_climb_shop_k.begin();
    goals.player.state.climb_num = std::max<uint8_t>(good.need_climb_id, 1);
    goals.player.state.climb_coin = 1'000'000;
    goals.client.ask<Request::climb_shop_buy_item>({good.id, 1});
}

void hitTheBoss(SevenDayGoals& goals) {
    hitTheWorldBoss(goals.server, goals.client, goals.player);
}

/// A count that the act's own request raises, set where the act cannot be done here (task_counts_test.cpp does it).
std::function<void(SevenDayGoals&)> countedAs(Type type, uint32_t amount) {
    return [=](SevenDayGoals& goals) { goals.count(type, amount); };
}

const Goal kGoals[] = {
    {Type::daily_login, 2, 0, [](SevenDayGoals& goals) { goals.server.moveTo("seven days", "day"); }},
    {Type::daily_level, 5, 0, [](SevenDayGoals& goals) { goals.player.state.player_info.level = 5; }},
    {Type::player_level, 8, 0, [](SevenDayGoals& goals) { goals.player.state.player_info.level = 8; }},
    {Type::daily_power, 5000, 0, [](SevenDayGoals& goals) { goals.player.state.player_info.power = 5000; }},
    {Type::daily_pay, 60, 0, [](SevenDayGoals& goals) { payForPackage(goals.client, 1); }},
    {Type::story_battle_normal, 1, 0,
     [](SevenDayGoals& goals) { goals.winChapters(E_g_story_battle_type::normal, 1); }},
    {Type::story_battle_elite, 1, 0, [](SevenDayGoals& goals) { goals.winChapters(E_g_story_battle_type::elite, 1); }},
    {Type::battleArray_golden_card_num, 1, 0, [](SevenDayGoals& goals) { goals.fighter(5); }},
    {Type::battleArray_violet_card_num, 1, 0, [](SevenDayGoals& goals) { goals.fighter(4); }},
    {Type::battleArray_hero_equip_level_num, 1, 2,
     [](SevenDayGoals& goals) { goals.gearUp(goals.fighter().guid, 2, 1); }},
    {Type::battleArray_hero_equip_inlay_num, 1, 2,
     [](SevenDayGoals& goals) { goals.gearUp(goals.fighter().guid, 0, 2); }},
    {Type::battleArray_hero_equip_inlay_top, 3, 0,
     [](SevenDayGoals& goals) { goals.gearUp(goals.fighter().guid, 0, 3); }},
    {Type::arena_ranking, 3, 0, [](SevenDayGoals& goals) { goals.player.state.arena_rank.highest_rank = 3; }},
    {Type::battleArray_hero_stage_num, 1, 2, [](SevenDayGoals& goals) { goals.fighter().stage = 2; }},
    {Type::battleArray_hero_stage_top, 3, 0, [](SevenDayGoals& goals) { goals.fighter().stage = 3; }},
    {Type::battleArray_hero_magic_weapon_level_num, 1, 3,
     [](SevenDayGoals& goals) { goals.treasureUp(goals.fighter().guid, 3, 0); }},
    {Type::battleArray_hero_magic_weapon_level_top, 5, 0,
     [](SevenDayGoals& goals) { goals.treasureUp(goals.fighter().guid, 5, 0); }},
    {Type::battleArray_hero_magic_weapon_stage_num, 1, 2,
     [](SevenDayGoals& goals) { goals.treasureUp(goals.fighter().guid, 1, 2); }},
    {Type::battleArray_hero_magic_weapon_stage_top, 2, 0,
     [](SevenDayGoals& goals) { goals.treasureUp(goals.fighter().guid, 1, 2); }},
    {Type::climb_battle_num, 10, 0, [](SevenDayGoals& goals) { goals.player.state.climb_num = 10; }},
    {Type::hero_Level_num, 2, 20,
     [](SevenDayGoals& goals) {
         goals.fighter().level = 20;
         goals.fighter().level = 20;
     }},
    {Type::hero_Skill_Level_num, 1, 3,
     [](SevenDayGoals& goals) { goals.fighter().passively_skill_l.push_back({.skill_id = 1, .skill_level = 3}); }},
    {Type::shop_diamond_cost, 1, 0, buyFromTheMall},
    {Type::trial_money_battle_times, 1, 0,
     [](SevenDayGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::money, 1); }},
    {Type::trial_money_battle_finish, 1, 0,
     [](SevenDayGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::money, 1); }},
    {Type::trial_money_easy_finish, 1, 0,
     [](SevenDayGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::money, 1); }},
    {Type::trial_exp_battle_times, 1, 0,
     [](SevenDayGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::exp, 1); }},
    {Type::trial_exp_battle_finish, 1, 0,
     [](SevenDayGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::exp, 1); }},
    {Type::climb_sweep_times, 1, 0,
     [](SevenDayGoals& goals) {
         goals.player.state.player_info.level = 60;
         goals.player.state.climb_num = 2;
         goals.client.ask<Request::climb_battle_sweep>();
     }},
    {Type::expedition_reset_times, 1, 0,
     [](SevenDayGoals& goals) {
         goals.player.state.player_info.level = 60;
         goals.client.ask<Request::expedition_reset>({1});
     }},
    // The bracket's next betting hours fall after a new role's seventh day at the test server's clock: the count is
    // set, as a bet raises it (the voucher tasks' table bets).
    {Type::rich_man_pk_bet_times, 1, 0, countedAs(Type::rich_man_pk_bet_times, 1)},
    // A new role's royal draw is refused for its price here: the count is set, as the veteran's draw raises it.
    {Type::card_set_num, 10, 0, countedAs(Type::card_set_num, 10)},
    {Type::hero_magic_weapon_num, 1, 0,
     [](SevenDayGoals& goals) { makeATreasure(goals.client, goals.player, E_g_hero_rarity::gold); }},
    {Type::hero_magic_weapon_purple_num, 1, 0,
     [](SevenDayGoals& goals) { makeATreasure(goals.client, goals.player, E_g_hero_rarity::purple); }},
    {Type::hero_magic_weapon_golden_num, 1, 0,
     [](SevenDayGoals& goals) { makeATreasure(goals.client, goals.player, E_g_hero_rarity::gold); }},
    {Type::hero_equip_cultivate_times, 1, 0, [](SevenDayGoals& goals) { cultivateGear(goals.client, goals.player); }},
    {Type::battleArray_hero_passive_skill_or_level, 1, 0,
     [](SevenDayGoals& goals) { trainASkill(goals.client, goals.player); }},
    {Type::recruit_shop_buy_times, 1, 0, [](SevenDayGoals& goals) { buyInTheRecruitShop(goals.client, goals.player); }},
    {Type::recruit_shop_refresh_times, 1, 0,
     [](SevenDayGoals& goals) {
         goals.rich();
         goals.client.ask<Request::recruit_shop_refresh>();
     }},
    {Type::expedition_easy_battle_num, 1, 0,
     [](SevenDayGoals& goals) { winAnExpeditionBattle(goals.client, goals.player, E_g_expedition_battle_type::easy); }},
    {Type::expedition_hard_battle_num, 1, 0,
     [](SevenDayGoals& goals) { winAnExpeditionBattle(goals.client, goals.player, E_g_expedition_battle_type::hard); }},
    // The trial of heroes is shut on the test server's weekday: the counts are set, as its battles raise them.
    {Type::trial_hero_battle_times, 3, 0, countedAs(Type::trial_hero_battle_times, 3)},
    {Type::trial_hero_battle_finish, 3, 0, countedAs(Type::trial_hero_battle_finish, 3)},
    {Type::trial_money_normal_finish, 1, 0,
     [](SevenDayGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::money, 2); }},
    {Type::trial_money_hard_finish, 1, 0,
     [](SevenDayGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::money, 3); }},
    {Type::hero_destiny_times, 1, 0, [](SevenDayGoals& goals) { rollADestiny(goals.client, goals.player); }},
    {Type::arena_battle_times, 1, 0, [](SevenDayGoals& goals) { fightInTheArena(goals.client, goals.player); }},
    {Type::equip_shop_buy, 1, 0, buyInTheEquipmentStore},
    {Type::worldBoss_harm_sum, 1, 0, hitTheBoss},
    {Type::worldBoss_Rank, 1000, 0, hitTheBoss},
};

class EveryGoal : public SevenDayGoals, public testing::WithParamInterface<Goal> {
protected:
    void SetUp() override {
        const Goal& goal = GetParam();
        g_sevenDay_activities_k.put({.type = idOf(goal.type),
                                     .index = kIndex,
                                     .need_value_0 = goal.need,
                                     .need_value_1 = goal.threshold,
                                     .reward_id = kReward,
                                     .day = 1,
                                     .label = 1});
    }
    void TearDown() override { g_sevenDay_activities_k.erase(idOf(GetParam().type), kIndex); }
};

std::optional<E_g_function> parentOf(E_g_function function) {
    const g_function* row = g_function_k.find(function);
    if (!row || row->parent == 0 || row->parent == idOf(function)) return std::nullopt;
    return E_g_function{row->parent};
}

/// The level that opens the function that a task of the type waits for, and the functions it waits for in turn.
uint8_t levelThatOpens(Type type) {
    uint8_t level = 1;
    for (auto gate = sevenDayGate(type); gate; gate = parentOf(*gate)) {
        if (const g_function_unlock* unlock = g_function_unlock_k.find(*gate))
            level = std::max(level, unlock->unlock_player_level);
    }
    return level;
}

TEST_P(EveryGoal, AClaimIsRefusedUntilTheServerFindsTheGoalReached) {
    const Goal& goal = GetParam();
    player.state.player_info.level = levelThatOpens(goal.type);
    client.logIn();
    EXPECT_EQ(claim(goal.type), cs_error::COMMON_TIPS_invalid_request) << "a new role has reached nothing";
    goal.reach(*this);
    const uint32_t money = player.state.money;
    EXPECT_EQ(claim(goal.type), cs_error::ok);
    EXPECT_EQ(player.state.money, money + 20'000);
    EXPECT_EQ(claim(goal.type), cs_error::COMMON_TIPS_invalid_request) << "once";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryGoal, testing::ValuesIn(kGoals),
                         [](const auto& info) { return std::string(enumName(info.param.type)); });

TEST(SevenDayGoalsTable, HoldsEveryKindOfTask) {
    std::set<Type> covered;
    for (const Goal& goal : kGoals) covered.insert(goal.type);
    for (const Type type : enumValues<Type>()) EXPECT_TRUE(covered.contains(type)) << enumName(type);
}

// A task reached while its function is shut is refused, as the window tells it: the player is not there yet.
TEST_F(SevenDayGoals, ATaskOfAFunctionNotOpenYetIsRefused) {
    g_sevenDay_activities_k.put({.type = idOf(Type::arena_ranking),
                                 .index = kIndex,
                                 .need_value_0 = 100,
                                 .reward_id = kReward,
                                 .day = 1,
                                 .label = 1});
    player.state.arena_rank.highest_rank = 50;
    client.logIn();
    EXPECT_EQ(claim(Type::arena_ranking), cs_error::function_not_open);
    player.state.player_info.level = levelThatOpens(Type::arena_ranking);
    EXPECT_EQ(claim(Type::arena_ranking), cs_error::ok);
    g_sevenDay_activities_k.erase(idOf(Type::arena_ranking), kIndex);
}

// "Clear chapter {0}" asks for every battle of its kind in the chapter by the tables, not the ones the player's
// records hold, which are the battles won: a new role that has won the chapter's first battle has not cleared it.
// The battles are won through the requests, as a client wins them.
TEST_F(SevenDayGoals, AChapterIsClearedOnceEveryBattleOfItsKindIsWon) {
    for (const Type type : {Type::story_battle_normal, Type::story_battle_elite})
        g_sevenDay_activities_k.put(
            {.type = idOf(type), .index = kIndex, .need_value_0 = 1, .reward_id = kReward, .day = 1, .label = 1});
    client.logIn();
    using Kind = E_g_story_battle_type;
    for (const auto& [kind, type] :
         {std::pair{Kind::normal, Type::story_battle_normal}, std::pair{Kind::elite, Type::story_battle_elite}}) {
        SCOPED_TRACE(enumName(type));
        const auto battles = g_story_battle_k.rowsOf(1);
        const auto first =
            std::ranges::find_if(battles, [kind](const g_story_battle* row) { return row->type == kind; });
        ASSERT_NE(first, battles.end());
        winStoryBattles(client, player, kind, 1, (*first)->index);
        EXPECT_EQ(claim(type), cs_error::COMMON_TIPS_invalid_request) << "one battle of the chapter won";
        winStoryBattles(client, player, kind, 1);
        EXPECT_EQ(claim(type), cs_error::ok);
    }
    for (const Type type : {Type::story_battle_normal, Type::story_battle_elite})
        g_sevenDay_activities_k.erase(idOf(type), kIndex);
}

// The pools sell their coins by rows of the mall, in their own window: what they take is not spent in the mall.
TEST_F(SevenDayGoals, DiamondsSpentOutsideTheMallCountNothingTowardIt) {
    player.state.player_info.level = 60;
    player.state.diamond_real = 100'000;
    client.logIn();
    const auto coins = static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::draw_coin_mall_id));
    ASSERT_EQ(g_mall_k.at(coins).need_res_type, idOf(E_g_res_type::diamond_real));
    client.ask<Request::buy_mall_goods>({.id = coins, .num = 1});
    EXPECT_LT(player.state.diamond_real, 100'000u);
    EXPECT_EQ(sevenDayCount(player, Type::shop_diamond_cost), 0u);
}

}  // namespace
}  // namespace legions::localserver
