// Each task of the daily routine is counted by the server at the act that its text names, by what the text counts,
// and its claim is judged by that count: a task of every type, done through the requests that the client sends.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/goal_acts.h"
#include "simulation/records/battle_records.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_routine_type;
using Request = cs_request_type;

/// A task of a type, the act that counts it, and how far one act moves it.
struct RoutineGoal {
    Type type;
    const char* act;
    std::function<void(Day&)> ready;
    std::function<void(Day&)> perform;
    uint32_t by = 1;
};

void PrintTo(const RoutineGoal& goal, std::ostream* out) {
    *out << enumName(goal.type);
}

constexpr uint16_t kPiece = 60'300;
constexpr uint16_t kGem = 60'310;

/// A piece worn by a new hero of the veteran's, that rises two levels at 100 coins each, takes gems that count 10 each
/// up two inlay levels from the start, and is cultivated at its level 0; the veteran has the means for all of it.
uint64_t wearAPiece(Day& t) {
    g_hero_equip row = *g_hero_equip_k.findIf([](const g_hero_equip& model) {
        return model.type != E_g_hero_equip_type::weapon &&
               g_hero_equip_cultivate_ceiling_k.findIf([&](const g_hero_equip_cultivate_ceiling& ceiling) {
                   return ceiling.hero_equip_rarity == model.rarity && ceiling.hero_equip_level_min == 0;
               });
    });
    row.id = kPiece;
    g_hero_equip_k.put(row);
    for (uint8_t level = 0; level <= 2; ++level) {
        g_hero_equip_levelup_condition_k.put(
            {.equip_id = kPiece, .level = level, .need_player_level = 1, .need_money = 100});
        g_hero_equip_inlay_k.put({.equip_id = kPiece, .level = level});
        g_hero_equip_inlay_condition_k.put({.level = level, .need_player_level = 1, .need_value = 10, .need_star = 0});
    }
    g_global_var_k.put({.id = idOf(E_g_global_var::hero_equip_inlay_item0_id), .val_int = kGem});
    g_global_var_k.put({.id = idOf(E_g_global_var::hero_equip_inlay_item0_afford), .val_int = 10});
    Player& player = t.player;
    player.state.player_info.level = 50;
    player.state.money = 100'000;
    player.state.diamond = 100'000;
    player.state.items.push_back({kGem, 5});
    player.state.items.push_back(
        {static_cast<uint16_t>(globalCount(E_g_global_var::hero_cultivate_consume_item_id)), 100});
    const g_hero& hero = *g_hero_k.findIf([](const g_hero& one) { return one.type == E_g_hero_type::normal; });
    cs_hero& wearer = addHero(player, hero.id);
    const uint64_t guid = addEquip(player, kPiece).guid;
    wear(player, wearer, equipOf(player, guid));
    return guid;
}

uint64_t wornPiece(const Day& t) {
    return std::ranges::find(t.player.state.hero_equip_l, kPiece, &cs_hero_equip::id)->guid;
}

/// A battle of the story's first chapter of a kind, which the veteran has won with all its stars.
cs_story_battle_index firstOfKind(E_g_story_battle_type type) {
    const g_story_battle* row = g_story_battle_k.findIf(
        [&](const g_story_battle& battle) { return battle.stage_id == 1 && battle.type == type; });
    return {row->stage_id, row->index};
}

void winStoryBattle(Day& t, cs_story_battle_index battle) {
    t.client.ask<Request::story_battle_start>({.index = battle, .battleArray = offensiveLineUp(t.player)});
    t.client.ask<Request::story_battle_result>({.type = cs_battle_result_type::off_win, .star = 3});
}

/// The veteran heads an alliance of bots, whose first boss opened two minutes ago; he fights it in a team of bots.
void fightTheAllianceBoss(Day& t) {
    presideOverAlliance(t.player);
    ServerAlliance& alliance = *allianceOf(t.player);
    cs_alliance_boss_open_time_state& time = bossOpenTimeOf(alliance);
    const uint32_t minuteOfDay = ((t.server.world().now() + t.server.world().timezone * 3600) / 60 + 1440 - 2) % 1440;
    time.time_hour1 = static_cast<uint8_t>(minuteOfDay / 60);
    time.time_minute1 = static_cast<uint8_t>(minuteOfDay % 60);
    countersToday(t.player).alliance_boss_times = 0;
    AllianceBosses& bosses = bossesOf(alliance);
    cs_alliance_boss_team& team =
        bosses.teams.emplace_back(cs_alliance_boss_team{.alliance_id = alliance.info.guid,
                                                        .team_id = ++bosses.lastTeamId,
                                                        .boss_type = 1,
                                                        .status = cs_alliance_boss_team_status::battle});
    team.members.push_back({.player_id = t.player.id(), .player = t.player.state.player_info});
    for (const AllianceMembership& member : alliance.members) {
        if (member.playerId != t.player.id() && team.members.size() < 3)
            team.members.push_back({.player_id = member.playerId, .is_ready = 1});
    }
    t.client.ask<Request::alliance_boss_battle_start>(t.lineUp());
    t.client.ask<Request::alliance_boss_battle_result>({.type = cs_battle_result_type::off_win, .star = 3});
}

/// A wish of the veteran's for a hero piece, in an alliance that he heads.
void wishInTheAlliance(Day& t) {
    presideOverAlliance(t.player);
    const g_item& piece =
        *g_item_k.findIf([](const g_item& row) { return row.type == idOf(E_g_item_type::hero_piece); });
    t.client.ask<Request::alliance_wishing>({piece.id});
}

const auto nothing = [](Day&) {};

/// A row of the mall that sells coins for diamonds, which the sample's mall has none of.
constexpr uint8_t kCoins = 250;
void sellCoins(Day& t) {
    g_mall row = *g_mall_k.findIf([](const g_mall& one) { return one.mall_type == idOf(E_g_mall_type::diamond); });
    row.id = kCoins;
    row.reward_type = idOf(E_g_reward_type::resource);
    row.template_id = idOf(E_g_res_type::money);
    row.num = 1000;
    row.need_res_type = idOf(E_g_res_type::diamond);
    row.need_res_value = 10;
    row.need_player_level = 0;
    row.need_vip_level = 0;
    row.max_times_daily = 0;
    g_mall_k.put(row);
    t.player.state.diamond = 100'000;
}

const RoutineGoal kGoals[] = {
    {Type::buy_hero_equip_level_time, "a piece of gear raised two levels at once", wearAPiece,
     [](Day& t) { t.client.ask<Request::hero_equip_levelup>({wornPiece(t), 2}); }, 2},
    {Type::buy_card_set_time, "a draw of ten from the Royal Pool", [](Day& t) { t.player.state.diamond = 100'000; },
     [](Day& t) { t.client.ask<Request::draw_card>({.type = idOf(E_g_card_set::diamond_real), .is_more = true}); }, 10},
    {Type::battle_story_battle_normal, "a normal battle of the story won", nothing,
     [](Day& t) { winStoryBattle(t, firstOfKind(E_g_story_battle_type::normal)); }},
    {Type::battle_story_battle_elite, "an elite battle of the story won", nothing,
     [](Day& t) { winStoryBattle(t, firstOfKind(E_g_story_battle_type::elite)); }},
    {Type::battle_story_battle_any, "two sweeps of a battle of the story", nothing,
     [](Day& t) { t.client.ask<Request::story_battle_sweepMulti>({firstOfKind(E_g_story_battle_type::normal), 2}); },
     2},
    {Type::buy_energy_pve_time, "energy for battles bought twice at once",
     [](Day& t) { t.player.state.diamond = 100'000; },
     [](Day& t) { t.client.ask<Request::buy_energy>({idOf(E_g_energy_type::pve), 2}); }, 2},
    {Type::buy_money_time, "coins bought twice at once in the mall", sellCoins,
     [](Day& t) { t.client.ask<Request::buy_mall_goods>({.id = kCoins, .num = 2}); }, 2},
    {Type::battle_arena_any, "a battle in the arena", nothing, [](Day& t) { fightInTheArena(t.client, t.player); }},
    {Type::battle_trial_money, "a sweep of the trial of gold", nothing,
     [](Day& t) { sweepTrial(t.client, t.player, E_g_trial_type::money, 1); }},
    {Type::battle_rob, "a rob of the computer's first rival",
     [](Day& t) {
         t.player.state.pvp_energy.audit_ts = static_cast<uint32_t>(t.player.now());
         t.player.state.pvp_energy.audit_val = 100;
     },
     [](Day& t) {
         const g_hero_magic_weapon_piece& piece = *g_hero_magic_weapon_piece_k.begin();
         t.client.ask<Request::rob_battle>(
             {.npc_hero_num = 1, .npc_hero_index = 1, .piece = {piece.weapon_id, piece.index}});
     }},
    {Type::hero_equip_inlay, "two gems inlaid in a piece of gear", wearAPiece,
     [](Day& t) { t.client.ask<Request::hero_equip_inlay>({wornPiece(t), kGem, 2}); }, 2},
    {Type::hero_equip_cultivate, "a piece of gear cultivated once", wearAPiece,
     [](Day& t) {
         t.client.ask<Request::hero_equip_cultivate>(
             {wornPiece(t), idOf(E_g_hero_equip_cultivate_times::one), 1, true});
     }},
    {Type::hero_recruit, "a purchase in the recruit shop",
     [](Day& t) {
         t.player.state.money = 10'000'000;
         t.player.state.diamond = 100'000;
     },
     [](Day& t) {
         t.client.ask<Request::recruit_shop_goods_buy>({t.player.state.recruit_shop_goods.items.at(0).guid});
     }},
    {Type::alliance_donate, "a donation of coins to his alliance", [](Day& t) { t.player.state.money = 10'000'000; },
     [](Day& t) {
         presideOverAlliance(t.player);
         t.client.ask<Request::alliance_donate>({1});
     }},
    {Type::alliance_wishing, "a wish in his alliance", nothing, wishInTheAlliance},
    {Type::alliance_battle_copy_win, "a battle won against the alliance's boss", nothing, fightTheAllianceBoss},
    {Type::wordBoss_time, "a hit on the world boss", nothing,
     [](Day& t) { hitTheWorldBoss(t.server, t.client, t.player); }},
    {Type::fenxiang, "a share of the game", nothing, [](Day& t) { t.client.ask(Request::get_youxifenxiang); }},
    {Type::rts_pvp_times, "a duel fought to its end", nothing,
     [](Day& t) { fightADuel(t.server, t.client, t.player); }},
};

const cs_routine* taskOf(const Player& player, Type type) {
    const auto& records = player.state.routines;
    const auto found = std::ranges::find(records, idOf(type), &cs_routine::routine_type);
    return found == records.end() ? nullptr : &*found;
}

uint32_t countOf(const Player& player, Type type) {
    const cs_routine* record = taskOf(player, type);
    return record ? record->count : 0;
}

class RoutineGoals : public testing::TestWithParam<RoutineGoal> {};

/// The day's task of the type asks for what one act does, so that the act alone makes it claimable.
TEST_P(RoutineGoals, TheActCountsItsTaskByWhatItsTextCountsAndTheClaimPasses) {
    const RoutineGoal& goal = GetParam();
    Day t;
    g_routine_k.put(
        {.type = idOf(goal.type), .order = 9, .count = goal.by, .reward_id = 220103, .reward_integral = 10});
    t.player.state.routines.clear();
    goal.ready(t);
    t.client.logIn();
    EXPECT_EQ(t.client.ask(Request::get_routine_rwd, codec::encode(cs_uint8{idOf(goal.type)})),
              cs_error::COMMON_TIPS_invalid_request)
        << "claimed before the act";

    goal.perform(t);
    EXPECT_EQ(countOf(t.player, goal.type), goal.by) << goal.act;
    EXPECT_FALSE(t.client.heard<cs_s_push_type::routine_update>().empty()) << "the player is told";
    EXPECT_EQ(t.client.ask(Request::get_routine_rwd, codec::encode(cs_uint8{idOf(goal.type)})), cs_error::ok);
    const cs_routine* record = taskOf(t.player, goal.type);
    EXPECT_TRUE(record && record->is_get);
}

INSTANTIATE_TEST_SUITE_P(Types, RoutineGoals, testing::ValuesIn(kGoals),
                         [](const auto& info) { return enumName(info.param.type); });

TEST(RoutineGoalsTable, HoldsEveryTypeOfTask) {
    for (const auto& member : enumInfo(Type{}).members()) {
        const bool held =
            std::ranges::any_of(kGoals, [&](const RoutineGoal& goal) { return idOf(goal.type) == member.value; });
        EXPECT_TRUE(held) << member.name;
    }
}

/// "Win normal battles" counts the battles won in the field; a sweep is no win, though it counts among any battles.
TEST(RoutineGoalsOfTheStory, ASweepIsNoWinOfANormalOrEliteBattle) {
    Day t;
    t.player.state.routines.clear();
    t.client.logIn();
    for (const auto type : {E_g_story_battle_type::normal, E_g_story_battle_type::elite})
        t.client.ask<Request::story_battle_sweepMulti>({firstOfKind(type), 2});
    EXPECT_EQ(countOf(t.player, Type::battle_story_battle_normal), 0u);
    EXPECT_EQ(countOf(t.player, Type::battle_story_battle_elite), 0u);
    EXPECT_EQ(countOf(t.player, Type::battle_story_battle_any), 4u);
}

/// Every share counts, though only the day's first brings its diamonds; the sample's task of one share is claimed.
TEST(RoutineGoalsOfSharing, ANewPlayersShareMakesTheTaskClaimable) {
    TestServer server;
    const Player& player = server.playerWithRole("newcomer");
    BareClient client(server, "newcomer");
    client.logIn();
    for (int share = 0; share < 3; ++share) client.ask(Request::get_youxifenxiang);
    EXPECT_EQ(countOf(player, Type::fenxiang), 3u);
    EXPECT_EQ(client.ask(Request::get_routine_rwd, codec::encode(cs_uint8{idOf(Type::fenxiang)})), cs_error::ok);
}

/// With every task of the sample's routine claimed, the last box opens.
TEST(RoutineGoalsOfTheBoxes, EveryTaskClaimedOpensTheLastBox) {
    Day t;
    t.player.state.routines.clear();
    t.client.logIn();
    for (const g_routine& row : g_routine_k) {
        countRoutine(t.player, Type{row.type}, row.count);
        ASSERT_EQ(t.client.ask(Request::get_routine_rwd, codec::encode(cs_uint8{row.type})), cs_error::ok)
            << enumName(Type{row.type});
    }
    uint8_t last = 0;
    for (const g_routine_box& box : g_routine_box_k) last = std::max(last, box.id);
    EXPECT_EQ(t.client.ask(Request::get_routine_box_rwd, codec::encode(cs_uint8{last})), cs_error::ok);
}

}  // namespace
}  // namespace legions::localserver
