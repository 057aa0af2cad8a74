/*
 * Checks against a running test server that a request belonging to a closed function is refused
 * with function_not_open and leaves the player as he was, and that it no longer gets that answer
 * once he reaches the opening. A table pairs functions with the requests they gate. One test walks
 * that table, placing the player just below each opening and then at it; a second goes the other
 * way, from the gates the features register back to the table, so that a new gate without a case
 * fails. The last test pins down a mall purchase that must succeed at level 1. The player's state
 * is carried from one request to the next within a test, so nothing may assume it is fresh.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "localserver/feature.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// What the windows of one function send, and the function that opens them. A request whose handler tells the
/// function by what it asks carries that ask; any other is stopped before its parameter is read.
struct Case {
    // Words for the failure trace only; nothing is looked up by them.
    const char* name;
    // The key to the row of openings, and one half of the pair that the coverage test looks for.
    E_g_function function;
    // Sent in this order. A request may stand in several cases when several functions gate it, as
    // rob_battle_sweep and hero_equip_cultivate do.
    std::vector<Request> requests;
    // The encoded body, sent with each request of the case. Left empty it decides nothing, which
    // is enough where the gate goes by the request alone.
    Bytes param = {};
    /// A level at which the function opens, for one that the tables open from the start.
    std::optional<uint8_t> opening = {};
};

/// A level that opens every function that a level opens.
constexpr uint8_t kTopLevel = 100;

// The count is what tells the two sweep functions apart: the cases below send 1 for rob_sweep and
// 5 for rob_sweep_multi, with the same rival in both.
cs_rob_sweep sweepOfARival(uint8_t count) {
    return {.target = {.npc_hero_num = 1, .npc_hero_index = 1}, .count = count};
}

// The enumerator goes out as the plain count of the request, so ten and fifty each reach their own
// function although the request type is the same.
cs_hero_equip_cultivate cultivating(E_g_hero_equip_cultivate_times times) {
    return {.count = idOf(times), .type = 1};
}

// Each gated pair of request and function needs its entry here, or the coverage test fails. Where
// a request has a general gate and a narrower one, it is listed under both: rob_battle_sweep
// stands under rob with no parameter, and under each sweep function with a count that selects it.
// The two sweep cases also bring an opening of 30, so they are tried at levels 29 and 30.
const Case kCases[] = {
    {"alliance",
     E_g_function::alliance,
     {Request::alliance_list,
      Request::alliance_create,
      Request::alliance_join,
      Request::alliance_join_all,
      Request::alliance_accept,
      Request::alliance_decline,
      Request::alliance_request_all,
      Request::alliance_invite_info,
      Request::alliance_invite_accept,
      Request::alliance_invite_decline,
      Request::alliance_invite_delete,
      Request::alliance_leave,
      Request::alliance_transfer,
      Request::alliance_upgrade,
      Request::alliance_downgrade,
      Request::alliance_kick,
      Request::alliance_can_join,
      Request::alliance_chg_desc,
      Request::alliance_chg_flag_icon,
      Request::alliance_replace_leader,
      Request::alliacne_chg_name,
      Request::alliance_building_upgrade,
      Request::alliance_donate,
      Request::alliance_sign,
      Request::alliance_active_get_rewarad,
      Request::alliance_active_box,
      Request::alliance_get_salary_rwd,
      Request::alliance_red_packet_send,
      Request::alliance_red_packet_get,
      Request::alliance_shop_buy,
      Request::alliance_shop_refresh,
      Request::alliance_task_receive,
      Request::alliance_task_finish,
      Request::alliance_task_giveUp,
      Request::alliance_task_get_box,
      Request::alliance_wishing,
      Request::alliance_wishing_donate,
      Request::alliance_wishing_cancel,
      Request::alliance_boss_auction_goods,
      Request::alliance_boss_auction_buy,
      Request::alliance_boss_team_list,
      Request::alliance_boss_team_create,
      Request::alliance_boss_team_escape,
      Request::alliance_boss_team_kick,
      Request::alliance_boss_team_convene,
      Request::alliance_boss_team_start,
      Request::alliance_boss_team_ready,
      Request::request_update_boss_open_time,
      Request::alliance_boss_battle_start,
      Request::alliance_boss_battle_result,
      Request::request_buy_alliance_maze_times,
      Request::request_get_maze_look_index_player,
      Request::request_get_maze_normal_point_player,
      Request::request_get_maze_start_battle,
      Request::request_get_maze_start_battle_result,
      Request::request_maze_battle_retreat,
      Request::request_get_maze_boss_rewards,
      Request::request_get_maze_tongguan_rewards}},
    {"the hegemony",
     E_g_function::hegemony,
     {Request::hegemony_enter,
      Request::hegemony_exit,
      Request::hegemony_join,
      Request::hegemony_rejoin_faction,
      Request::hegemony_wage,
      Request::hegemony_city_enter,
      Request::hegemony_city_exit,
      Request::hegemony_city_pin,
      Request::hegemony_city_garrison,
      Request::hegemony_city_occupy,
      Request::hegemony_team_retreat,
      Request::hegemony_city_attack_normal_prepare,
      Request::hegemony_city_attack_normal_start,
      Request::hegemony_city_attack_normal_exit,
      Request::hegemony_city_attack_normal_result,
      Request::hegemony_city_attack_quick,
      Request::hegemony_team_update_ba,
      Request::hegemony_team_cure,
      Request::hegemony_team_cure_finish,
      Request::hegemony_capture_ransom,
      Request::hegemony_capture_ransom_ghost,
      Request::hegemony_capture_punish,
      Request::hegemony_player_rank,
      Request::hegemony_faction_rank}},
    {"the decisive war and its shop",
     E_g_function::jueZhan,
     {Request::jueZhan_info, Request::jueZhan_join, Request::jueZhan_battlefield_info, Request::jueZhan_provoke,
      Request::jueZhan_cancel_provoke, Request::jueZhan_participate, Request::jueZhan_retreat,
      Request::jueZhan_battle_reward_show, Request::jueZhan_battle_reward_get, Request::jueZhan_battlefield_ranks,
      Request::jueZhan_battle_start, Request::jueZhan_shop_refresh, Request::jueZhan_buy_item}},
    {"the arena",
     E_g_function::arena,
     {Request::arena_rivals_refresh, Request::arena_query_rival, Request::arena_battle_start,
      Request::arena_query_revenge_rival, Request::arena_revenge, Request::arena_battle_result}},
    {"treasure raids",
     E_g_function::rob,
     {Request::rob_requestPlayersList, Request::rob_battle, Request::rob_battle_sweep, Request::rob_anti}},
    {"a single raid's sweep",
     E_g_function::rob_sweep,
     {Request::rob_battle_sweep},
     codec::encode(sweepOfARival(1)),
     30},
    {"several raids' sweep",
     E_g_function::rob_sweep_multi,
     {Request::rob_battle_sweep},
     codec::encode(sweepOfARival(5)),
     30},
    {"the tower",
     E_g_function::climb,
     {Request::climb_battle_start, Request::climb_battle_result, Request::climb_battle_sweep,
      Request::climb_buy_sweep_times, Request::climb_get_event_rwd, Request::buy_climb_recommend_equip}},
    {"the tower's shop", E_g_function::store_equip, {Request::climb_shop_buy_item}},
    {"the expedition",
     E_g_function::expedition,
     {Request::expedition_battle_start, Request::expedition_battle_result, Request::expedition_get_rwd,
      Request::expedition_reset}},
    {"the world boss",
     E_g_function::worldBoss,
     {Request::worldBoss_state, Request::worldBoss_battle_start, Request::worldBoss_battle_result,
      Request::worldBoss_battle_sweep, Request::worldBoss_remove_times_dur, Request::worldBoss_rank_list}},
    {"the duels of the ladder",
     E_g_function::pvp,
     {Request::rtsPVP_hero_pool_up_hero, Request::rtsPVP_hero_pool_change_hero, Request::rtsPVP_hero_pool_ghost_up,
      Request::pvp_match, Request::pvp_match_cancel, Request::pvp_daily_rewards, Request::rtspvp_get_win_box,
      Request::pvp_rank, Request::pvp_global_rank, Request::rtspvp_player_global_rank, Request::pvp_bp_select,
      Request::pvp_bp_unselect, Request::pvp_bp_exchange, Request::pvp_bp_ban, Request::pvp_bp_skip,
      Request::pvp_chat}},
    {"the tournaments",
     E_g_function::champion,
     {Request::competition_get_list, Request::competition_get_brief, Request::competition_create,
      Request::competition_register, Request::competition_cancel_register, Request::competition_get_supply,
      Request::competition_get_achievement, Request::competition_match, Request::competition_battle_start,
      Request::competition_battle_result, Request::competition_get_surprise_box, Request::competition_retreat}},
    {"the weekly bracket",
     E_g_function::overlord,
     {Request::rich_man_pk_get_clash_list, Request::rich_man_pk_bet, Request::rich_man_pk_get_ba}},
    {"exploration",
     E_g_function::hangup,
     {Request::request_buy_explore_time, Request::request_start_explore, Request::request_explore_return,
      Request::request_explore_get_reward, Request::request_explore_fill_reward,
      Request::request_explore_fill_all_reward}},
    {"the auction",
     E_g_function::auction,
     {Request::auction_type_of_list, Request::auction_sell_pay, Request::auction_recommend_price,
      Request::auction_sell_submit, Request::auction_sell_cancel, Request::auction_get_time_out_goods,
      Request::auction_get_diamond, Request::auction_sell_resubmit}},
    {"the recruits' shop",
     E_g_function::store_recruit,
     {Request::recruit_shop_goods_get, Request::recruit_shop_refresh, Request::recruit_shop_goods_buy}},
    {"a skill taken from another hero",
     E_g_function::hero_skill_passively_replace,
     {Request::hero_passively_skill_replace}},
    {"a skill raised", E_g_function::hero_skill_passively_levelup, {Request::hero_passively_skill_levelup}},
    {"the sky eye", E_g_function::hero_sky_eye, {Request::request_hero_open_eye, Request::request_force_hero_open_eye}},
    {"the skill tower",
     E_g_function::skill_tower,
     {Request::request_skill_tower_import, Request::request_skill_tower_levelup, Request::request_skill_tower_export}},
    {"the trials",
     E_g_function::trial,
     {Request::battle_start_trial, Request::battle_result_trial, Request::battle_sweep_trial}},
    {"the practice battles", E_g_function::study, {Request::battle_study_get_rewards}},
    {"a story sweep", E_g_function::story_battle_sweep, {Request::story_battle_sweep}},
    {"several story sweeps", E_g_function::story_battle_sweep_multiple, {Request::story_battle_sweepMulti}},
    {"hero training", E_g_function::hero_promote, {Request::hero_add_exp}},
    {"hero breakthrough", E_g_function::hero_break, {Request::hero_upgrade_stage}},
    {"destiny",
     E_g_function::hero_destiny,
     {Request::hero_comprehend, Request::hero_ghost_comprehend, Request::hero_destiny_lock}},
    {"gems", E_g_function::hero_equip_inlay, {Request::hero_equip_inlay, Request::hero_equip_ghost_inlay}},
    {"gear cultivation",
     E_g_function::hero_equip_cultivate,
     {Request::hero_equip_cultivate, Request::hero_equip_cultivate_save, Request::hero_equip_rebirth}},
    {"ten cultivations at once",
     E_g_function::hero_equip_cultivate_time_ten,
     {Request::hero_equip_cultivate},
     codec::encode(cultivating(E_g_hero_equip_cultivate_times::ten))},
    {"fifty cultivations at once",
     E_g_function::hero_equip_cultivate_time_fifty,
     {Request::hero_equip_cultivate},
     codec::encode(cultivating(E_g_hero_equip_cultivate_times::fifty))},
    {"mounts",
     E_g_function::mount,
     {Request::mount_ride, Request::mount_upgrade, Request::mount_hide, Request::riding_levelup}},
    {"the mall", E_g_function::mall, {Request::buy_mall_goods}, codec::encode(cs_mall_buy{.id = 1, .num = 1})},
    {"the mystic shop",
     E_g_function::store_mystic,
     {Request::refresh_mystic_shop_items, Request::buy_mystic_shop_items}},
};

/// A player of no other account than his own, who has what a request could take from him.
class FunctionGates : public testing::Test {
public:
    // The members are built before this body runs, so the role already exists and the client can
    // log in to it. The funds are there so that a handler reached by mistake has something to
    // change, which the comparison of states would then show.
    FunctionGates() {
        player.state.diamond = 100'000;
        player.state.diamond_real = 100'000;
        player.state.money = 1'000'000;
        client.logIn();
    }

    /// Just below the function's opening, or at it: by his level, or by his VIP where only a VIP level opens it.
    void standAt(const g_function_unlock& unlock, bool below) {
        // A reference, so the writes below land in the live state that the server reads on the
        // next request.
        cs_player_id& info = player.state.player_info;
        // The level decides whenever the row has one, even if it names a VIP level too. For an
        // opening of 30 the player stands at 29, then at 30.
        if (unlock.unlock_player_level != 0) {
            info.level = static_cast<uint8_t>(unlock.unlock_player_level - (below ? 1 : 0));
            // Without VIP, only the level can open the function.
            info.vip = 0;
        } else {
            // The level is put out of the question, so that the VIP alone makes the difference.
            info.level = kTopLevel;
            // Here unlock_vip is at least 1, because unlockOf turns away a row with neither
            // opening. An opening at VIP 1 gives 0 and then 1; an opening of 0 would wrap to 255
            // below it.
            info.vip = static_cast<uint8_t>(unlock.unlock_vip - (below ? 1 : 0));
        }
    }

    // The order of these three members matters: the player's role is made in the server, and the
    // client is given both the server and that account, so each must be built before the next.
    TestServer server;
    Player& player = server.playerWithRole("novice");
    BareClient client{server, "novice"};
};

// Finds the row that tells where the function opens, and makes sure there is a level below it to
// stand at.
const g_function_unlock& unlockOf(const Case& test) {
    // The row has to be put before the lookup below, which would otherwise find the tables' own
    // row or none.
    if (test.opening) g_function_unlock_k.put({.id = idOf(test.function), .unlock_player_level = *test.opening});
    const g_function_unlock* unlock = g_function_unlock_k.find(test.function);
    // Without a level or VIP to fall short of, the refusal could not be tried; such a case must
    // give an opening. Control has to leave through fail, since the pointer is dereferenced next.
    if (!unlock || (unlock->unlock_player_level == 0 && unlock->unlock_vip == 0))
        fail("{} opens from the start", enumName(test.function));
    // The caller is done with this reference before the next case may put a row of its own.
    return *unlock;
}

// Each request is tried twice in a row, first refused and then let through, so the only difference
// between the two answers is the player's level or VIP.
TEST_F(FunctionGates, RefuseEachRequestOfAFunctionBelowItsOpeningAndPassAtIt) {
    for (const Case& test : kCases) {
        const g_function_unlock& unlock = unlockOf(test);
        for (const Request request : test.requests) {
            // The expectations do not stop the loop, so every failure needs the case and the
            // request to be told from the others.
            SCOPED_TRACE(std::string(test.name) + ": " + enumName(request));
            standAt(unlock, true);
            // Taken after standAt, which itself changes the level and VIP; taken earlier, it would
            // differ even when the request did nothing. It is taken anew for each request, since
            // the one before may have passed and changed the player.
            const Bytes before = codec::encode(player.state);
            EXPECT_EQ(client.ask(request, test.param), cs_error::function_not_open);
            // Comparing the encoded state catches a change in whatever field the codec writes,
            // without naming the fields here.
            EXPECT_EQ(codec::encode(player.state), before);

            standAt(unlock, false);
            // Only the gate is judged. Many of these requests carry an empty body or come out of
            // turn, so another error is as good an answer as ok.
            EXPECT_NE(client.ask(request, test.param), cs_error::function_not_open);
        }
    }
}

// Guards the table itself: a gate added to a feature must get a case here before this passes.
TEST_F(FunctionGates, CoverEveryRequestThatAFunctionGates) {
    for (const auto& [request, function] : Features::all().functionGates) {
        // Function and request must match within one case. Listing hero_equip_cultivate under gear
        // cultivation does not cover it for ten cultivations at once.
        const bool covered = std::ranges::any_of(kCases, [&](const Case& test) {
            return test.function == function && std::ranges::count(test.requests, request) > 0;
        });
        // An expectation rather than an assertion, so that one run names all the missing pairs.
        EXPECT_TRUE(covered) << enumName(request) << " of " << enumName(function);
    }
}

// The mall's gate depends on what is bought: the table's case for goods 1 is refused below the
// opening, while these goods must be sold.
TEST_F(FunctionGates, SellThePoolsCoinsBeforeTheMall) {
    player.state.player_info.level = 1;
    // The goods' id comes from the global variables, so the test follows the tables when it
    // changes; it is narrowed to the width that the purchase carries.
    const auto pieceCoin = static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::piece_coin_mall_id));
    // Here ok itself is required, not merely another error than function_not_open, so the
    // fixture's funds must cover the price.
    EXPECT_EQ(client.ask(Request::buy_mall_goods, codec::encode(cs_mall_buy{.id = pieceCoin, .num = 1})), cs_error::ok);
}

}  // namespace
}  // namespace legions::localserver
