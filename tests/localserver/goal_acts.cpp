/*
 * Plays short scenes for tests: each writes what the act needs straight into the player's state,
 * then sends the requests so that the server's handlers do the act itself. The client and the
 * player passed in must therefore belong to the same account. Battles are played as a start
 * followed by a reported result, in that order. A failed ASSERT or FAIL only leaves the helper, so
 * the calling test goes on unless it checks for fatal failures.
 */
#include "localserver/goal_acts.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/math/random.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/modes/pvp_battle.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {

using Request = cs_request_type;

// The player must have an offensive line-up, as the found entry is dereferenced at once. The
// reference points into his state and lasts only as long as that entry stays in place.
const cs_ba& Day::lineUp() const {
    return *std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type);
}

// Sets the amounts rather than adding to them, so a scene starts from the same funds however much
// an earlier one spent. It overwrites the level as well.
void makeRich(Player& player) {
    player.state.player_info.level = 60;
    player.state.diamond = 100'000;
    player.state.diamond_real = 100'000;
    player.state.money = 10'000'000;
    player.state.recruit_coin = 1'000'000;
}

// The check has to carry the order id that the request answered with, so the two cannot be
// swapped.
void payForPackage(BareClient& client, uint8_t package) {
    const cs_pay_result order = client.ask<Request::pay_request>({.type = cs_pay_type::diamond, .id = package});
    client.ask<Request::pay_check>({.guid = order.order_id, .result = "paid"});
}

void sweepTrial(BareClient& client, Player& player, E_g_trial_type type, uint8_t difficulty) {
    makeRich(player);
    // Earlier passes of this type go first, so that the loop below leaves no index twice. Other
    // types stay.
    std::erase_if(player.state.trials, [&](const cs_trial& trial) { return trial.type == idOf(type); });
    // Marks every difficulty up to the wanted one as passed: for 3 it adds 1, 2 and 3, and then 3
    // is swept.
    for (uint8_t passed = 1; passed <= difficulty; ++passed)
        player.state.trials.push_back({.type = idOf(type), .index = passed});
    client.ask<Request::battle_sweep_trial>({.type = idOf(type), .index = difficulty});
}

void makeATreasure(BareClient& client, Player& player, E_g_hero_rarity rarity) {
    // A treasure without piece rows will not do, since the scene works by handing over the pieces.
    const g_hero_magic_weapon* treasure = g_hero_magic_weapon_k.findIf([&](const g_hero_magic_weapon& row) {
        return row.rarity == idOf(rarity) && !g_hero_magic_weapon_piece_k.rowsOf(row.id).empty();
    });
    ASSERT_NE(treasure, nullptr);
    // One of each piece, for the single treasure compounded below.
    for (const auto* piece : g_hero_magic_weapon_piece_k.rowsOf(treasure->id))
        player.state.items.push_back({piece->piece_item_id, 1});
    client.ask<Request::hero_magic_weapon_compound>({treasure->id, 1});
}

void hitTheWorldBoss(TestServer& server, BareClient& client, Player& player) {
    makeRich(player);
    // The move comes before the state is asked for, so that the answer shows the bosses as they
    // are at that moment.
    server.moveTo("world boss", "open 1");
    const cs_worldBoss_state state = client.ask<Request::worldBoss_state>();
    const auto boss = std::ranges::find_if(state.bosses, [](const cs_worldBoss& one) { return !one.is_lock; });
    ASSERT_NE(boss, state.bosses.end());
    client.ask<Request::worldBoss_battle_start>({.boss_id = boss->id, .battleArray = offensiveLineUp(player)});
    client.ask<Request::worldBoss_battle_result>({.type = cs_battle_result_type::off_win});
}

void trainASkill(BareClient& client, Player& player) {
    makeRich(player);
    // The skill needs a row for level 2, or there would be nothing to raise it to.
    const g_hero* row = g_hero_k.findIf([](const g_hero& hero) {
        return hero.type == idOf(E_g_hero_type::normal) && hero.passively_skill != 0 &&
               g_hero_skill_level_k.contains(hero.passively_skill, 2);
    });
    ASSERT_NE(row, nullptr);
    // Both heroes come from the same row and so share the passive skill. Their guids are kept as
    // plain numbers, which adding the second hero cannot disturb.
    const uint64_t taker = addHero(player, row->id).guid;
    const uint64_t giver = addHero(player, row->id).guid;
    client.ask<Request::hero_passively_skill_levelup>({taker, 1, giver, idOf(E_g_hero_skill_consume_type::money)});
}

void rollADestiny(BareClient& client, Player& player) {
    makeRich(player);
    const g_hero* row = g_hero_k.findIf([](const g_hero& hero) { return hero.type == idOf(E_g_hero_type::normal); });
    cs_hero& hero = addHero(player, row->id);
    // makeRich raises the player's level, not the hero's, so the hero gets his own.
    hero.level = 60;
    client.ask<Request::hero_comprehend>({hero.guid});
}

void buyInTheRecruitShop(BareClient& client, Player& player) {
    makeRich(player);
    // The refresh comes first, and the goods are then read from the player's live state.
    client.ask<Request::recruit_shop_refresh>();
    const auto& goods = player.state.recruit_shop_goods.items;
    ASSERT_FALSE(goods.empty());
    client.ask<Request::recruit_shop_goods_buy>({goods.front().guid});
}

void winAnExpeditionBattle(BareClient& client, Player& player, E_g_expedition_battle_type kind) {
    makeRich(player);
    const auto level = static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::expedition_hero_put_level));
    const g_hero* row = g_hero_k.findIf([](const g_hero& hero) { return hero.type == idOf(E_g_hero_type::normal); });
    cs_hero& hero = addHero(player, row->id);
    // Raises a hero who is below the level the expedition asks for, and leaves a higher one as he
    // is.
    hero.level = std::max(hero.level, level);
    // Puts the player before battle 1 of the wanted kind, whatever he had reached, with no heroes
    // left over from earlier battles.
    player.state.expedition.battle_index = {idOf(kind), 1};
    player.state.expedition.get_index = 0;
    player.state.expedition.heros.clear();
    const uint64_t guid = hero.guid;
    client.ask<Request::expedition_battle_start>(cs_ba{cs_ba_type::offensive, {guid}});
    client.ask<Request::expedition_battle_result>({.type = cs_battle_result_type::off_win});
}

void winStoryBattles(BareClient& client, Player& player, E_g_story_battle_type kind, uint8_t chapter, uint8_t toIndex) {
    makeRich(player);
    for (const g_story_battle* row : g_story_battle_k.rowsOf(chapter)) {
        // A toIndex of 0 means the whole chapter; 3 plays the battles of this kind with index 1 to
        // 3.
        if (row->type != kind || (toIndex != 0 && row->index > toIndex)) continue;
        // Refilled before each battle, so that a long chapter cannot run out of energy midway.
        player.state.pve_energy = {.audit_ts = player.now(), .audit_val = 1000, .max_val = 1000};
        // The errors are checked here because a refused battle would otherwise go unnoticed.
        EXPECT_EQ(client.ask(Request::story_battle_start,
                             codec::encode(cs_story_battle_start{.index = {row->stage_id, row->index},
                                                                 .battleArray = offensiveLineUp(player)})),
                  cs_error::ok);
        EXPECT_EQ(client.ask(Request::story_battle_result,
                             codec::encode(cs_battle_result{.type = cs_battle_result_type::off_win, .star = 3})),
                  cs_error::ok);
    }
}

void cultivateGear(BareClient& client, Player& player) {
    makeRich(player);
    const g_hero_equip* row = g_hero_equip_k.findIf([](const g_hero_equip& gear) {
        // The gear's rarity must have a ceiling that begins at level 0, so that newly added gear
        // falls under it.
        return g_hero_equip_cultivate_ceiling_k.findIf([&](const g_hero_equip_cultivate_ceiling& ceiling) {
            return ceiling.hero_equip_rarity == gear.rarity && ceiling.hero_equip_level_min == 0;
        }) != nullptr;
    });
    ASSERT_NE(row, nullptr);
    const uint64_t guid = addEquip(player, row->id).guid;
    player.state.items.push_back(
        {static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_cultivate_consume_item_id)), 100});
    client.ask<Request::hero_equip_cultivate>(
        {.guid = guid, .count = idOf(E_g_hero_equip_cultivate_times::one), .type = 1});
}

void betOnTheBracket(TestServer& server, BareClient& client, Player& player) {
    constexpr uint8_t kRound = 2;
    constexpr uint16_t kStake = 2380;
    makeRich(player);
    server.moveTo("bracket", "round 2 bets");
    // The stake must be in hand before the bet is placed.
    player.state.items.push_back({kStake, 5});
    for (const cs_rich_man_pk_clash& clash : client.ask<Request::rich_man_pk_get_clash_list>().clash_l) {
        if (clash.circle != kRound) continue;
        client.ask<Request::rich_man_pk_bet>({kRound, clash.rich_player_1.player_id.id});
        // One bet is enough; the failure below is reached only when no clash belongs to round 2.
        return;
    }
    FAIL() << "the round has no clash";
}

void fightInTheArena(BareClient& client, Player& player) {
    const cs_arena_rank_list rivals = client.ask<Request::arena_rivals_refresh>();
    // Looks for the rival one place better: a player ranked 10 meets number 9. The player must not
    // be first already, or the assertion below fails.
    const auto above = std::ranges::find(rivals.rank_list, player.state.arena_rank.rank - 1, &cs_arena_rank::rank);
    ASSERT_NE(above, rivals.rank_list.end());
    client.ask<Request::arena_battle_start>(
        {.rival = above->player_id.id, .rank = above->rank, .battleArray = offensiveLineUp(player)});
    // The defender wins, so the player who attacked loses this battle.
    client.ask<Request::arena_battle_result>({.type = cs_battle_result_type::def_win});
}

void fightADuel(TestServer& server, BareClient& client, Player& player) {
    BareClient rival(server, "veteran2");
    rival.logIn();
    client.ask<Request::pvp_match>();
    rival.ask<Request::pvp_match>();
    // A fixed seed makes the battle the same on every run.
    Random random(1);
    const std::vector<BattleEDHero> lineUp{{.id = g_hero_k.nth(0).id}, {.id = g_hero_k.nth(1).id}};
    // Starts the battle directly from a ready record, with the same two heroes on both sides, so
    // no picks need to be sent after the match.
    startPvpBattle(server.world(), player.id(), server.player("veteran2").id(),
                   makeBattleRecord(E_g_battle_type::pvp, "", makeArmy(lineUp), makeArmy(lineUp), random));
    // Both sides report the end before the result is looked for.
    client.push<cs_c_push_type::pvp_battle_finished>();
    rival.push<cs_c_push_type::pvp_battle_finished>();
    ASSERT_EQ(client.heard<cs_s_push_type::pvp_battle_result>().size(), 1u);
}

}  // namespace legions::localserver
