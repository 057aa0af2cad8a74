// Each kind of aim of the season's weeks is moved by the act that its text names, by the amount it names, from the
// requests that a client sends; and the claim passes on the server's own count.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "base/text/enum_names.h"
#include "localserver/features/battle/line_ups.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Aim = E_g_amass_aim_type;
using Request = cs_request_type;
using Need = std::array<uint32_t, 3>;
/// What an aim asks, which may be of the player's own heroes.
using NeedOf = std::function<Need(const Player&)>;

NeedOf any() {
    return [](const Player&) { return Need{}; };
}
NeedOf fixed(Need need) {
    return [need](const Player&) { return need; };
}

/// The server, the player and his client, as an act finds them.
struct Sides {
    TestServer& server;
    BareClient& client;
    Player& player;
};
using Act = std::function<void(Sides&)>;

/// One kind of aim: the act that moves it, and how far.
struct AimCase {
    Aim type;
    const char* what;
    /// What an aim of the case asks of the act by its need values, and how many times.
    NeedOf need = any();
    uint32_t times = 1;
    std::function<void(Player&)> ready = [](Player&) {};
    Act act = {};
    /// How far the act moves the aim.
    uint32_t moved = 1;
    /// Or, for an act of chance, how far by what it did to the player.
    std::function<uint32_t(const cs_player_state& before, const cs_player_state& after)> counted = {};
    /// What an aim of the same kind asks that the act does not meet: it stays where it was.
    NeedOf unmet = {};
    /// Why no request of the game does the act here.
    const char* notHere = nullptr;
};

void PrintTo(const AimCase& test, std::ostream* out) {
    *out << enumName(test.type) << ": " << test.what;
}

void rich(Player& player) {
    player.state.diamond = 100'000;
    player.state.diamond_real = 100'000;
    player.state.money = 10'000'000;
}

/// Ten draws from the royal pool, the first of them the guaranteed gold hero.
void drawTen(Sides& t) {
    t.player.state.draw_guarante_value = 10;
    t.client.ask<Request::draw_card>({.type = 2, .is_more = true});
}

/// The heroes that the player has gained of a rarity.
auto heroesGained(E_g_hero_rarity rarity) {
    return [rarity](const cs_player_state& before, const cs_player_state& after) {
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

uint32_t diamondsSpent(const cs_player_state& before, const cs_player_state& after) {
    return before.diamond + before.diamond_real - after.diamond - after.diamond_real;
}

/// Two logins on the next day: the day counts once, beside the day of the first login.
void logInTheNextDay(Sides& t) {
    constexpr double kDay = 86400;
    t.client.close();
    t.server.world().advance(kDay);
    for (int login = 0; login < 2; ++login) {
        BareClient again{t.server};
        again.logIn();
        again.close();
    }
}

/// The recruit shop's first goods bought, or what it does not sell.
NeedOf recruitGoods(bool sold) {
    return [sold](const Player& player) {
        const cs_recruit_shop_item& first = player.state.recruit_shop_goods.items.at(0);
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
    return [of, met](const Player& player) {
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

const AimCase kCases[] = {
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
     .what = "logins on two days, twice on the second",
     .times = 2,
     .act = logInTheNextDay,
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
    if (test.notHere) GTEST_SKIP() << test.notHere;
    test.ready(player);
    putAim(kAim, test, test.need(player));
    if (test.unmet) putAim(kUnmetAim, test, test.unmet(player));
    client.logIn();
    const cs_player_state before = player.state;
    Sides sides{server, client, player};
    test.act(sides);
    const uint32_t moved = test.counted ? test.counted(before, player.state) : test.moved;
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

}  // namespace
}  // namespace legions::localserver
