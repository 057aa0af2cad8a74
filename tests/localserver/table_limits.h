#pragma once

// A veteran at the edge of a limit that the tables give, and the rows that ask one past it beside the last allowed.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "localserver/limit_rows.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "tables/rows.h"

namespace legions::localserver {

/// A veteran logged in on a bare client, set at the edge of one limit.
struct AtTheEdge {
    using Pool = E_g_energy_type;
    using Request = cs_request_type;

    AtTheEdge() { client.logIn(); }

    const g_vip& vip() const { return g_vip_k.at(player.state.player_info.vip); }

    void setEnergy(Pool pool, float value) {
        cs_player_state& state = player.state;
        cs_time_value& held = pool == Pool::pve        ? state.pve_energy
                              : pool == Pool::pvp      ? state.pvp_energy
                              : pool == Pool::jueZhan  ? state.juezhan_energy
                              : pool == Pool::hegemony ? state.hegemony_energy
                                                       : state.competition_energy;
        held.audit_ts = player.now();
        held.audit_val = value;
    }

    cs_error buyEnergy(Pool pool, uint32_t count) {
        return client.ask(Request::buy_energy, codec::encode(cs_buy_energy{idOf(pool), count}));
    }
    cs_error useEnergyItems(Pool pool, uint32_t count) {
        return client.ask(Request::item_use_energy, codec::encode(cs_buy_energy{idOf(pool), count}));
    }
    cs_error refreshMerchant() { return client.ask(Request::refresh_mystic_shop_items); }

    /// The barracks' capacity so many steps short of their most.
    void leaveBarracksSteps(uint32_t steps) {
        const g_knapsack_expansion& row = g_knapsack_expansion_k.at(E_g_knapsack_expansion::hero);
        player.state.knapsack = {{.type = idOf(E_g_knapsack_expansion::hero),
                                  .capacity = static_cast<uint16_t>(row.max_expansion - steps * row.expansion_number)}};
    }
    cs_error expandBarracks(uint8_t count) {
        return client.ask(Request::add_knapsack_capacity,
                          codec::encode(cs_uint8_double{idOf(E_g_knapsack_expansion::hero), count}));
    }

    /// The mount that needs the highest riding level.
    static const g_mount& proudest() {
        const g_mount* found = nullptr;
        for (const g_mount& row : g_mount_k)
            if (!found || row.need_riding_level > found->need_riding_level) found = &row;
        return *found;
    }
    /// The veteran holds it, his riding so many levels short of it.
    void holdTheProudest(int shortBy) {
        if (std::ranges::count(player.state.mounts, proudest().id, &cs_mount::id) == 0)
            player.state.mounts.push_back({.id = proudest().id});
        player.state.riding.level = static_cast<uint8_t>(proudest().need_riding_level - shortBy);
    }
    cs_error rideTheProudest() { return client.ask(Request::mount_ride, codec::encode(cs_mount{.id = proudest().id})); }

    /// A fresh hero of the ranks, in no line-up.
    cs_hero& spareHero() {
        const g_hero& row = *g_hero_k.findIf(
            [](const g_hero& hero) { return hero.type == E_g_hero_type::normal && hero.auction_lockHero_extra > 0; });
        return addHero(player, row.id);
    }
    cs_error sell(const cs_hero& sold, uint32_t price = 500) {
        return client.ask(Request::auction_sell_submit,
                          codec::encode(cs_auction_submit{
                              .sell_type = cs_auction_sell_type::hero, .sell_hero = sold.guid, .single_price = price}));
    }
    /// Puts up the hero for sale; the player's places then hold one sale more.
    void fillAPlace() { ASSERT_EQ(sell(spareHero()), cs_error::ok); }
    /// What the window of a function asked while the player stood at its level, for what he asks below it.
    template <class Ask>
    auto askedAtTheLevelOf(E_g_function function, Ask ask) {
        uint8_t& level = player.state.player_info.level;
        const uint8_t was = std::exchange(level, std::max(level, g_function_unlock_k.at(function).unlock_player_level));
        auto answer = ask();
        level = was;
        return answer;
    }
    cs_error buyTheFirstLot() {
        const auto page = askedAtTheLevelOf(E_g_function::auction, [&] {
            return client.ask<Request::auction_type_of_list>({.search_type = cs_auction_sell_type::hero});
        });
        if (page.auction_sells.empty()) return cs_error::ok;
        return client.ask(Request::auction_sell_pay, codec::encode(cs_ulong{page.auction_sells.front().guid}));
    }

    cs_voucher_task& voucherTask(uint16_t id) {
        return *std::ranges::find(player.state.voucher_tasks, id, &cs_voucher_task::task_id);
    }
    cs_error claimVoucherTask(uint16_t id) {
        return client.ask(Request::get_voucher_task_reward, codec::encode(cs_uint16{id}));
    }

    /// The world boss's cooldown began so long ago, of ten minutes.
    void coolDownSince(uint32_t seconds) { player.state.worldBoss_times.timer = {player.now() - seconds, 600}; }
    cs_error payTheCooldownAway() { return client.ask(Request::worldBoss_remove_times_dur); }

    /// The player's level so far from the one that opens the function, and no VIP level to open it otherwise.
    void levelFor(E_g_function function, int short_) {
        player.state.player_info.level =
            static_cast<uint8_t>(g_function_unlock_k.at(function).unlock_player_level - short_);
        player.state.player_info.vip = 0;
    }
    cs_error sweepTheFirstBattle(uint8_t count) {
        const cs_story_battle_index first{.stage_id = 1, .index = 1};
        if (count == 1) return client.ask(Request::story_battle_sweep, codec::encode(first));
        return client.ask(Request::story_battle_sweepMulti, codec::encode(cs_story_battle_sweep{first, count}));
    }

    cs_error startStoryBattle(uint8_t stage, uint8_t index) {
        const cs_ba& lineUp = *std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type);
        return client.ask(Request::story_battle_start,
                          codec::encode(cs_story_battle_start{.index = {stage, index}, .battleArray = lineUp}));
    }

    /// The veteran's line-up of attack.
    const cs_ba& lineUp() const { return *std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type); }
    /// It with a hero in two places.
    cs_ba lineUpWithAHeroTwice() const { return withAHeroTwice(lineUp()); }

    /// Another player of the world with a role, logged in on a client of his own, seeded by `seed` before he logs in.
    BareClient& other(const std::string& account, const std::function<void(Player&)>& seed = {}) {
        Player& one = server.playerWithRole(account);
        if (seed) seed(one);
        BareClient& client = *others.emplace_back(std::make_unique<BareClient>(server, account));
        client.logIn();
        return client;
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    std::vector<std::unique_ptr<BareClient>> others;
    /// The hero that a case sells.
    uint64_t hero = 0;
};

struct Case {
    const char* name;
    /// Sets the player at the edge; it may ask the server what it needs to.
    std::function<void(AtTheEdge&)> setUp;
    std::function<cs_error(AtTheEdge&)> ask;
    cs_error expected;
    /// For a request allowed at the edge: what it must have given, or left the player as he was.
    std::function<void(AtTheEdge&, const Holdings& before)> gave = {};
};

/// Every record of the player, to tell that a refusal has changed none of them.
inline Bytes everythingOf(const Player& player) {
    return codec::encode(player.state);
}

/// Each case asked on a fresh server: what it is answered, and for a refusal that the player's records and holdings
/// are as they were.
inline void expectEach(std::span<const Case> cases) {
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AtTheEdge edge;
        test.setUp(edge);
        const Holdings held(edge.player);
        const Bytes before = everythingOf(edge.player);

        const cs_error answer = test.ask(edge);
        EXPECT_EQ(answer, test.expected);
        if (test.expected == cs_error::ok && test.gave) test.gave(edge, held);
        // A request allowed where a refusal was due has failed above: what it changed is no refusal's doing.
        if (test.expected != cs_error::ok && answer != cs_error::ok) {
            EXPECT_TRUE(holdsAsBefore(edge.player, held));
            EXPECT_TRUE(everythingOf(edge.player) == before) << "a refusal changed the player's records";
        }
    }
}

template <class Param>
std::function<cs_error(AtTheEdge&)> asking(cs_request_type type, Param param) {
    return [type, param](AtTheEdge& t) { return t.client.ask(type, codec::encode(param)); };
}

inline std::function<cs_error(AtTheEdge&)> asking(cs_request_type type) {
    return [type](AtTheEdge& t) { return t.client.ask(type); };
}

/// What sets a case's player at its edge, and what it asks.
using Setter = std::function<void(AtTheEdge&)>;
using Asker = std::function<cs_error(AtTheEdge&)>;

/// The refusal of a request that no client of the game sends.
inline constexpr cs_error refused = cs_error::COMMON_TIPS_invalid_request;

/// An allowed request paid the player something, or took his price.
inline void changedHoldings(AtTheEdge& t, const Holdings& before) {
    EXPECT_FALSE(holdsAsBefore(t.player, before)) << "the request gave and took nothing";
}

/// The first party sets out on foot, of the player's first five heroes.
inline cs_error exploreWithTheFirstFive(AtTheEdge& t) {
    const auto& heroes = t.player.state.heros;
    return t.client.ask(cs_request_type::request_start_explore,
                        codec::encode(cs_request_explore{.queue_type = idOf(E_g_explore_queue_type::queue_01),
                                                         .type = idOf(E_g_explore_set_out_type::set_out_type_1),
                                                         .hero01_guid = heroes.at(0).guid,
                                                         .hero02_guid = heroes.at(1).guid,
                                                         .hero03_guid = heroes.at(2).guid,
                                                         .hero04_guid = heroes.at(3).guid,
                                                         .hero05_guid = heroes.at(4).guid}));
}

/// The player set at two edges, one after the other.
inline Setter both(Setter first, Setter second) {
    return [=](AtTheEdge& t) {
        first(t);
        second(t);
    };
}

/// The step by which a price grows with each purchase of the day, the most that the variable holds: taken twice or
/// more, and added to the price's base, it passes 32 bits, which would wrap the price round to a few diamonds.
inline Setter priceStepPastWhatIsHeld(E_g_global_var step) {
    return [=](AtTheEdge&) { g_global_var_k.put({.id = idOf(step), .val_int = INT32_MAX}); };
}

}  // namespace legions::localserver
