// Each kind of aim of the season's weeks is moved by the act that its text names, by the amount it names, from the
// requests that a client sends; and the claim passes on the server's own count.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "base/text/enum_names.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/modes/pvp_ban_pick.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/wars/siege_war.h"
#include "localserver/world/calendar.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Aim = E_g_amass_aim_type;
using Request = cs_request_type;
/// The server, the player and his client, as an act finds them.
struct Sides {
    TestServer& server;
    BareClient& client;
    Player& player;
};
using Act = std::function<void(Sides&)>;

using Need = std::array<uint32_t, 3>;
/// What an aim asks, which may be of the player's own heroes or of what the server offers him.
using NeedOf = std::function<Need(Sides&)>;

NeedOf any() {
    return [](Sides&) { return Need{}; };
}
NeedOf fixed(Need need) {
    return [need](Sides&) { return need; };
}

/// One kind of aim: the act that moves it, and how far.
struct AimCase {
    Aim type;
    const char* what;
    /// What an aim of the case asks of the act by its need values, and how many times.
    NeedOf need = any();
    uint32_t times = 1;
    /// What the act needs, before the login and after it.
    Act ready = [](Sides&) {};
    Act setUp = [](Sides&) {};
    Act act = {};
    /// How far the act moves the aim.
    uint32_t moved = 1;
    /// Or, for an act of chance, how far by what it did to the player and what he heard.
    std::function<uint32_t(Sides&, const cs_player_state& before)> counted = {};
    /// What an aim of the same kind asks that the act does not meet: it stays where it was.
    NeedOf unmet = {};
};

void PrintTo(const AimCase& test, std::ostream* out) {
    *out << enumName(test.type) << ": " << test.what;
}

void rich(Sides& t) {
    t.player.state.diamond = 100'000;
    t.player.state.diamond_real = 100'000;
    t.player.state.money = 10'000'000;
}

/// Ten draws from the royal pool, the first of them the guaranteed gold hero.
void drawTen(Sides& t) {
    t.player.state.draw_guarante_value = 10;
    t.client.ask<Request::draw_card>({.type = 2, .is_more = true});
}

/// The heroes that the player has gained of a rarity.
auto heroesGained(E_g_hero_rarity rarity) {
    return [rarity](Sides& t, const cs_player_state& before) {
        const cs_player_state& after = t.player.state;
        const auto of = [rarity](const cs_player_state& state) {
            return std::ranges::count_if(state.heros, [rarity](const cs_hero& hero) {
                return g_hero_k.at(hero.id).init_rarity == idOf(rarity);
            });
        };
        return static_cast<uint32_t>(of(after) - of(before));
    };
}

void hold(Player& player, uint32_t id, uint32_t count) {
    std::erase_if(player.state.items, [&](const cs_item& item) { return item.id == id; });
    player.state.items.push_back({static_cast<uint16_t>(id), count});
}

/// The expedition at its first battle of a difficulty, won.
Act winExpedition(E_g_expedition_battle_type kind) {
    return [kind](Sides& t) {
        cs_expedition& run = t.player.state.expedition;
        run.battle_index = {idOf(kind), 1};
        run.get_index = 0;
        run.heros.clear();
        t.client.ask<Request::expedition_battle_start>(offensiveLineUp(t.player));
        t.client.ask<Request::expedition_battle_result>({.type = cs_battle_result_type::off_win});
    };
}

/// A battle against the rank above the player's, to that end.
void fightTheRankAbove(BareClient& client, const Player& player, cs_battle_result_type end) {
    const cs_arena_rank_list rivals = client.ask<Request::arena_rivals_refresh>();
    const auto above = std::ranges::find(rivals.rank_list, player.state.arena_rank.rank - 1, &cs_arena_rank::rank);
    ASSERT_NE(above, rivals.rank_list.end());
    client.ask<Request::arena_battle_start>(
        {.rival = above->player_id.id, .rank = above->rank, .battleArray = offensiveLineUp(player)});
    client.ask<Request::arena_battle_result>({.type = end});
}

Act fightInTheArena(cs_battle_result_type end) {
    return [end](Sides& t) { fightTheRankAbove(t.client, t.player, end); };
}

/// Another player, who comes onto the ladder below him, attacks him and loses.
void holdOffAnAttack(Sides& t) {
    Player& rival = t.server.playerWithRole("rival");
    rival.state.player_info.level = t.player.state.player_info.level;
    BareClient client{t.server, "rival"};
    client.logIn();
    ASSERT_EQ(rival.state.arena_rank.rank, t.player.state.arena_rank.rank + 1);
    fightTheRankAbove(client, rival, cs_battle_result_type::def_win);
}

void sweepTheMoneyTrial(Sides& t) {
    t.player.state.player_info.level = 60;
    t.player.state.trials.push_back({.type = idOf(E_g_trial_type::money), .index = 1});
    t.client.ask<Request::battle_sweep_trial>({.type = idOf(E_g_trial_type::money), .index = 1});
}

void claimClimbEvent(Sides& t) {
    t.player.state.climb_events = {{.guid = 77, .event_id = g_climb_event_k.begin()->id}};
    t.client.ask<Request::climb_get_event_rwd>({77});
}

/// The first five heroes sent out on the first queue.
void sendOutExplorers(Sides& t) {
    const auto& heroes = t.player.state.heros;
    t.client.ask<Request::request_start_explore>({.queue_type = idOf(E_g_explore_queue_type::queue_01),
                                                  .type = idOf(E_g_explore_set_out_type::set_out_type_1),
                                                  .hero01_guid = heroes.at(0).guid,
                                                  .hero02_guid = heroes.at(1).guid,
                                                  .hero03_guid = heroes.at(2).guid,
                                                  .hero04_guid = heroes.at(3).guid,
                                                  .hero05_guid = heroes.at(4).guid});
}

/// A draw from the royal pool without its coins.
void drawOneInRealDiamonds(Sides& t) {
    t.player.state.diamondReal_draw_coin = 0;
    t.client.ask<Request::draw_card>({.type = 2, .is_more = false});
}

uint32_t diamondsSpent(Sides& t, const cs_player_state& before) {
    const cs_player_state& after = t.player.state;
    return before.diamond + before.diamond_real - after.diamond - after.diamond_real;
}

/// Logins on the next two days, twice on the first of them: each day counts once.
void logInOnTheNextDays(Sides& t) {
    constexpr double kDay = 86400;
    t.client.close();
    for (const int logins : {2, 1}) {
        t.server.world().advance(kDay);
        for (int login = 0; login < logins; ++login) {
            BareClient again{t.server};
            again.logIn();
            again.close();
        }
    }
}

/// The recruit shop's first goods bought, or what it does not sell.
NeedOf recruitGoods(bool sold) {
    return [sold](Sides& t) {
        const cs_recruit_shop_item& first = t.player.state.recruit_shop_goods.items.at(0);
        return Need{first.type, sold ? first.id : first.id + 1, 0};
    };
}

void buyFromTheRecruitShop(Sides& t) {
    t.client.ask<Request::recruit_shop_goods_buy>({t.player.state.recruit_shop_goods.items.at(0).guid});
}

constexpr uint16_t kTreasure = 3301;

void makeTreasures(Sides& t) {
    for (const auto* piece : g_hero_magic_weapon_piece_k.rowsOf(kTreasure)) hold(t.player, piece->piece_item_id, 2);
    t.client.ask<Request::hero_magic_weapon_compound>({kTreasure, 2});
}

/// A hero of the rarity made of his pieces.
Act makeHero(E_g_hero_rarity rarity) {
    return [rarity](Sides& t) {
        const g_hero& hero = *g_hero_k.findIf([rarity](const g_hero& row) {
            return row.type == E_g_hero_type::normal && row.init_rarity == idOf(rarity) &&
                   g_hero_aptitude_k.at(row.aptitude_id).hero_piece_cnt > 0;
        });
        hold(t.player, hero.id, g_hero_aptitude_k.at(hero.aptitude_id).hero_piece_cnt);
        t.client.ask<Request::hero_compound>({hero.id});
    };
}

/// The summons of a legendary hero, the second of its choice.
constexpr uint16_t kSummons = 212;
constexpr uint32_t kSummoned = 15002;

void openTheSummons(Sides& t) {
    hold(t.player, kSummons, 1);
    t.client.ask<Request::itembox_open>({.itemid = kSummons, .index = 2, .count = 1});
}

void fullEnergy(cs_time_value& energy, const Player& player) {
    energy = {.audit_ts = static_cast<uint32_t>(player.now()), .audit_val = 100};
}

/// The first world boss open.
void bossOpen(Sides& t) {
    t.server.moveTo("world boss", "open 1");
    t.player.state.worldBoss_times.timer = {static_cast<uint32_t>(t.player.now()), 0};
}

/// Strong enough for a sweep to fell the first boss: the login has reckoned his power by then.
void strongEnoughToFellTheBoss(Sides& t) {
    t.player.state.player_info.power = 10 * g_world_boss_k.at(1).max_score;
}

void sweepTheBoss(Sides& t) {
    t.client.ask<Request::worldBoss_battle_sweep>({1});
}

uint32_t scoreOfTheHit(Sides& t, const cs_player_state&) {
    return t.player.state.worldBoss_reports.reports.back().score;
}

void warOn(Sides& t) {
    t.server.moveTo("decisive war", "fight");
}

/// A part on the first field, fought to its end.
void fightAPart(Sides& t) {
    t.client.ask<Request::jueZhan_info>({1});
    t.client.ask<Request::jueZhan_join>({1, 1});
    t.client.ask<Request::jueZhan_participate>({1, false});
    t.client.ask<Request::jueZhan_battle_start>({.battleArray = offensiveLineUp(t.player)});
    t.server.world().advance(t.player.state.jueZhan_info.battle_timer.dur + 1.0);
}

/// The part's wins, all of them in a row: a loss ends it.
uint32_t winsOfThePart(Sides& t, const cs_player_state&) {
    const cs_jueZhan_rwds part = t.client.ask<Request::jueZhan_battle_reward_show>();
    return static_cast<uint32_t>(
        std::ranges::count(part.rwds, cs_jueZhan_battle_type::win, &cs_jueZhan_reward::result));
}

/// The player's rival of the duels, who queues after him.
constexpr const char* kDuellist = "veteran2";

/// A duel whose rival hangs up during its ban and pick.
void winByTheRivalLeaving(Sides& t) {
    BareClient rival{t.server, kDuellist};
    rival.logIn();
    t.client.ask<Request::pvp_match>();
    rival.ask<Request::pvp_match>();
    rival.close();
    ASSERT_EQ(t.client.heard<cs_s_push_type::pvp_give_up>().size(), 1u);
}

/// A duel fought to its end, the rival's side empty, the player's one pick his own hero or a public one.
Act winADuelWith(bool publicHero) {
    return [publicHero](Sides& t) {
        constexpr uint16_t kTurnSeconds = 5;
        constexpr int kTurns = 6;
        BareClient rival{t.server, kDuellist};
        rival.logIn();
        setPvpTurnSeconds(t.server.world(), kTurnSeconds, 1);
        shapePvpBattles(t.server.world(), [](cs_battle_field_info& record) { record.def_player.legions.clear(); });
        t.client.ask<Request::pvp_match>();
        rival.ask<Request::pvp_match>();
        t.client.push<cs_c_push_type::pvp_bp_ready>();
        rival.push<cs_c_push_type::pvp_bp_ready>();
        const cs_ba_hero pick =
            publicHero ? cs_ba_hero{.index = {0}, .hero_type = 1, .hero = g_pvp_publicHeros_k.nth(0).hero_id}
                       : cs_ba_hero{.index = {0}, .hero = t.player.state.heros.at(0).guid};
        t.client.ask<Request::pvp_bp_select>({.heros = {pick}});
        t.server.world().advance(kTurnSeconds * kTurns);
        t.client.push<cs_c_push_type::pvp_battle_finished>();
        rival.push<cs_c_push_type::pvp_battle_finished>();
    };
}

/// The stake of the bracket's bets.
constexpr uint16_t kStake = 2380;

void betsOpen(Sides& t) {
    t.server.moveTo("bracket", "round 2 bets");
    hold(t.player, kStake, 2);
}

/// A bet on the first match of the second round, on the side that wins it, paid at the round's close.
void betOnTheWinner(Sides& t) {
    constexpr uint8_t kRound = 2;
    const cs_rich_man_pk_clash_l clashes = t.client.ask<Request::rich_man_pk_get_clash_list>();
    const auto match = *std::ranges::find(clashes.clash_l, kRound, &cs_rich_man_pk_clash::circle);
    t.client.ask<Request::rich_man_pk_bet>({.circle = kRound, .bet_player_id = match.rich_player_1.player_id.id});
    t.server.moveTo("bracket", "round 2 close");
}

uint32_t betsPaid(Sides& t, const cs_player_state&) {
    return static_cast<uint32_t>(
        std::ranges::count(t.player.state.mails.mails, std::string("sysMail_title_rich_bet_win"), &cs_mail::title));
}

void presiding(Sides& t) {
    presideOverAlliance(t.player);
}

void donate(Sides& t) {
    countersToday(t.player).alliance_donate_times = 0;
    t.client.ask<Request::alliance_donate>({1});
}

/// His alliance's auction holds the first boss's loot.
void lootUp(Sides& t) {
    presideOverAlliance(t.player);
    auctionBossLoot(t.server.world(), *allianceOf(t.player), g_alliance_boss_type_k.at(1));
}

cs_alliance_boss_auction_goods firstLot(Sides& t) {
    return t.client
        .ask<Request::alliance_boss_auction_goods>({.type = cs_alliance_boss_auction_type::alliance, .page = 1})
        .list.at(0);
}

/// The goods of the first lot, or others.
NeedOf goodsOfTheFirstLot(bool held) {
    return [held](Sides& t) {
        const cs_alliance_boss_auction_goods lot = firstLot(t);
        return Need{lot.reward_type, held ? lot.reward_id : lot.reward_id + 1, 0};
    };
}

void buyTheFirstLot(Sides& t) {
    t.client.ask<Request::alliance_boss_auction_buy>({.id = firstLot(t).id,
                                                      .type = cs_alliance_boss_auction_type::alliance,
                                                      .buy_type = cs_alliance_boss_auction_buy_type::fix});
}

/// A battle lost on a pathway of the maze within reach.
void fightInTheMaze(Sides& t) {
    const ServerMaze& maze = mazeOf(t.server.world(), *allianceOf(t.player));
    const g_alliance_maze_map* cell = g_alliance_maze_map_k.findIf([&](const g_alliance_maze_map& row) {
        return row.id == maze.mapId && row.point_type == idOf(E_g_alliance_maze_pint_type::pathways) &&
               mazePointOf(maze, row.index) == row.index && mazePointReachable(maze, row.index) &&
               !mazePointCleared(maze, row.index);
    });
    ASSERT_NE(cell, nullptr);
    t.client.ask<Request::request_get_maze_start_battle>(
        {.index = cell->index, .nd = 1, .ba = offensiveLineUp(t.player)});
    t.client.ask<Request::request_get_maze_start_battle_result>({.type = cs_battle_result_type::def_win});
}

/// A member of the first side in the open season of the hegemony war, the bots standing still.
void hegemonyOpen(Sides& t) {
    t.server.moveTo(kHegemonySchedule, "open");
    warOf(t.server.world()).botsAct = false;
    const uint8_t season = warOf(t.server.world()).season;
    t.player.state.hegemony_info = {
        .season_id = season, .faction_id = 1, .cereal = 100000, .current_season_id = season};
}

/// The first team's legion of the line-up's heroes.
void buildALegion(Sides& t) {
    t.client.ask<Request::hegemony_team_update_ba>({1, offensiveLineUp(t.player)});
}

/// The first rival of the computer robbed of a common treasure's first piece, until it is won.
void robTheComputer(Sides& t) {
    const g_hero_magic_weapon_piece& wanted = *g_hero_magic_weapon_piece_k.findIf(
        [](const g_hero_magic_weapon_piece& piece) { return g_item_k.at(piece.piece_item_id).rarity <= 3; });
    std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id / 10 == wanted.weapon_id; });
    hold(t.player, g_hero_magic_weapon_piece_k.at(wanted.weapon_id, 2).piece_item_id, 1);
    fullEnergy(t.player.state.pvp_energy, t.player);
    t.client.ask<Request::rob_battle_sweep>(
        {.target = {.npc_hero_num = 1, .npc_hero_index = 1, .piece = {wanted.weapon_id, 1}}, .count = 10});
}

/// The president of an alliance of bots, his bid for the first city taken, on the war's day.
void siegeBidding(Sides& t) {
    World& world = t.server.world();
    world.advanceTo(Calendar::of(world).nextStart(world, "alliance war", "prepare") - 120);
    presideOverAlliance(t.player);
    allianceOf(t.player)->info.funds = 2000;
}

/// He bids, gathers in the city, having won so many fights there already, and fights its war to the end.
Act fightASiege(uint8_t wonAlready = 0) {
    return [wonAlready](Sides& t) {
        constexpr uint8_t kFrostgate = 2;
        constexpr double kCircle = 120;
        constexpr int kMostCircles = 30;
        t.client.ask<Request::alliance_battle_bid>({kFrostgate, 900});
        t.server.moveTo("alliance war", "prepare");
        t.client.ask<Request::alliance_battle_mb_join>({kFrostgate});
        for (cs_alliance_battle_team_mb& member : siegeWarOf(t.server.world()).joined[kFrostgate])
            if (member.player_id.id == t.player.id()) member.win_times = wonAlready;
        t.server.moveTo("alliance war", "fight");
        for (int circle = 0; circle < kMostCircles; ++circle) t.server.world().advance(kCircle);
    };
}

/// His wins in the war, as the field last told them.
uint32_t siegeWins(Sides& t) {
    uint32_t wins = 0;
    for (const cs_alliance_battle_bf_info& field : t.client.heard<cs_s_push_type::alliance_battle_bf_update>()) {
        for (const auto* side : {&field.off_members, &field.def_members})
            for (const cs_alliance_battle_team_mb& member : *side)
                if (member.player_id.id == t.player.id()) wins = std::max<uint32_t>(wins, member.win_times);
    }
    return wins;
}

/// The first battle of the second chapter, won with the offensive line-up.
constexpr cs_story_battle_index kStoryBattle{.stage_id = 2, .index = 1};

void winStoryBattle(Sides& t) {
    t.client.ask<Request::story_battle_start>({.index = kStoryBattle, .battleArray = offensiveLineUp(t.player)});
    t.client.ask<Request::story_battle_result>({.type = cs_battle_result_type::off_win, .star = 3});
}

/// A hero of the offensive line-up, as the table has him.
const g_hero& heroInTheLineUp(const Player& player) {
    const cs_ba lineUp = offensiveLineUp(player);
    const uint64_t guid = *std::ranges::find_if(lineUp.heros, std::identity());
    return g_hero_k.at(std::ranges::find(player.state.heros, guid, &cs_hero::guid)->id);
}

/// A story aim of the case's battle that asks this of the line-up.
NeedOf storyNeed(uint32_t condition) {
    return fixed({kStoryBattle.stage_id, kStoryBattle.index, condition});
}
/// The same, asking this of a hero of the line-up, or what no hero of it has.
NeedOf storyNeed(std::function<uint32_t(const g_hero&)> of, bool met) {
    return [of, met](Sides& t) {
        const Player& player = t.player;
        const uint32_t value = of(heroInTheLineUp(player));
        if (met) return Need{kStoryBattle.stage_id, kStoryBattle.index, value};
        const cs_ba lineUp = offensiveLineUp(player);
        uint32_t other = 1;
        for (const uint64_t guid : lineUp.heros) {
            if (guid == 0) continue;
            const uint32_t held = of(g_hero_k.at(std::ranges::find(player.state.heros, guid, &cs_hero::guid)->id));
            if (held >= other) other = held + 1;
        }
        return Need{kStoryBattle.stage_id, kStoryBattle.index, other};
    };
}

AimCase storyWinWith(Aim type, const char* what, std::function<uint32_t(const g_hero&)> of) {
    return {
        .type = type, .what = what, .need = storyNeed(of, true), .act = winStoryBattle, .unmet = storyNeed(of, false)};
}

/// An aim that a part of the decisive war moves by the wins it counts.
AimCase partOfTheWar(Aim type, const char* what, uint32_t times = 1) {
    return {.type = type, .what = what, .times = times, .ready = warOn, .act = fightAPart, .counted = winsOfThePart};
}

const AimCase kCases[] = {
    {.type = Aim::world_boss_battle_times, .what = "a sweep of the world boss", .ready = bossOpen, .act = sweepTheBoss},
    {.type = Aim::worldBoss_kill,
     .what = "a sweep that fells the world boss",
     .ready = bossOpen,
     .setUp = strongEnoughToFellTheBoss,
     .act = sweepTheBoss},
    {.type = Aim::worldBoss_score,
     .what = "the score of a sweep of the world boss",
     .times = 1000,
     .ready = bossOpen,
     .act = sweepTheBoss,
     .counted = scoreOfTheHit},
    partOfTheWar(Aim::jueZhan_kill, "the rivals beaten in a part of the decisive war"),
    partOfTheWar(Aim::jueZhan_accwin, "the wins of a part of the decisive war"),
    partOfTheWar(Aim::jueZhan_win_streak, "the wins in a row of a part of the decisive war", 2),
    {.type = Aim::jueZhan_dailyRank,
     .what = "a place within the top 255 of his camp on the day's field",
     .need = fixed({255, 0, 0}),
     .ready = warOn,
     .act = fightAPart,
     .unmet = fixed({0, 0, 0})},
    {.type = Aim::pvp_accwin, .what = "a duel won as the rival gives it up", .act = winByTheRivalLeaving},
    {.type = Aim::pvp_win_streak,
     .what = "a duel won after two won",
     .times = 3,
     .ready = [](Sides& t) { t.player.state.pvp_report = {{.is_win = false}, {.is_win = true}, {.is_win = true}}; },
     .act = winByTheRivalLeaving,
     .moved = 3},
    {.type = Aim::pvp_win_highLevel,
     .what = "a duel won over a rival of a higher level",
     .ready = [](Sides& t) { t.server.player(kDuellist).state.pvp.level = t.player.state.pvp.level + 1; },
     .act = winByTheRivalLeaving},
    {.type = Aim::pvp_win_noPublic, .what = "a duel won with his own hero alone", .act = winADuelWith(false)},
    {.type = Aim::pvp_win_onlyPublic, .what = "a duel won with a public hero alone", .act = winADuelWith(true)},
    {.type = Aim::rich_bet_win,
     .what = "a bet on the winner of a match of the bracket",
     .ready = betsOpen,
     .act = betOnTheWinner,
     .counted = betsPaid},
    {.type = Aim::alliance_donate,
     .what = "a donation to his alliance",
     .ready = rich,
     .setUp = presiding,
     .act = donate},
    {.type = Aim::alliance_auction_buy,
     .what = "the first lot of the alliance's auction bought outright",
     .need = goodsOfTheFirstLot(true),
     .ready = rich,
     .setUp = lootUp,
     .act = buyTheFirstLot,
     .unmet = goodsOfTheFirstLot(false)},
    {.type = Aim::alliance_maze_battle_times,
     .what = "a battle of the alliance's maze",
     .setUp = presiding,
     .act = fightInTheMaze},
    {.type = Aim::hegemony_build_legion_times,
     .what = "a legion of the hegemony war built",
     .ready = hegemonyOpen,
     .act = buildALegion},
    {.type = Aim::rob_win, .what = "a treasure's piece robbed from the computer", .act = robTheComputer},
    {.type = Aim::alliance_battle_accwin,
     .what = "the wins of a siege",
     .ready = siegeBidding,
     .act = fightASiege(),
     .counted = [](Sides& t, const cs_player_state&) { return siegeWins(t); }},
    {.type = Aim::alliance_battle_win3,
     .what = "the third win of a siege, the first won before",
     .ready = siegeBidding,
     .act = fightASiege(1),
     .counted = [](Sides& t, const cs_player_state&) { return siegeWins(t) >= 3 ? 1u : 0u; }},
    {.type = Aim::expedition,
     .what = "a battle of the expedition won",
     .act = winExpedition(E_g_expedition_battle_type::easy)},
    {.type = Aim::expedition_hard,
     .what = "a hard battle of the expedition won",
     .act = winExpedition(E_g_expedition_battle_type::hard)},
    {.type = Aim::arena, .what = "a battle of the arena lost", .act = fightInTheArena(cs_battle_result_type::def_win)},
    {.type = Aim::arena_win,
     .what = "a battle of the arena won",
     .act = fightInTheArena(cs_battle_result_type::off_win)},
    {.type = Aim::arena_dfn, .what = "an attack of another player held off", .act = holdOffAnAttack},
    {.type = Aim::trial, .what = "a sweep of the money trial", .act = sweepTheMoneyTrial},
    {.type = Aim::climb_event, .what = "an event of the tower claimed", .act = claimClimbEvent},
    {.type = Aim::explore, .what = "a party sent out to explore", .act = sendOutExplorers},
    {.type = Aim::consume_diamond,
     .what = "a draw paid in real diamonds",
     .times = 100,
     .ready = rich,
     .act = drawOneInRealDiamonds,
     .counted = diamondsSpent},
    {.type = Aim::cumulative_login,
     .what = "logins on the next two days, twice on the first",
     .times = 2,
     .act = logInOnTheNextDays,
     .moved = 2},
    {.type = Aim::recruit_shop,
     .what = "goods of the recruit shop bought",
     .need = recruitGoods(true),
     .ready = rich,
     .act = buyFromTheRecruitShop,
     .unmet = recruitGoods(false)},
    {.type = Aim::compound_magic_weapon,
     .what = "two treasures made of their pieces",
     .need = fixed({kTreasure, 0, 0}),
     .times = 2,
     .act = makeTreasures,
     .moved = 2,
     .unmet = fixed({kTreasure + 1, 0, 0})},
    {.type = Aim::hero_compound_golden,
     .what = "a gold hero made of his pieces",
     .ready = rich,
     .act = makeHero(E_g_hero_rarity::gold)},
    {.type = Aim::hero_compound_purple,
     .what = "a purple hero made of his pieces",
     .ready = rich,
     .act = makeHero(E_g_hero_rarity::purple)},
    {.type = Aim::itembox_open,
     .what = "the summons opened for its second hero",
     .need = fixed({kSummons, idOf(E_g_reward_type::hero), kSummoned}),
     .act = openTheSummons,
     .unmet = fixed({kSummons, idOf(E_g_reward_type::hero), kSummoned - 1})},
    {.type = Aim::draw, .what = "ten draws", .times = 10, .ready = rich, .act = drawTen, .moved = 10},
    {.type = Aim::draw_golden,
     .what = "ten draws, one gold hero guaranteed",
     .ready = rich,
     .act = drawTen,
     .counted = heroesGained(E_g_hero_rarity::gold)},
    {.type = Aim::draw_purple,
     .what = "ten draws",
     .ready = rich,
     .act = drawTen,
     .counted = heroesGained(E_g_hero_rarity::purple)},
    {.type = Aim::story_battle, .what = "a battle of the story won", .act = winStoryBattle},
    {.type = Aim::story_win_several,
     .what = "a battle of the story won with the line-up's heroes, five at most",
     .need = storyNeed(5),
     .act = winStoryBattle,
     .unmet = storyNeed(1)},
    storyWinWith(Aim::story_win_appoint, "a battle of the story won with a hero",
                 [](const g_hero& hero) { return hero.id; }),
    storyWinWith(Aim::story_win_faction, "a battle of the story won with a faction's hero",
                 [](const g_hero& hero) { return hero.faction; }),
    storyWinWith(Aim::story_win_prof, "a battle of the story won with a kind of soldiers",
                 [](const g_hero& hero) { return hero.prof; }),
    storyWinWith(Aim::story_win_category, "a battle of the story won with a category's hero",
                 [](const g_hero& hero) { return hero.category; }),
};

class SeasonGoals : public testing::TestWithParam<AimCase> {
protected:
    static constexpr uint32_t kAim = 9'000'001;
    static constexpr uint32_t kUnmetAim = 9'000'002;

    /// An aim of the first week of the running season.
    void putAim(uint32_t id, const AimCase& test, const Need& need) {
        g_amass_aim_k.put({.id = id,
                           .season_id = season(),
                           .week = 1,
                           .type = static_cast<uint8_t>(test.type),
                           .need_value0 = need[0],
                           .need_value1 = need[1],
                           .need_value2 = need[2],
                           .need_times = test.times,
                           .rewards_id = 223211});
    }

    uint16_t season() const {
        const auto now = TestServer::startTime();
        return g_amass_season_k
            .findIf([now](const g_amass_season& row) { return row.start_ts <= now && now < row.end_ts; })
            ->id;
    }

    uint32_t valueOf(uint32_t id) const {
        const auto& aims = player.state.amass.aims;
        const auto found = std::ranges::find(aims, id, &cs_amass_aim::id);
        return found == aims.end() ? 0 : found->value;
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
};

TEST_P(SeasonGoals, TheActMovesTheAimByWhatItsTextCountsAndTheClaimPasses) {
    const AimCase& test = GetParam();
    Sides sides{server, client, player};
    test.ready(sides);
    client.logIn();
    test.setUp(sides);
    putAim(kAim, test, test.need(sides));
    if (test.unmet) putAim(kUnmetAim, test, test.unmet(sides));
    const cs_player_state before = player.state;
    test.act(sides);
    const uint32_t moved = test.counted ? test.counted(sides, before) : test.moved;
    EXPECT_GT(moved, 0u) << "the act does what the aim counts";
    EXPECT_EQ(valueOf(kAim), moved);
    if (test.unmet) EXPECT_EQ(valueOf(kUnmetAim), 0u) << "an aim that the act does not meet";
    if (moved < test.times) return;
    // An act may have logged the player in elsewhere, which hangs up his first client.
    BareClient claimer{server};
    claimer.logIn();
    EXPECT_EQ(claimer.ask(Request::amass_get_aim_rewards, codec::encode(cs_amass_get_rewards_aim{season(), kAim})),
              cs_error::ok);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SeasonGoals, testing::ValuesIn(kCases),
                         [](const auto& info) { return enumName(info.param.type); });

TEST(SeasonGoalsTable, HasARowForEveryKindOfAim) {
    for (const Aim type : enumValues<Aim>())
        EXPECT_TRUE(std::ranges::count(kCases, type, &AimCase::type) > 0) << enumName(type);
}

}  // namespace
}  // namespace legions::localserver
