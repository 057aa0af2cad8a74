// The limits that the tables set on purchases, fillings and claims hold on the server, whatever a client asks.

#include <gmock/gmock.h>

#include <functional>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Pool = E_g_energy_type;
using Request = cs_request_type;

/// A veteran logged in on a bare client, set at the edge of one limit.
struct AtTheEdge {
    AtTheEdge() { client.logIn(); }

    const g_vip& vip() const { return g_vip_k.at(player.state.player_info.vip); }

    void setEnergy(Pool pool, float value) {
        cs_time_value& held = pool == Pool::pve ? player.state.pve_energy : player.state.hegemony_energy;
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
    cs_error buyTheFirstLot() {
        const auto page = client.ask<Request::auction_type_of_list>({.search_type = cs_auction_sell_type::hero});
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

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    /// The hero that a case sells.
    uint64_t hero = 0;
};

struct Case {
    const char* name;
    /// Sets the player at the edge; it may ask the server what it needs to.
    std::function<void(AtTheEdge&)> setUp;
    std::function<cs_error(AtTheEdge&)> ask;
    cs_error expected;
};

/// Every record of the player, to tell that a refusal has changed none of them.
Bytes everythingOf(const Player& player) {
    return codec::encode(player.state);
}

TEST(TableLimits, HoldOnTheServerAndARefusalMovesNothing) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const cs_error noSale = cs_error::auction_invalid;
    const auto merchantRefreshed = [](int left) {
        return [left](AtTheEdge& t) {
            t.player.state.mystic_shop_times.value = static_cast<uint8_t>(t.vip().mystic_shop_refresh_times - left);
        };
    };
    const auto refreshMerchant = [](AtTheEdge& t) { return t.refreshMerchant(); };
    const auto energyBought = [](int left) {
        return [left](AtTheEdge& t) {
            t.setEnergy(Pool::pve, 0);
            countersToday(t.player).pve_energy_buy_times = static_cast<uint8_t>(t.vip().buy_pve_energy_times - left);
        };
    };
    /// The pool so many fills and units short of its most, with energy items to hand.
    const auto energyShortBy = [](int fills, int units = 0) {
        return [fills, units](AtTheEdge& t) {
            const g_energy_type& row = g_energy_type_k.at(Pool::pve);
            t.setEnergy(Pool::pve, static_cast<float>(row.max_real_num - fills * row.value - units));
            countersToday(t.player).pve_energy_buy_times = 0;
            t.player.state.items = {{row.item_id, 5}};
        };
    };
    const auto buyEnergy = [](uint32_t count) {
        return [count](AtTheEdge& t) { return t.buyEnergy(Pool::pve, count); };
    };
    const auto useItems = [](uint32_t count) {
        return [count](AtTheEdge& t) { return t.useEnergyItems(Pool::pve, count); };
    };
    const auto barracksLeft = [](uint32_t steps) { return [steps](AtTheEdge& t) { t.leaveBarracksSteps(steps); }; };
    const auto expand = [](uint8_t count) { return [count](AtTheEdge& t) { return t.expandBarracks(count); }; };
    const auto ridingShortBy = [](int levels) { return [levels](AtTheEdge& t) { t.holdTheProudest(levels); }; };
    const auto ride = [](AtTheEdge& t) { return t.rideTheProudest(); };
    /// The hero that the case sells, made ready by `ready`.
    const auto heroReady = [](std::function<void(AtTheEdge&, cs_hero&)> ready) {
        return [ready](AtTheEdge& t) {
            t.hero = t.spareHero().guid;
            ready(t, heroOf(t.player, t.hero));
        };
    };
    const auto sell = [](AtTheEdge& t) { return t.sell(heroOf(t.player, t.hero)); };
    const auto placesFilled = [](int left) {
        return [left](AtTheEdge& t) {
            for (int filled = left; filled < t.vip().auction_cell_cnt; ++filled) t.fillAPlace();
            t.hero = t.spareHero().guid;
        };
    };
    const auto noTrading = [](AtTheEdge& t) {
        t.player.state.real_recharge = 0;
        t.hero = t.spareHero().guid;
    };
    /// The sample's tasks: two daily ones, of 30 minutes online and of 60 routine points, and a lasting one of the
    /// story's fifth chapter.
    const uint16_t online = 1, routine = 2, story = 21;
    const auto voucherTask = [](uint16_t id, std::function<void(AtTheEdge&, cs_voucher_task&)> set) {
        return [id, set](AtTheEdge& t) { set(t, t.voucherTask(id)); };
    };
    const auto claim = [](uint16_t id) { return [id](AtTheEdge& t) { return t.claimVoucherTask(id); }; };
    const auto routinePoints = [](uint32_t short_) {
        return [short_](AtTheEdge&, cs_voucher_task& task) {
            task.task_value = g_voucher_task_k.at(task.task_id).need_value - short_;
        };
    };
    const auto onlineFor = [](uint32_t minutes) {
        return [minutes](AtTheEdge& t, cs_voucher_task& task) {
            task.online_timer = {t.player.now() - minutes * 60, 86400};
        };
    };
    const auto cooledDownSince = [](uint32_t seconds) { return [seconds](AtTheEdge& t) { t.coolDownSince(seconds); }; };
    const auto payTheCooldownAway = [](AtTheEdge& t) { return t.payTheCooldownAway(); };
    const cs_error closed = cs_error::function_not_open;
    const auto levelFor = [](E_g_function function, int short_) {
        return [function, short_](AtTheEdge& t) { t.levelFor(function, short_); };
    };
    const auto sweep = [](uint8_t count) { return [count](AtTheEdge& t) { return t.sweepTheFirstBattle(count); }; };
    const auto ask = [](Request type, Bytes param = {}) {
        return [type, param](AtTheEdge& t) { return t.client.ask(type, param); };
    };
    /// The veteran has won the first two chapters, and none of the third.
    const auto storyBattle = [](uint8_t stage, uint8_t index) {
        return [stage, index](AtTheEdge& t) { return t.startStoryBattle(stage, index); };
    };
    const auto atLevel = [](uint8_t level) {
        return [level](AtTheEdge& t) { t.player.state.player_info.level = level; };
    };
    const Case cases[] = {
        {"the first battle of a chapter at its level", atLevel(7), storyBattle(3, 1), cs_error::ok},
        {"the first battle of a chapter below its level", atLevel(6), storyBattle(3, 1), refused},
        {"a battle whose battle before is not won", atLevel(80), storyBattle(3, 2), refused},
        {"an elite battle whose chapter's boss is not won", atLevel(80), storyBattle(3, 7), refused},
        {"an elite battle of a won chapter", atLevel(80), storyBattle(2, 7), cs_error::ok},
        {"an elite battle below the level of its tab", levelFor(E_g_function::elite_battle, 1), storyBattle(2, 7),
         closed},
        {"the first hard battle of a chapter after the last of the chapter before", atLevel(80), storyBattle(2, 10),
         cs_error::ok},
        {"the first hard battle of a chapter before the last of the chapter before",
         [](AtTheEdge& t) {
             std::erase_if(t.player.state.story_battls,
                           [](const cs_story_battle& won) { return won.battle_index == cs_story_battle_index{1, 10}; });
         },
         storyBattle(2, 10), refused},
        {"a sweep at the level that opens sweeps", levelFor(E_g_function::story_battle_sweep, 0), sweep(1),
         cs_error::ok},
        {"a sweep below it", levelFor(E_g_function::story_battle_sweep, 1), sweep(1), closed},
        {"sweeps at once at the level that opens them", levelFor(E_g_function::story_battle_sweep_multiple, 0),
         sweep(2), cs_error::ok},
        {"sweeps at once below it", levelFor(E_g_function::story_battle_sweep_multiple, 1), sweep(2), closed},
        {"the duels' salary below the duels' level", levelFor(E_g_function::pvp, 1), ask(Request::pvp_daily_rewards),
         closed},
        {"a bet below the bracket's level", levelFor(E_g_function::overlord, 1),
         ask(Request::rich_man_pk_bet, codec::encode(cs_rich_man_pk_bet{.circle = 2})), closed},
        {"a sale below the auction's level",
         [](AtTheEdge& t) {
             t.levelFor(E_g_function::auction, 1);
             t.hero = t.spareHero().guid;
         },
         sell, closed},
        {"a purchase below the auction's level", levelFor(E_g_function::auction, 1),
         [](AtTheEdge& t) { return t.buyTheFirstLot(); }, closed},
        {"a voucher task of routine points reached", voucherTask(routine, routinePoints(0)), claim(routine),
         cs_error::ok},
        {"one short of them", voucherTask(routine, routinePoints(1)), claim(routine), refused},
        {"reached in a day that is over",
         voucherTask(routine,
                     [](AtTheEdge& t, cs_voucher_task& task) {
                         task.task_value = g_voucher_task_k.at(task.task_id).need_value;
                         task.reset_timer = {t.player.now() - 86400, 86400};
                     }),
         claim(routine), refused},
        {"claimed again",
         voucherTask(routine,
                     [](AtTheEdge&, cs_voucher_task& task) {
                         task.task_value = g_voucher_task_k.at(task.task_id).need_value;
                         task.is_get = true;
                     }),
         claim(routine), refused},
        {"the minutes online reached", voucherTask(online, onlineFor(30)), claim(online), cs_error::ok},
        {"a minute short of them", voucherTask(online, onlineFor(29)), claim(online), refused},
        {"the story's chapter not reached",
         voucherTask(story, [](AtTheEdge& t, cs_voucher_task&) { t.player.state.story_battls.clear(); }), claim(story),
         refused},
        {"the world boss's running cooldown paid away", cooledDownSince(10), payTheCooldownAway, cs_error::ok},
        {"a cooldown that is over", cooledDownSince(600), payTheCooldownAway, refused},
        {"the merchant's last refresh of the VIP level", merchantRefreshed(1), refreshMerchant, cs_error::ok},
        {"a refresh of the merchant past them", merchantRefreshed(0), refreshMerchant, refused},
        {"the day's last purchase of energy", energyBought(1), buyEnergy(1), cs_error::ok},
        {"two purchases of energy where one is left", energyBought(1), buyEnergy(2), refused},
        {"marching orders past the day's purchases",
         [](AtTheEdge& t) {
             t.setEnergy(Pool::hegemony, 0);
             countersToday(t.player).hegemony_energy_buy_times = t.vip().buy_hegemony_energy_times;
         },
         [](AtTheEdge& t) { return t.buyEnergy(Pool::hegemony, 1); }, refused},
        {"energy bought up to the most a pool holds", energyShortBy(1), buyEnergy(1), cs_error::ok},
        {"energy bought past the most a pool holds", energyShortBy(1, -1), buyEnergy(1), refused},
        {"an energy item up to the most a pool holds", energyShortBy(1), useItems(1), cs_error::ok},
        {"energy items past the most a pool holds", energyShortBy(1), useItems(2), refused},
        {"an item for a pool that no item fills", energyShortBy(2),
         [](AtTheEdge& t) { return t.useEnergyItems(Pool::hegemony, 1); }, refused},
        {"the barracks' last expansion", barracksLeft(1), expand(1), cs_error::ok},
        {"two expansions where one is left", barracksLeft(1), expand(2), refused},
        {"an expansion of full barracks", barracksLeft(0), expand(1), refused},
        {"an expansion by none", barracksLeft(3), expand(0), refused},
        {"a mount at its riding level", ridingShortBy(0), ride, cs_error::ok},
        {"a mount above the riding level", ridingShortBy(1), ride, refused},
        {"a hero put up for sale", heroReady([](AtTheEdge&, cs_hero&) {}), sell, cs_error::ok},
        {"a sale before trading opens", noTrading, sell, noSale},
        {"a purchase before trading opens", noTrading, [](AtTheEdge& t) { return t.buyTheFirstLot(); }, refused},
        {"a sale of a hero in a line-up", heroReady([](AtTheEdge& t, cs_hero& hero) {
             t.player.state.bas.push_back({.type = cs_ba_type::offensive, .heros = {hero.guid}});
         }),
         sell, noSale},
        {"a sale of a protected hero", heroReady([](AtTheEdge&, cs_hero& hero) { hero.is_protect = 1; }), sell, noSale},
        {"a sale of a locked hero at its surcharge", heroReady([](AtTheEdge&, cs_hero& hero) { hero.is_lock = 1; }),
         [](AtTheEdge& t) {
             const cs_hero& hero = heroOf(t.player, t.hero);
             return t.sell(hero, g_hero_k.at(hero.id).auction_lockHero_extra);
         },
         noSale},
        {"a sale of a hero bought within the freeze",
         heroReady([](AtTheEdge& t, cs_hero& hero) { hero.auction_freeze_ts = t.player.now() - 1; }), sell, noSale},
        {"a sale into the last place of the VIP level", placesFilled(1), sell, cs_error::ok},
        {"a sale with every place taken", placesFilled(0), sell, noSale},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AtTheEdge edge;
        test.setUp(edge);
        const Holdings held(edge.player);
        const Bytes before = everythingOf(edge.player);

        EXPECT_EQ(test.ask(edge), test.expected);
        if (test.expected != cs_error::ok) {
            EXPECT_TRUE(holdsAsBefore(edge.player, held));
            EXPECT_TRUE(everythingOf(edge.player) == before) << "a refusal changed the player's records";
        }
    }
}

}  // namespace
}  // namespace legions::localserver
