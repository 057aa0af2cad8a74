// The limits that the tables set on purchases, fillings and claims hold on the server, whatever a client asks.

#include "tests/localserver/table_limits.h"

#include <gmock/gmock.h>

#include <functional>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/fund.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tier_activities/runs.h"
#include "localserver/world/calendar.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Pool = E_g_energy_type;
using Request = cs_request_type;

// The rows of this test pair a setter with an asker and an expected answer, and the lambdas before
// the table are factories for the two. A factory takes its numbers when the table is built, before
// a server exists, and returns a closure that expectEach runs later on a new AtTheEdge. Anything
// that depends on the player must therefore be read inside the inner lambda. Limits are taken from
// the tables where a setter can, so a row stays at its edge when a table value changes.
TEST(TableLimits, HoldOnTheServerAndARefusalMovesNothing) {
    // This local hides the constant of the same name in the namespace and holds the same value, so
    // helpers from the header and rows here mean one refusal.
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    // The answer expected when a sale fails on the hero, the places or trading not yet open. A
    // submission of the wrong kind expects `refused` instead, and one below the auction's level
    // expects `closed`, so the three must not be merged.
    const cs_error noSale = cs_error::auction_invalid;
    // Sets the count of refreshes already made to the VIP row's limit less `left`. With a limit of
    // 5, merchantRefreshed(1) stores 4 and one more refresh is allowed, while merchantRefreshed(0)
    // stores 5 and the next is one too many. `left` must not exceed the limit, because the count
    // is cut to eight bits and a negative one would turn into a large one.
    const auto merchantRefreshed = [](int left) {
        return [left](AtTheEdge& t) {
            t.player.state.mystic_shop_times.value = static_cast<uint8_t>(t.vip().mystic_shop_refresh_times - left);
        };
    };
    const auto refreshMerchant = [](AtTheEdge& t) { return t.refreshMerchant(); };
    // Brings the day's purchases to `left` short of the VIP limit. The pool is emptied first, so
    // that a full pool is not what refuses the purchase and the row turns on the count.
    const auto energyBought = [](int left) {
        return [left](AtTheEdge& t) {
            t.setEnergy(Pool::pve, 0);
            countersToday(t.player).pve_energy_buy_times = static_cast<uint8_t>(t.vip().buy_pve_energy_times - left);
        };
    };
    /// The pool so many fills and units short of its most, with energy items to hand.
    const auto energyShortBy = [](int fills, int units = 0) {
        // The amount held is the pool's most less `fills` whole fills and `units` single units.
        // With a most of 1000 and a fill of 50, (1) gives 950, which one fill brings to exactly
        // 1000. (1, -1) gives 951, and the same fill would reach 1001. A negative `units` is thus
        // how a row starts just above the last allowed amount.
        return [fills, units](AtTheEdge& t) {
            const g_energy_type& row = g_energy_type_k.at(Pool::pve);
            t.setEnergy(Pool::pve, static_cast<float>(row.max_real_num - fills * row.value - units));
            // No purchase has been made today, which keeps the VIP limit on purchases apart from
            // the pool's own limit.
            countersToday(t.player).pve_energy_buy_times = 0;
            // Five items are more than the two that a row uses, so the refusal of two comes from
            // the pool and not from a lack of items. The list is replaced, so the player holds
            // nothing else in it.
            t.player.state.items = {{row.item_id, 5}};
        };
    };
    // The count travels in one request rather than in repeated ones: the row that buys two where
    // one is left tests that the server weighs the whole count and does not grant the part that
    // would fit.
    const auto buyEnergy = [](uint32_t count) {
        return [count](AtTheEdge& t) { return t.buyEnergy(Pool::pve, count); };
    };
    // Fills the same pool as buyEnergy but by way of the item request, so the two rows of a full
    // pool cover both ways in with one setter.
    const auto useItems = [](uint32_t count) {
        return [count](AtTheEdge& t) { return t.useEnergyItems(Pool::pve, count); };
    };
    // Capacity is counted in expansions below the table's most. barracksLeft(1) leaves room for
    // one, so expand(1) fits and expand(2) does not; barracksLeft(0) is full. The row with a count
    // of zero uses 3, so that lack of room cannot explain its refusal.
    const auto barracksLeft = [](uint32_t steps) { return [steps](AtTheEdge& t) { t.leaveBarracksSteps(steps); }; };
    const auto expand = [](uint8_t count) { return [count](AtTheEdge& t) { return t.expandBarracks(count); }; };
    // holdTheProudest also gives the player the mount if he lacks it, so a refusal at one level
    // short speaks of the riding level and not of ownership.
    const auto ridingShortBy = [](int levels) { return [levels](AtTheEdge& t) { t.holdTheProudest(levels); }; };
    const auto ride = [](AtTheEdge& t) { return t.rideTheProudest(); };
    /// The hero that the case sells, made ready by `ready`.
    const auto heroReady = [](std::function<void(AtTheEdge&, cs_hero&)> ready) {
        // Adds a hero, notes its guid in `t.hero`, then hands the record to `ready` for the one
        // change that the row is about. The asker runs later and sees nothing but `t`, so the guid
        // is what links the two; heroOf finds the record again from it.
        return [ready](AtTheEdge& t) {
            t.hero = t.spareHero().guid;
            ready(t, heroOf(t.player, t.hero));
        };
    };
    // Depends on a setter that has filled `t.hero`, which starts at 0. The price is the default
    // 500 of AtTheEdge::sell.
    const auto sell = [](AtTheEdge& t) { return t.sell(heroOf(t.player, t.hero)); };
    const auto placesFilled = [](int left) {
        return [left](AtTheEdge& t) {
            // Counting starts at `left`, so the number of sales made is the limit less `left`:
            // with 5 places, placesFilled(1) makes 4 and placesFilled(0) makes 5. These are real
            // requests to the server. The assertion inside fillAPlace returns from that method
            // alone, so after a failed sale the loop goes on and the case is still reported as
            // failed.
            for (int filled = left; filled < t.vip().auction_cell_cnt; ++filled) t.fillAPlace();
            // The heroes sold in the loop are already on offer, so the case needs another one. It
            // is added last, and the row then differs from an ordinary sale just by the places
            // taken.
            t.hero = t.spareHero().guid;
        };
    };
    // Takes away the recorded payments, on which trading rests in these rows. It serves a sale and
    // a purchase: the sale uses the hero, the purchase ignores it. In the purchase row an empty
    // auction page makes buyTheFirstLot answer ok, which fails the row instead of passing unseen.
    const auto noTrading = [](AtTheEdge& t) {
        t.player.state.real_recharge = 0;
        t.hero = t.spareHero().guid;
    };
    /// The sample's tasks: two daily ones, of 30 minutes online and of 60 routine points, and a lasting one of the
    /// story's fifth chapter.
    const uint16_t online = 1, routine = 2, story = 21;
    // Finds the task by its id when the row runs and passes it to `set`. The player must already
    // hold a task with that id, since the lookup relies on finding it.
    const auto voucherTask = [](uint16_t id, std::function<void(AtTheEdge&, cs_voucher_task&)> set) {
        return [id, set](AtTheEdge& t) { set(t, t.voucherTask(id)); };
    };
    // The id is free of the one that voucherTask prepared. One row prepares task 2 as finished and
    // claims 2 + 999 = 1001, which shows that the finished task does not pay for another id.
    const auto claim = [](uint16_t id) { return [id](AtTheEdge& t) { return t.claimVoucherTask(id); }; };
    // The task's counter is put at the table's need less `short_`: with a need of 60,
    // routinePoints(0) stores 60 and routinePoints(1) stores 59. The subtraction is unsigned, so
    // `short_` must not exceed the need.
    const auto routinePoints = [](uint32_t short_) {
        return [short_](AtTheEdge&, cs_voucher_task& task) {
            task.task_value = g_voucher_task_k.at(task.task_id).need_value - short_;
        };
    };
    // This task has no counter to set: its progress is the time since its timer began.
    // onlineFor(30) starts the timer 1800 seconds back and onlineFor(29) 1740, both within the day
    // of 86400 seconds, so the timer has not run out in either.
    const auto onlineFor = [](uint32_t minutes) {
        return [minutes](AtTheEdge& t, cs_voucher_task& task) {
            task.online_timer = {t.player.now() - minutes * 60, 86400};
        };
    };
    // The timer lasts 600 seconds. Begun 10 seconds ago it has 590 to run and can be paid away;
    // begun 600 seconds ago it has just ended, and the player must not be charged for nothing.
    const auto cooledDownSince = [](uint32_t seconds) { return [seconds](AtTheEdge& t) { t.coolDownSince(seconds); }; };
    const auto payTheCooldownAway = [](AtTheEdge& t) { return t.payTheCooldownAway(); };
    const cs_error closed = cs_error::function_not_open;
    // Besides the level, the VIP level is set to 0, since a VIP level could open a function on its
    // own. A setter that needs a VIP limit must not be combined with this one without thought, as
    // t.vip() then reads the row of VIP 0.
    const auto levelFor = [](E_g_function function, int short_) {
        return [function, short_](AtTheEdge& t) { t.levelFor(function, short_); };
    };
    // The count chooses the request as well: 1 goes out as a single sweep, any other count as a
    // multiple one. That is why the rows with 1 and with 2 are set at the levels of two different
    // functions.
    const auto sweep = [](uint8_t count) { return [count](AtTheEdge& t) { return t.sweepTheFirstBattle(count); }; };
    // `param` is encoded while the table is being built, so this suits requests whose content does
    // not depend on the player. Requests that name a guid or a season need a lambda that encodes
    // when it is asked.
    const auto ask = [](Request type, Bytes param = {}) {
        return [type, param](AtTheEdge& t) { return t.client.ask(type, param); };
    };
    /// The veteran has won the first two chapters, and none of the third.
    const auto storyBattle = [](uint8_t stage, uint8_t index) {
        // Sends the veteran's own line-up of attack, so the battle asked for is what differs from
        // row to row, and not the heroes.
        return [stage, index](AtTheEdge& t) { return t.startStoryBattle(stage, index); };
    };
    // Changes the level and leaves the VIP level alone, unlike levelFor. The rows use 80 to put
    // the level out of the question, and 7 and 6 to stand on either side of the level that opens
    // the third chapter.
    const auto atLevel = [](uint8_t level) {
        return [level](AtTheEdge& t) { t.player.state.player_info.level = level; };
    };
    // Rows come in pairs where they can: the last request that is allowed, then the same one step
    // further. The allowed row guards the other, since without it a refusal for an unrelated
    // reason would pass for the limit. None of the rows gives a `gave` check, so an allowed
    // request is judged by its answer alone.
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
             // Removes the single win of chapter 1, battle 10, and keeps the others. The row
             // before it asks for the same battle with that win in place, so this one missing
             // record makes the difference.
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
             // The level is one short, yet the row still adds a proper hero. Without it the sale
             // would name guid 0, and the row would no longer show that the level by itself closes
             // the auction.
             t.levelFor(E_g_function::auction, 1);
             t.hero = t.spareHero().guid;
         },
         sell, closed},
        {"a purchase below the auction's level", levelFor(E_g_function::auction, 1),
         [](AtTheEdge& t) { return t.buyTheFirstLot(); }, closed},
        {"a voucher task of routine points reached", voucherTask(routine, routinePoints(0)), claim(routine),
         cs_error::ok},
        {"one short of them", voucherTask(routine, routinePoints(1)), claim(routine), refused},
        {"a voucher task that he has not", voucherTask(routine, routinePoints(0)), claim(routine + 999), refused},
        {"reached in a day that is over",
         voucherTask(routine,
                     [](AtTheEdge& t, cs_voucher_task& task) {
                         task.task_value = g_voucher_task_k.at(task.task_id).need_value;
                         // The day's timer began 86400 seconds ago and lasts 86400, so it has
                         // ended this very second, although the value above is full. A claim that
                         // looked at the value and not at the timer would pay yesterday's task.
                         task.reset_timer = {t.player.now() - 86400, 86400};
                     }),
         claim(routine), refused},
        {"claimed again",
         voucherTask(routine,
                     [](AtTheEdge&, cs_voucher_task& task) {
                         task.task_value = g_voucher_task_k.at(task.task_id).need_value;
                         // The value stays at the full need, so the flag is the one thing that
                         // stands against the claim.
                         task.is_get = true;
                     }),
         claim(routine), refused},
        {"reached with more vouchers than could hold its reward",
         voucherTask(routine,
                     [](AtTheEdge& t, cs_voucher_task& task) {
                         task.task_value = g_voucher_task_k.at(task.task_id).need_value;
                         // The purse is at the highest value of 32 bits. Adding a reward would
                         // wrap it: 4294967295 + 1 gives 0. The claim must be refused before the
                         // task is marked as paid, or the player would lose his vouchers or his
                         // reward.
                         t.player.state.voucher.value = UINT32_MAX;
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
             // The count equals the limit, so none is left. The row is written out because
             // energyBought handles another pool, with a counter and a VIP column of its own.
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
        {"an expansion of a bag of no kind", barracksLeft(3),
         [](AtTheEdge& t) {
             // Sent directly because expandBarracks names the heroes' bag. The count of 1 would
             // fit the barracks as they are set, with three steps of room, so what remains to
             // refuse is the type 99, for which the server has to cope with a missing table row.
             return t.client.ask(Request::add_knapsack_capacity, codec::encode(cs_uint8_double{99, 1}));
         },
         refused},
        {"a mount at its riding level", ridingShortBy(0), ride, cs_error::ok},
        {"a mount above the riding level", ridingShortBy(1), ride, refused},
        {"a hero put up for sale", heroReady([](AtTheEdge&, cs_hero&) {}), sell, cs_error::ok},
        {"a sale before trading opens", noTrading, sell, noSale},
        {"a purchase before trading opens", noTrading, [](AtTheEdge& t) { return t.buyTheFirstLot(); }, refused},
        {"a sale of a hero in a line-up", heroReady([](AtTheEdge& t, cs_hero& hero) {
             // Adds a further line-up of attack that holds nothing but this hero, and leaves the
             // veteran's own untouched. A check that stopped at the first line-up of that type
             // would not see the hero.
             t.player.state.bas.push_back({.type = cs_ba_type::offensive, .heros = {hero.guid}});
         }),
         sell, noSale},
        {"a sale of a hero away exploring", heroReady([](AtTheEdge& t, cs_hero& hero) {
             // The hero stands in the second place of a party in queue 3, with the other places
             // empty. The server therefore has to look past the first place and the first queue to
             // find him.
             t.player.state.explore.queue_list = {{.hero02_guid = hero.guid, .queue_type = 3}};
         }),
         sell, noSale},
        {"a sale of a hero of a hegemony team", heroReady([](AtTheEdge& t, cs_hero& hero) {
             // The hegemony teams are a list of their own, apart from `bas`, so a hero can be free
             // there and still be taken here.
             t.player.state.hegemony_bas = {{.season_id = 1, .team_id = 3, .heros = {hero.guid}}};
         }),
         sell, noSale},
        {"a sale of a protected hero", heroReady([](AtTheEdge&, cs_hero& hero) { hero.is_protect = 1; }), sell, noSale},
        {"a sale of a locked hero at its surcharge", heroReady([](AtTheEdge&, cs_hero& hero) { hero.is_lock = 1; }),
         [](AtTheEdge& t) {
             const cs_hero& hero = heroOf(t.player, t.hero);
             // The price is exactly the surcharge for a locked hero, and the refusal shows that
             // equality is not enough. spareHero picks a hero whose surcharge is above zero, so
             // the price sent is not zero and is not refused on that ground.
             return t.sell(hero, g_hero_k.at(hero.id).auction_lockHero_extra);
         },
         noSale},
        {"a sale of a hero bought within the freeze",
         heroReady([](AtTheEdge& t, cs_hero& hero) { hero.auction_freeze_ts = t.player.now() - 1; }), sell, noSale},
        {"a sale into the last place of the VIP level", placesFilled(1), sell, cs_error::ok},
        {"a sale with every place taken", placesFilled(0), sell, noSale},
        {"a sale of a card that is no hero of the ranks",
         [](AtTheEdge& t) {
             // Takes the first hero of the experience type from the table, where spareHero takes
             // one of the normal type. The table must hold such a row, as its id is read at once.
             t.hero = addHero(t.player,
                              g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::exp; })->id)
                          .guid;
         },
         sell, noSale},
        {"a hero put up as items, which the auction does not sell", heroReady([](AtTheEdge&, cs_hero&) {}),
         [](AtTheEdge& t) {
             // Hero and price are those of the allowed sale, and `sell_type` alone differs. The
             // guid is still sent, to show that the server goes by the type and does not sell the
             // hero under another name.
             return t.client.ask(
                 Request::auction_sell_submit,
                 codec::encode(cs_auction_submit{
                     .sell_type = cs_auction_sell_type::item, .sell_hero = t.hero, .single_price = 500}));
         },
         refused},
    };
    // Here the closures run, row by row. The snapshot is taken after the setter and before the
    // asker, so whatever a setter changed or sold counts as the state that a refusal must leave as
    // it was.
    expectEach(cases);
}

/// The season pass of the running season: the veteran is at level 12 of it with levels 1 to 3 claimed, without the
/// advance pass. Its ids are those of the sample: aim 2232000 + 100 (season - 1) + 10 week + number.
struct Season {
    // Gives the record itself and not a copy, so the setters change the pass through it.
    static cs_amass& of(AtTheEdge& t) { return t.player.state.amass; }
    // In season 3, aim 1 of week 2 is 2232000 + 200 + 20 + 1 = 2232221. `number` must stay below
    // 10: week 1 with number 10 gives the same id as week 2 with number 0.
    static uint32_t aim(AtTheEdge& t, uint8_t week, uint8_t number) {
        return 2232000 + 100 * (of(t).info.season_id - 1) + 10 * week + number;
    }
    // Finds the player's record of an aim or adds an empty one, so that an id does not end up with
    // two records of which the server might read the older. Use the reference at once, because
    // adding another aim may move the records.
    static cs_amass_aim& aimRecord(AtTheEdge& t, uint32_t id) {
        auto& aims = of(t).aims;
        const auto found = std::ranges::find(aims, id, &cs_amass_aim::id);
        return found == aims.end() ? aims.emplace_back(cs_amass_aim{.id = id}) : *found;
    }
    // The season's id is read from the player when the request is made. It cannot be fixed
    // earlier, since the table of cases is built before a player exists. `advance` chooses between
    // the two halves of a level's reward, which are claimed and recorded separately.
    static std::function<cs_error(AtTheEdge&)> claimLevel(uint16_t level, bool advance) {
        return [level, advance](AtTheEdge& t) {
            return t.client.ask(Request::amass_get_level_rewards,
                                codec::encode(cs_amass_get_rewards_level{of(t).info.season_id, level, advance}));
        };
    }
    // Asks by week and number, and the full id is worked out for the player's season at that
    // moment. It must use the same `aim` as the setters, or the row would claim another aim than
    // the one it prepared.
    static std::function<cs_error(AtTheEdge&)> claimAim(uint8_t week, uint8_t number) {
        return [week, number](AtTheEdge& t) {
            return t.client.ask(Request::amass_get_aim_rewards,
                                codec::encode(cs_amass_get_rewards_aim{of(t).info.season_id, aim(t, week, number)}));
        };
    }
    // The week's own reward, which hangs on the claims of its aims and not just on their being
    // done: the rows open week 1 with three aims claimed and refuse it with two.
    static std::function<cs_error(AtTheEdge&)> claimWeek(uint8_t week) {
        return [week](AtTheEdge& t) {
            return t.client.ask(Request::amass_get_week_rewards,
                                codec::encode(cs_amass_get_rewards_week{of(t).info.season_id, week}));
        };
    }
    // The request carries nothing but the season. Whether the pass is owned and whether the box
    // was bought before, the server must take from its own records.
    static std::function<cs_error(AtTheEdge&)> buyBox() {
        return [](AtTheEdge& t) {
            return t.client.ask(Request::amass_buy_advance_box, codec::encode(cs_uint16{of(t).info.season_id}));
        };
    }
    // Read from the global variables at each call, so the setters follow the table. A negative
    // value there would become a huge cost in the conversion.
    static uint32_t exchangeCost() {
        return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::amass_exchange_item_need_exp));
    }
    // The pass's level from which surplus experience can be exchanged; `surplus` sets the player
    // on it or just below.
    static uint16_t exchangeLevel() {
        return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::amass_exchange_item_need_level));
    }
};

/// Today's record of the player in one of the alliance's activities or boxes.
cs_alliance_member_active& activeRecord(AtTheEdge& t, uint8_t activity, uint8_t box) {
    auto& all = t.player.state.alliance_data.actives;
    // Drops an earlier record with the same pair of activity and box, so the one added below is
    // the one that counts. Activities are kept with box 0 and boxes with activity 0, which is why
    // both numbers have to match.
    std::erase_if(all, [&](const auto& record) { return record.active_id == activity && record.box_id == box; });
    // The timer is copied from today's counters, which makes this a record of today. With a
    // default timer the server could take it for one of a past day and ignore what the setter
    // wrote into it.
    return all.emplace_back(
        cs_alliance_member_active{.active_id = activity, .box_id = box, .timer = countersToday(t.player).timer});
}

cs_alliance_member_salary& salaryRecord(AtTheEdge& t, E_g_alliance_salary_type type) {
    auto& all = t.player.state.alliance_data.salarys;
    // The same replacement as in activeRecord, with the salary's type as the key: one record for
    // each type, stamped with today's timer.
    std::erase_if(all, [&](const auto& record) { return record.type == idOf(type); });
    return all.emplace_back(cs_alliance_member_salary{.type = idOf(type), .timer = countersToday(t.player).timer});
}

/// Today's record of a daily task or box; the day's others are cleared.
cs_routine& routineRecord(AtTheEdge& t, cs_routine key) {
    auto& all = t.player.state.routines;
    // Other tasks finished today would add their points to those of the daily boxes. Clearing them
    // lets boxOfPoints count on the points of one task.
    all.clear();
    // `key` came by value, so the caller's fields are kept and the timer alone is filled in.
    // Without today's timer the record would not belong to the current day.
    key.timer = countersToday(t.player).timer;
    return all.emplace_back(key);
}

/// An achievement that the player has not reached: he has no record of it.
cs_achievement unreached(const Player& player) {
    // Walks the table in its order and returns the first achievement of which the player has no
    // record. A record stands for having reached it, whether the reward was taken or not.
    for (const g_achievement& row : g_achievement_k) {
        const cs_achievement key{static_cast<uint8_t>(row.type), row.index};
        if (std::ranges::count(player.state.achievements, key, &cs_achievement_info::achievement) == 0) return key;
    }
    // Reports the failure without stopping, since the function has to return a value. The empty
    // key that follows is still sent, but the case has failed by then.
    ADD_FAILURE() << "the veteran has reached every achievement";
    return {};
}

/// The claims and shops whose limits the tables give, each asked one past its edge as a client of the protocol
/// may, beside the last that the limit allows.
TEST(TableLimits, ClaimsAndShopsHoldOnTheServerAndARefusalMovesNothing) {
    // The general refusal. Many requests in this test answer with a code of their own instead,
    // such as those of the pass, the alliance or the maze, and the rows expect exactly that code,
    // because a client shows its message by it.
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    // Leaves the veteran as he logs in, which for the pass is already an edge: at level 12 with 1
    // to 3 claimed, claiming 12 is allowed, 13 is too high and 3 has been paid.
    const auto none = [](AtTheEdge&) {};
    const auto withThePass = [](AtTheEdge& t) { Season::of(t).info.bought_advance = true; };
    // `short_` is how far the count stays below the aim's need, and `got` marks it as claimed.
    // aimDone(1, 1, 0) is ready to claim, aimDone(1, 1, 1) lacks one, and aimDone(1, 1, 0, true)
    // has been paid.
    const auto aimDone = [](uint8_t week, uint8_t number, int short_, bool got = false) {
        return [=](AtTheEdge& t) {
            const uint32_t id = Season::aim(t, week, number);
            // The whole record is overwritten, so nothing of the veteran's earlier progress on
            // this aim is left in it.
            Season::aimRecord(t, id) = {id, g_amass_aim_k.at(id).need_times - short_, got};
        };
    };
    // Marks the aims 1 to `aimsClaimed` of the week as done and claimed. Two of them leave the
    // week's reward shut and three open it.
    const auto weekDone = [](uint8_t week, uint8_t aimsClaimed) {
        return [=](AtTheEdge& t) {
            for (uint8_t number = 1; number <= aimsClaimed; ++number) {
                const uint32_t id = Season::aim(t, week, number);
                Season::aimRecord(t, id) = {id, g_amass_aim_k.at(id).need_times, true};
            }
        };
    };
    const auto exchangeOf = [](uint16_t count) { return asking(Request::amass_exchange_item, cs_uint16{count}); };
    /// Surplus experience for so many exchanges, less `short_`, at so many levels below the one that opens them.
    const auto surplus = [](uint32_t exchanges, int short_, int levelsShort) {
        // With two exchanges and short_ 1 the experience is twice the cost less 1: at a cost of
        // 100 that is 199, enough for one exchange but not for the two asked. The third number
        // lowers the pass's level below the one that opens the exchange, with the experience left
        // sufficient, so that each bar is tested alone.
        return [=](AtTheEdge& t) {
            Season::of(t).info.exp = exchanges * Season::exchangeCost() - short_;
            Season::of(t).info.level = static_cast<uint16_t>(Season::exchangeLevel() - levelsShort);
        };
    };
    /// As `set` leaves the pass, with the reward of each level up to its own claimed: only the surplus is left.
    const auto levelsClaimed = [](std::function<void(AtTheEdge&)> set) {
        return [=](AtTheEdge& t) {
            set(t);
            cs_amass& amass = Season::of(t);
            // Runs after `set`, because the loop below goes up to the level that `set` has left.
            // The old claims are cleared first, so that levels 1 to 3 are not recorded twice.
            amass.levels.clear();
            for (uint16_t level = 1; level <= amass.info.level; ++level)
                amass.levels.push_back({amass.info.season_id, level, false});
        };
    };

    /// The climb shop's blue gear: three a day from the first floor; the purple from the third floor climbed.
    const uint16_t blue = 1, purple = 4;
    // `times` is what was bought of the good today and `floors` is how far the player has climbed.
    // With a limit of three, two bought leave one: a request for 1 passes and for 2 fails. The
    // purple good is asked at 3 floors and at 2, with none bought.
    const auto climbShopBought = [](uint16_t id, uint8_t times, uint8_t floors = 10) {
        return [=](AtTheEdge& t) {
            t.player.state.climb_num = floors;
            // Coins enough to keep the price out of these rows.
            t.player.state.climb_coin = 10000;
            // The timer starts now and runs a day, so the count of purchases is still in force
            // when the request comes.
            t.player.state.climb_shops = {{static_cast<uint8_t>(id), times, t.player.timer(86400)}};
        };
    };
    // The count is sent as it stands, zero included: a purchase of none must be refused and not
    // answered as a success that did nothing.
    const auto buyInTheClimbShop = [](uint16_t id, uint16_t count) {
        return asking(Request::climb_shop_buy_item, cs_uint16_double{id, count});
    };

    // Puts the player at the head of an alliance and then runs the given setter. The membership
    // has to come first, because the inner setters write into his alliance data, and some look up
    // the alliance itself.
    const auto inAnAlliance = [](std::function<void(AtTheEdge&)> then) {
        return [then](AtTheEdge& t) {
            presideOverAlliance(t.player);
            then(t);
        };
    };
    const uint8_t donations = idOf(E_g_alliance_active::donate);
    /// Today's donations, so many short of the activity's count.
    const auto donated = [=](int short_, bool got = false) {
        return inAnAlliance([=](AtTheEdge& t) {
            cs_alliance_member_active& record = activeRecord(t, donations, 0);
            // Times done are the activity's full count less `short_`, so donated(0) has reached it
            // and donated(1) is one below. The flag in the next line is set separately, since a
            // finished activity may or may not have been paid.
            record.times = static_cast<uint8_t>(g_alliance_active_k.at(E_g_alliance_active::donate).max_count - short_);
            record.is_get = got;
        });
    };
    const auto claimActivity = asking(Request::alliance_active_get_rewarad, cs_uint16{donations});
    const auto activityPoints = [=](int short_, bool opened = false) {
        return inAnAlliance([=](AtTheEdge& t) {
            // Points for the box are a counter of the day, while the opening of the box is a
            // record. The limit is the need of box 1, less `short_`.
            countersToday(t.player).alliance_active =
                static_cast<uint16_t>(g_alliance_active_box_k.at(1).need_integral - short_);
            // An opened box is a record with activity 0 and the box's number, with `times` at 1.
            // The points stay sufficient, so the repeated opening is refused for this record.
            if (opened) activeRecord(t, 0, 1).times = 1;
        });
    };
    /// The task salary at the vault's first level.
    const auto tasksDone = [=](int short_, bool got = false) {
        return inAnAlliance([=](AtTheEdge& t) {
            // The salary's table has two keys, the type and the level of the vault. Level 1 is
            // used here, so the need matches as long as the alliance's vault stands at that level.
            const auto& row = g_alliance_salary_k.at(E_g_alliance_salary_type::task, 1);
            cs_alliance_member_salary& record = salaryRecord(t, E_g_alliance_salary_type::task);
            // As with donations, the count is the need less `short_`, and `is_get` tells a salary
            // that was paid from one that is due.
            record.times = static_cast<uint8_t>(row.need_times - short_);
            record.is_get = got;
        });
    };
    const auto claimSalary = asking(Request::alliance_get_salary_rwd, cs_uint8{idOf(E_g_alliance_salary_type::task)});
    // Signing in is done once a day, so one recorded time is enough for the next attempt to be
    // refused. The record does not need `is_get`.
    const auto signedIn =
        inAnAlliance([](AtTheEdge& t) { activeRecord(t, idOf(E_g_alliance_active::sign), 0).times = 1; });
    const auto donationsMade = [=](int left) {
        return inAnAlliance([=](AtTheEdge& t) {
            // The limit on donations comes from a global variable and not from the VIP row, and it
            // is a different one from the count that `donated` uses for the reward.
            countersToday(t.player).alliance_donate_times = static_cast<uint8_t>(
                TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_times_max_daily) - left);
        });
    };

    // The limit is that of the player's VIP row, and the count stops `left` short of it. The
    // allowed row uses 1 and the refused one 0.
    const auto recruitShopRefreshed = [](int left) {
        return [=](AtTheEdge& t) {
            countersToday(t.player).refresh_recruit_shop_times =
                static_cast<uint8_t>(t.vip().recruit_shop_refresh_times - left);
        };
    };
    const auto recruitGood = [](uint8_t state) {
        return [=](AtTheEdge& t) {
            // Uses the second good in stock, so the shop must hold at least two; `at` throws if it
            // does not.
            cs_recruit_shop_item& good = t.player.state.recruit_shop_goods.items.at(1);
            good.state = state;
            // `t.hero` carries the guid of the good here and not that of a hero. It is the one
            // field that a setter can use to tell the asker which record it prepared, so
            // buyRecruitGood must follow this setter.
            t.hero = good.guid;
        };
    };
    const auto buyRecruitGood = [](AtTheEdge& t) {
        return t.client.ask(Request::recruit_shop_goods_buy, codec::encode(cs_ulong{t.hero}));
    };
    // The stock falls due when the whole interval has passed: 3600 of 3600 seconds allows the
    // restock, 3599 is one second too early. The goods themselves are left as they are.
    const auto restockedAgo = [](uint32_t seconds, uint32_t interval) {
        return [=](AtTheEdge& t) { t.player.state.recruit_shop_goods.timer = {t.player.now() - seconds, interval}; };
    };

    /// The activity mall's first good, three a day.
    const auto activityMallBought = [](uint32_t times) {
        // Replaces the mall's records by one for good 1, with `times` bought and a timer that runs
        // a day from now. With three a day, 2 leaves one and 3 leaves none.
        return [=](AtTheEdge& t) { t.player.state.activity_mall.mallList = {{1, times, t.player.timer(86400)}}; };
    };
    const auto buyInTheActivityMall = [](uint32_t count) {
        return asking(Request::request_activity_mall, cs_uint32_double{1, count});
    };

    /// The daily task of three story battles, and the boxes of 20 and 50 points.
    const auto storyBattles = idOf(E_g_routine_type::battle_story_battle_normal);
    // The task needs three battles, so a count of 3 may be claimed and 2 may not. `got` marks it
    // as paid with the count still at 3, which makes the flag the reason for the refusal.
    const auto storyTask = [=](uint32_t count, bool got = false) {
        return [=](AtTheEdge& t) { routineRecord(t, {.routine_type = storyBattles, .count = count, .is_get = got}); };
    };
    const auto claimTask = asking(Request::get_routine_rwd, cs_uint8{storyBattles});
    const auto boxOfPoints = [=](bool got) {
        return [=](AtTheEdge& t) {
            // This call must come before the box is added, because routineRecord clears the list.
            // The task is recorded as done and claimed, and its points reach the first box but not
            // the second.
            routineRecord(t, {.routine_type = storyBattles, .count = 3, .is_get = true});
            // The box has a record even where it is not yet paid. What the server has to read is
            // `is_get`, not whether a record exists.
            t.player.state.routines.push_back({.box_id = 1, .is_get = got, .timer = countersToday(t.player).timer});
        };
    };
    const auto claimBox = [](uint8_t id) { return asking(Request::get_routine_box_rwd, cs_uint8{id}); };

    const auto achievementClaimed = [](bool got) {
        return [=](AtTheEdge& t) {
            // Sets the flag on every record the player has, though the asker claims the first one
            // alone; the setter thus need not know which that is.
            for (cs_achievement_info& record : t.player.state.achievements) record.got_rewards = got;
        };
    };
    const auto claimFirstAchievement = [](AtTheEdge& t) {
        // The key is read from the first record, so the veteran must have reached at least one
        // achievement; `at` throws otherwise.
        return t.client.ask(Request::achievement_get_rewards,
                            codec::encode(t.player.state.achievements.at(0).achievement));
    };
    // The key is looked up at the time of the request and names an achievement from the table, so
    // the refusal is about its not being reached and not about an unknown id.
    const auto claimUnreached = [](AtTheEdge& t) {
        return t.client.ask(Request::achievement_get_rewards, codec::encode(unreached(t.player)));
    };

    const auto salariesDrawn = [](int left) {
        return [=](AtTheEdge& t) {
            // Draws already made today are the VIP limit less `left`. salariesDrawn(1) allows a
            // single draw and refuses two at once, and the diamonds in the next line keep the
            // price from being the reason.
            countersToday(t.player).salary_times = static_cast<uint8_t>(t.vip().salary_times - left);
            t.player.state.diamond = 100000;
        };
    };
    /// Two draws left, at the VIP level so far short of the one that draws many at once.
    const auto manyDrawsAtVip = [=](int short_) {
        return [=](AtTheEdge& t) {
            // The VIP level must be set before salariesDrawn runs, because that takes its limit
            // from the row of the current VIP level. In the other order the count of draws would
            // belong to the old level, and two left would not be two.
            t.player.state.player_info.vip =
                static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::salary_many_times_need) - short_);
            salariesDrawn(2)(t);
        };
    };
    /// The draws' table holds no row of the player's level.
    const Setter noDrawsOfHisLevel = [](AtTheEdge& t) {
        // The table is keyed by level and number of the draw, so the rows of one level are erased
        // one by one. The counter is an int because a uint8_t goes from 255 back to 0, and the
        // loop would not end.
        for (int times = 1; times <= 255; ++times)
            g_salary_level_k.erase(t.player.state.player_info.level, static_cast<uint8_t>(times));
    };
    const auto drawSalary = [](uint8_t times) { return asking(Request::get_salary_reward, cs_uint8{times}); };
    const auto salaryBox = [](int short_, bool got = false) {
        return [=](AtTheEdge& t) {
            // The box opens at a number of draws made today, so this counter serves both as the
            // day's limit and as progress. salaryBox(0) is at the need, salaryBox(1) one below.
            countersToday(t.player).salary_times = static_cast<uint8_t>(g_salary_box_k.at(1).need_times - short_);
            // A claimed box has a record with today's timer. Without `got` the records are left as
            // the veteran has them.
            if (got) t.player.state.salary_boxes = {{1, countersToday(t.player).timer, true}};
        };
    };
    const auto claimSalaryBox = asking(Request::get_salary_box_reward, cs_uint8{1});

    // Replaces the list of boxes bought by the given one and provides the paid kind of diamonds,
    // so a refusal comes from the VIP level or from an earlier purchase.
    const auto vipBoxes = [](std::vector<uint8_t> bought) {
        return [=](AtTheEdge& t) {
            t.player.state.vip_boxes = bought;
            t.player.state.diamond_real = 100000;
        };
    };
    // The box is counted from the player's VIP level at the time of the request: 0 asks for the
    // box of his own level, 1 for the next one, which he has not reached.
    const auto buyVipBox = [](int aboveVip) {
        return [=](AtTheEdge& t) {
            return t.client.ask(
                Request::buy_vip_box,
                codec::encode(cs_uint8{static_cast<uint8_t>(t.player.state.player_info.vip + aboveVip)}));
        };
    };

    /// The day's purchases or refreshes of a VIP limit, so many short of it, with the money for more.
    const auto vipTimesLeft = [](uint8_t cs_daily_appointed::* counter, uint8_t g_vip::* limit, int left) {
        return [=](AtTheEdge& t) {
            // The two member pointers name a counter of the day and the VIP column that limits it,
            // so one setter serves shops, sweeps and explorations. The pair must belong together;
            // the compiler accepts any two uint8_t members. `left` must not exceed the limit, or
            // the cast would wrap.
            countersToday(t.player).*counter = static_cast<uint8_t>(t.vip().*limit - left);
            // Every purse that the callers' purchases might draw on is filled, since the helper
            // does not know in which money a price is set.
            t.player.state.diamond = 100000;
            t.player.state.diamond_real = 100000;
            t.player.state.money = 10000000;
        };
    };
    const auto allianceShopRefreshed = [=](int left) {
        // The count is written after the player has joined, by the order that inAnAlliance keeps.
        return inAnAlliance(
            vipTimesLeft(&cs_daily_appointed::alliance_shop_ref_times, &g_vip::alliance_shop_ref_times, left));
    };
    const auto warShopRefreshed = [=](int left) {
        return [=](AtTheEdge& t) {
            vipTimesLeft(&cs_daily_appointed::jueZhan_shop_refersh_times, &g_vip::jueZhan_shop_refresh_times, left)(t);
            // Restarts the shop's timer for an hour from now, so the stock is current and the row
            // concerns the player's own refresh, not one that has fallen due.
            t.player.state.jueZhan_shops.timer = t.player.timer(3600);
        };
    };
    /// The maze's entries bought today so many short of the VIP's, with `used` of the day's free ones used.
    const auto mazeEntriesBought = [=](int left, uint8_t used) {
        return inAnAlliance([=](AtTheEdge& t) {
            cs_daily_calendar& today = t.player.state.daily_calendar;
            // These counters are in the daily calendar and not among those of countersToday, so
            // vipTimesLeft cannot set them.
            today.alliance_maze_buy_times = static_cast<uint8_t>(t.vip().alliance_maze_buy_times - left);
            // Two limits meet in a purchase of entries: the VIP's number, and the entries already
            // used. The rows pass 255 used, the most the field holds, so that the second limit is
            // out of the way while the first is tested.
            today.alliance_maze_times = used;
            t.player.state.diamond = 100000;
        });
    };
    const auto buyMazeEntries = [](uint8_t count) {
        return asking(Request::request_buy_alliance_maze_times, cs_uint8{count});
    };
    /// The maze's free entries of the day so many short of used, none bought.
    const auto mazeEntriesLeft = [=](int left) {
        return inAnAlliance([=](AtTheEdge& t) {
            cs_daily_calendar& today = t.player.state.daily_calendar;
            // With none bought, the day's allowance is the free entries alone, so the subtraction
            // below gives exactly `left`.
            today.alliance_maze_buy_times = 0;
            today.alliance_maze_times =
                static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times) - left);
            // The result is dropped. The maze is looked up once here, before expectEach takes its
            // snapshot and before fightInTheMaze asks for it again.
            mazeOf(t.server.world(), *allianceOf(t.player));
        });
    };
    /// A battle on the first point of the maze that is open to it.
    const auto fightInTheMaze = [](AtTheEdge& t) {
        const ServerMaze& maze = mazeOf(t.server.world(), *allianceOf(t.player));
        // Looks for a cell of the maze's own map that is a pathway, that stands for its own point
        // (mazePointOf gives back its index), that can be reached and that is not yet cleared.
        // Leave out one of these and the request might be refused for the cell instead of for the
        // entries. The row relies on the map having at least one such cell.
        const g_alliance_maze_map* open = g_alliance_maze_map_k.findIf([&](const g_alliance_maze_map& cell) {
            return cell.id == maze.mapId && cell.point_type == idOf(E_g_alliance_maze_pint_type::pathways) &&
                   mazePointOf(maze, cell.index) == cell.index && mazePointReachable(maze, cell.index) &&
                   !mazePointCleared(maze, cell.index);
        });
        const cs_ba& lineUp = *std::ranges::find(t.player.state.bas, cs_ba_type::offensive, &cs_ba::type);
        // The refused row asks for the same kind of cell with the same line-up, so the two rows of
        // the maze differ in the entries left and in nothing else.
        return t.client.ask(Request::request_get_maze_start_battle,
                            codec::encode(cs_alliance_maze_battle_start{.index = open->index, .nd = 1, .ba = lineUp}));
    };
    /// The climb's sweeps bought today so many short of the VIP's, and `left` sweeps of the day still to make.
    const auto sweepsBought = [=](int short_, uint32_t sweepsLeft) {
        return [=](AtTheEdge& t) {
            // Has to come first: it writes the number of sweeps bought, and the allowance below
            // adds that number to the free ones.
            vipTimesLeft(&cs_daily_appointed::buy_climb_sweep_times, &g_vip::buy_climb_sweep_times, short_)(t);
            cs_daily_appointed& today = countersToday(t.player);
            const auto allowed =
                TableUtil::GetGlobalVarInt(E_g_global_var::climb_daily_sweep_times) + today.buy_climb_sweep_times;
            // Sweeps made are the allowance less those left. With 3 free and 4 bought the
            // allowance is 7, so `sweepsLeft` 1 stores 6. A purchase is allowed once none is left,
            // so the rows vary this number and the VIP limit apart from each other.
            today.climb_sweep_times = static_cast<uint8_t>(allowed - sweepsLeft);
        };
    };
    /// Of the day's sweeps of the climb, free and bought, so many left.
    const auto climbSweepsLeft = [=](uint32_t left) {
        return [=](AtTheEdge& t) {
            // Zero short of the VIP limit means that every purchase of the day has been made, so
            // the sweeps left are the last that the day can give.
            sweepsBought(0, left)(t);
            // Sets a climb of ten floors, so there is something to sweep and the row rests on the
            // count.
            t.player.state.climb_num = 10;
        };
    };
    const auto explorationsBought = [=](int left) {
        return vipTimesLeft(&cs_daily_appointed::explore_buy_time, &g_vip::buy_explore_times, left);
    };
    const auto buyExplorations = [](uint8_t count) {
        return asking(Request::request_buy_explore_time, cs_uint8{count});
    };
    /// The day's explorations, free and bought, so many short of made, with no party out.
    const auto explorationsLeft = [](int left) {
        return [=](AtTheEdge& t) {
            cs_daily_appointed& today = countersToday(t.player);
            // The allowance is the free explorations plus those bought, whatever number the player
            // already has of these. Counting the free ones alone would leave him more than `left`
            // if he had bought some.
            today.explore_time = static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::explore_times) +
                                                      today.explore_buy_time - left);
            // A party still out would hold its queue and its heroes, and the first five heroes are
            // needed for the request.
            t.player.state.explore.queue_list.clear();
            t.player.state.money = 10000000;
        };
    };
    // Names the header's function as an Asker so that it reads like the other entries of the
    // table. It sends the first five heroes, which the player must have.
    const Asker explore = exploreWithTheFirstFive;

    /// The medic box, granted so long ago for its hour and not bought.
    const auto medicBoxGrantedAgo = [](uint32_t seconds) {
        return [=](AtTheEdge& t) {
            // The timer lasts 3600 seconds: after 3599 one second is left and the order is
            // accepted, after 3600 the box has ended. The list is replaced, so no other box can
            // answer for it.
            t.player.state.limit_time_box_list = {{.box_id = 1, .timer = {t.player.now() - seconds, 3600}}};
        };
    };
    const auto orderMedicBox = asking(Request::buy_limit_time_box, cs_uint8_double{1, 1});
    /// The first flash sale, to a player who has paid nothing, so many levels short of the one that opens it.
    const auto flashSaleShortBy = [](int levels) {
        return [=](AtTheEdge& t) {
            // Also sets the VIP level to 0, so neither the VIP level nor, by the two lines that
            // follow, an earlier payment can open the sale in place of the player's level.
            t.levelFor(E_g_function::secKill, levels);
            t.player.state.pay_rwd_status_first = cs_pay_rwd_status::none;
            t.player.state.cheap_pay_count = {0};
        };
    };
    // The order goes through the general request for payments, with the type that marks a flash
    // sale. The limit on the sale must hold there too, before an order is accepted.
    const auto orderFlashSale = asking(Request::pay_request, cs_pay_request{.type = cs_pay_type::cheap_pay, .id = 1});
    /// The free pay-back gift, which waits for a minute online: so many seconds online, the gift taken or not.
    const uint8_t freePayBack = 1;
    const auto freeGiftOnlineFor = [=](uint32_t seconds, bool taken = false) {
        return [=](AtTheEdge& t) {
            t.player.state.total_online_dur = seconds;
            // The login is moved to this moment, so the present session adds nothing to the total
            // above. Otherwise the seconds since login could lift 59 to 60 and the refused row
            // would pass.
            t.player.state.login_ts = static_cast<uint32_t>(t.player.now());
            auto& records = t.player.state.pay_return_money_gift_records;
            // Removes an earlier record of the gift, so that `taken` alone decides whether there
            // is one. Records of other gifts are kept.
            std::erase_if(records, [=](const auto& record) { return record.gift_id == freePayBack; });
            if (taken) records.push_back({freePayBack, static_cast<uint32_t>(t.player.now()), false});
        };
    };
    const auto takeFreePayBack = asking(Request::get_pay_return_money_free_gift, cs_uint8{freePayBack});
    /// The Treasurer's Gift, which returns more a week after it is taken: taken so many days ago, its return claimed or
    /// not.
    const uint8_t weekPayBack = 3;
    const auto payBackTaken = [=](uint32_t daysAgo, bool claimed = false) {
        return [=](AtTheEdge& t) {
            // Taken 8 days ago, the gift is past its week and the return is due; taken 0 days ago,
            // it is not. Day 7 itself is not tested, so the rows do not fix the exact second.
            const auto taken = static_cast<uint32_t>(t.player.now() - daysAgo * 86400);
            t.player.state.pay_return_money_gift_records = {{weekPayBack, taken, claimed}};
        };
    };
    const auto claimPayBackReturn = asking(Request::get_pay_return_money_return_reward, cs_uint8{weekPayBack});

    // The table follows the order of the setters above: pass, climb shop, alliance, recruit shop,
    // mall, daily tasks, salary, refreshes, maze, sweeps, explorations and timed offers. Some
    // names, such as "two where one is left", make sense just after the row before them, so keep
    // the groups together.
    const Case cases[] = {
        {"the season's reward of the pass's level", none, Season::claimLevel(12, false), cs_error::ok},
        {"the reward of a level above it", none, Season::claimLevel(13, false), refused},
        {"a level's reward claimed again", none, Season::claimLevel(3, false), cs_error::amass_rewards_level_got},
        {"a level's advance reward without the pass", none, Season::claimLevel(4, true),
         cs_error::amass_advance_notbuy},
        {"a level's advance reward with the pass", withThePass, Season::claimLevel(4, true), cs_error::ok},
        {"an advance reward claimed again",
         [](AtTheEdge& t) {
             Season::of(t).info.bought_advance = true;
             // Records the advance half of level 4 as claimed and leaves its ordinary half open.
             // The pass is owned and the level reached, so this record is the reason for the
             // refusal.
             Season::of(t).levels.push_back({Season::of(t).info.season_id, 4, true});
         },
         Season::claimLevel(4, true), cs_error::amass_rewards_level_got},
        {"an advance reward above the pass's level", withThePass, Season::claimLevel(13, true), refused},
        {"the last level's advance half, which has none",
         [](AtTheEdge& t) {
             Season::of(t).info.bought_advance = true;
             // Level 30 is reached and the pass owned, so neither of them refuses. What is left is
             // that the level has no advance reward, for which the server has a code of its own.
             Season::of(t).info.level = 30;
         },
         Season::claimLevel(30, true), cs_error::amass_rewards_level_notneed},
        {"an aim done", aimDone(1, 1, 0), Season::claimAim(1, 1), cs_error::ok},
        {"an aim one short", aimDone(1, 1, 1), Season::claimAim(1, 1), cs_error::amass_aim_notneed},
        {"an aim claimed again", aimDone(1, 1, 0, true), Season::claimAim(1, 1), cs_error::amass_rewards_aim_got},
        {"an advance aim without the pass", aimDone(1, 2, 0), Season::claimAim(1, 2), cs_error::amass_advance_notbuy},
        {"a week of its aims claimed", weekDone(1, 3), Season::claimWeek(1), cs_error::ok},
        {"a week with an aim unclaimed", weekDone(1, 2), Season::claimWeek(1), refused},
        {"a week claimed again",
         [](AtTheEdge& t) {
             for (uint8_t number = 1; number <= 3; ++number) {
                 const uint32_t id = Season::aim(t, 1, number);
                 Season::aimRecord(t, id) = {id, g_amass_aim_k.at(id).need_times, true};
             }
             // The loop above has claimed the three aims that the week needs. This adds the claim
             // of the week itself, so the answer must be that it was paid and not that an aim is
             // missing.
             Season::of(t).weeks.push_back({Season::of(t).info.season_id, 1});
         },
         Season::claimWeek(1), cs_error::amass_rewards_week_got},
        {"the claim of all with only advance halves left without the pass",
         [](AtTheEdge& t) {
             // At level 3 the ordinary rewards of 1 to 3 are all claimed, and no experience is
             // left for an exchange. The advance halves remain, but they need the pass, so the
             // claim of all would pay nothing and is refused.
             Season::of(t).info.level = 3;
             Season::of(t).info.exp = 0;
         },
         asking(Request::amass_one_key_get_rewards), refused},
        {"the claim of all with levels left", none, asking(Request::amass_one_key_get_rewards), cs_error::ok},
        {"the claim of all with only the surplus of an exchange left", levelsClaimed(surplus(1, 0, 0)),
         asking(Request::amass_one_key_get_rewards), cs_error::ok},
        {"the claim of all with less surplus than an exchange", levelsClaimed(surplus(1, 1, 0)),
         asking(Request::amass_one_key_get_rewards), refused},
        {"the claim of all with surplus below the level that opens the exchange", levelsClaimed(surplus(1, 0, 1)),
         asking(Request::amass_one_key_get_rewards), refused},
        {"the exchange of all the surplus", surplus(2, 0, 0), exchangeOf(2), cs_error::ok},
        {"an exchange past the surplus", surplus(2, 1, 0), exchangeOf(2), refused},
        {"an exchange below the level that opens it", surplus(2, 0, 1), exchangeOf(2), refused},
        {"the advance box with the pass",
         [](AtTheEdge& t) {
             Season::of(t).info.bought_advance = true;
             t.player.state.diamond = 10000;
         },
         Season::buyBox(), cs_error::ok},
        {"the advance box without the pass", none, Season::buyBox(), cs_error::amass_advance_notbuy},
        {"the advance box bought again",
         [](AtTheEdge& t) {
             Season::of(t).info.bought_advance = true;
             // Pass and money are in order, as in the allowed row, and just this flag differs.
             Season::of(t).info.bought_advance_box = true;
             t.player.state.diamond = 10000;
         },
         Season::buyBox(), cs_error::amass_advance_box_bought},

        {"the climb shop's last purchase of a good today", climbShopBought(blue, 2), buyInTheClimbShop(blue, 1),
         cs_error::ok},
        {"two where one is left", climbShopBought(blue, 2), buyInTheClimbShop(blue, 2), refused},
        {"a good at the floor that opens it", climbShopBought(purple, 0, 3), buyInTheClimbShop(purple, 1),
         cs_error::ok},
        {"a good below that floor", climbShopBought(purple, 0, 2), buyInTheClimbShop(purple, 1), refused},
        {"none of a good", climbShopBought(blue, 0), buyInTheClimbShop(blue, 0), refused},

        {"the alliance's reward of an activity done", donated(0), claimActivity, cs_error::ok},
        {"an activity one short", donated(1), claimActivity, cs_error::alliance_active_times_deficiency},
        {"an activity's reward claimed again", donated(0, true), claimActivity, cs_error::alliance_active_already_get},
        {"the alliance's sign-in done today", signedIn, asking(Request::alliance_sign),
         cs_error::alliance_active_already_get},
        {"the alliance's activity box at its points", activityPoints(0),
         asking(Request::alliance_active_box, cs_uint8{1}), cs_error::ok},
        {"a point short", activityPoints(1), asking(Request::alliance_active_box, cs_uint8{1}),
         cs_error::alliance_active_times_deficiency},
        {"the box opened again", activityPoints(0, true), asking(Request::alliance_active_box, cs_uint8{1}),
         cs_error::alliance_active_already_get},
        {"the alliance's salary of tasks done", tasksDone(0), claimSalary, cs_error::ok},
        {"a task short", tasksDone(1), claimSalary, refused},
        {"the salary claimed again", tasksDone(0, true), claimSalary, refused},
        {"the day's last donation", donationsMade(1), asking(Request::alliance_donate, cs_uint8{1}), cs_error::ok},
        {"a donation past them", donationsMade(0), asking(Request::alliance_donate, cs_uint8{1}), refused},

        {"the recruit shop's last refresh of the VIP level", recruitShopRefreshed(1),
         asking(Request::recruit_shop_refresh), cs_error::ok},
        {"a refresh past them", recruitShopRefreshed(0), asking(Request::recruit_shop_refresh), refused},
        {"a good of the recruit shop", recruitGood(0), buyRecruitGood, cs_error::ok},
        {"a good bought already", recruitGood(1), buyRecruitGood, refused},
        {"a restock when the stock is due", restockedAgo(3600, 3600), asking(Request::recruit_shop_goods_get),
         cs_error::ok},
        {"a restock before it", restockedAgo(3599, 3600), asking(Request::recruit_shop_goods_get), refused},

        {"the activity mall's last of a good today", activityMallBought(2), buyInTheActivityMall(1), cs_error::ok},
        {"two where one is left", activityMallBought(2), buyInTheActivityMall(2), refused},
        {"one where none is left", activityMallBought(3), buyInTheActivityMall(1), refused},
        {"none of a good of the activity mall", activityMallBought(0), buyInTheActivityMall(0), refused},

        {"a daily task done", storyTask(3), claimTask, cs_error::ok},
        {"a daily task one short", storyTask(2), claimTask, refused},
        {"a daily task paid again", storyTask(3, true), claimTask, refused},
        {"the daily box of the points made", boxOfPoints(false), claimBox(1), cs_error::ok},
        {"a box of more points", boxOfPoints(false), claimBox(2), refused},
        {"a daily box paid again", boxOfPoints(true), claimBox(1), refused},

        {"an achievement reached", achievementClaimed(false), claimFirstAchievement, cs_error::ok},
        {"an achievement paid again", achievementClaimed(true), claimFirstAchievement, refused},
        {"an achievement not reached", none, claimUnreached, refused},

        {"the day's last salary", salariesDrawn(1), drawSalary(1), cs_error::ok},
        {"two salaries where one is left", salariesDrawn(1), drawSalary(2), refused},
        {"a salary of a level that the draws' table lacks", both(salariesDrawn(1), noDrawsOfHisLevel), drawSalary(1),
         refused},
        {"two salaries at once at the VIP level that draws many", manyDrawsAtVip(0), drawSalary(2), cs_error::ok},
        {"two salaries at once below it", manyDrawsAtVip(1), drawSalary(2), refused},
        {"two salaries whose prices pass what a purse holds together",
         both(manyDrawsAtVip(0),
              [](AtTheEdge& t) {
                  // Read after manyDrawsAtVip has set it, by the order of `both`. The next two
                  // draws are therefore numbers done + 1 and done + 2, and those are the rows to
                  // change.
                  const uint32_t done = countersToday(t.player).salary_times;
                  for (uint32_t k = done + 1; k <= done + 2; ++k) {
                      g_salary_level row = g_salary_level_k.at(t.player.state.player_info.level, k);
                      row.need_res_type = idOf(E_g_res_type::diamond);
                      // One price is 2147483648, which 32 bits can hold. Two of them make
                      // 4294967296, which wraps to 0 in 32 bits, and both draws would then be
                      // free. The sum has to be formed in a wider type or checked.
                      row.need_res_value = 1u << 31;
                      g_salary_level_k.put(row);
                  }
              }),
         drawSalary(2), refused},
        {"the salary box of the draws made", salaryBox(0), claimSalaryBox, cs_error::ok},
        {"a draw short", salaryBox(1), claimSalaryBox, refused},
        {"the salary box claimed again", salaryBox(0, true), claimSalaryBox, cs_error::activity_already_get},

        {"the alliance shop's last refresh of the VIP level", allianceShopRefreshed(1),
         asking(Request::alliance_shop_refresh), cs_error::ok},
        {"an alliance shop's refresh past them", allianceShopRefreshed(0), asking(Request::alliance_shop_refresh),
         refused},
        {"the war shop's last refresh of the VIP level", warShopRefreshed(1), asking(Request::jueZhan_shop_refresh),
         cs_error::ok},
        {"a war shop's refresh past them", warShopRefreshed(0), asking(Request::jueZhan_shop_refresh), refused},
        {"an alliance shop's refresh whose price passes what a purse holds",
         both(allianceShopRefreshed(2), priceStepPastWhatIsHeld(E_g_global_var::shop_refresh_need_res_num_delta)),
         asking(Request::alliance_shop_refresh), refused},
        {"a war shop's refresh whose price passes what a purse holds",
         both(warShopRefreshed(1), priceStepPastWhatIsHeld(E_g_global_var::shop_refresh_need_res_num_delta)),
         asking(Request::jueZhan_shop_refresh), refused},
        {"the maze's last entry of the VIP level for one used", mazeEntriesBought(1, 255), buyMazeEntries(1),
         cs_error::ok},
        {"two entries where one is left", mazeEntriesBought(1, 255), buyMazeEntries(2),
         cs_error::alliance_maze_not_buy},
        {"an entry beyond those used", inAnAlliance([](AtTheEdge& t) {
             t.player.state.daily_calendar.alliance_maze_buy_times = 0;
             // No entry has been used, so there is none to replace, although the VIP limit is
             // untouched and the money is there. It is the counterpart of the rows above with 255
             // used.
             t.player.state.daily_calendar.alliance_maze_times = 0;
             t.player.state.diamond = 100000;
         }),
         buyMazeEntries(1), cs_error::alliance_maze_not_buy},
        {"the maze's last free entry of the day", mazeEntriesLeft(1), fightInTheMaze, cs_error::ok},
        {"a fight in the maze with no entry left", mazeEntriesLeft(0), fightInTheMaze,
         cs_error::alliance_maze_today_not_battle},
        {"the climb's last sweep of the VIP level, with none left", sweepsBought(1, 0),
         asking(Request::climb_buy_sweep_times), cs_error::ok},
        {"a sweep past them", sweepsBought(0, 0), asking(Request::climb_buy_sweep_times), refused},
        {"a sweep bought while one is left", sweepsBought(1, 1), asking(Request::climb_buy_sweep_times), refused},
        {"a sweep whose price passes what a purse holds",
         both(sweepsBought(1, 0), priceStepPastWhatIsHeld(E_g_global_var::climb_sweep_need_res_num_delta)),
         asking(Request::climb_buy_sweep_times), refused},
        {"the climb's last sweep of the day", climbSweepsLeft(1), asking(Request::climb_battle_sweep), cs_error::ok},
        {"a climb's sweep past the day's", climbSweepsLeft(0), asking(Request::climb_battle_sweep), refused},
        {"the day's last exploration of the VIP level", explorationsBought(1), buyExplorations(1), cs_error::ok},
        {"two where one is left", explorationsBought(1), buyExplorations(2), cs_error::explore_not_buy},
        {"the day's last exploration", explorationsLeft(1), explore, cs_error::ok},
        {"an exploration past the day's", explorationsLeft(0), explore, refused},
        {"the VIP box of the player's level", vipBoxes({}), buyVipBox(0), cs_error::ok},
        {"a VIP box above it", vipBoxes({}), buyVipBox(1), refused},
        {"a VIP box bought again", [=](AtTheEdge& t) { vipBoxes({t.player.state.player_info.vip})(t); }, buyVipBox(0),
         refused},

        {"the medic box within its hour", medicBoxGrantedAgo(3599), orderMedicBox, cs_error::ok},
        {"the medic box after it", medicBoxGrantedAgo(3600), orderMedicBox, cs_error::limit_time_box_already_end},
        {"the first flash sale at the level that opens it", flashSaleShortBy(0), orderFlashSale, cs_error::ok},
        {"the first flash sale below it, nothing paid", flashSaleShortBy(1), orderFlashSale, refused},
        {"the free pay-back gift after its minute online", freeGiftOnlineFor(60), takeFreePayBack, cs_error::ok},
        {"the free pay-back gift a second short of it", freeGiftOnlineFor(59), takeFreePayBack, refused},
        {"the free pay-back gift taken again", freeGiftOnlineFor(60, true), takeFreePayBack, refused},
        {"the pay-back's return after its week", payBackTaken(8), claimPayBackReturn, cs_error::ok},
        {"its return on the day it is taken", payBackTaken(0), claimPayBackReturn, refused},
        {"its return claimed again", payBackTaken(8, true), claimPayBackReturn, refused},
    };
    expectEach(cases);
}

/// The activities' claims and the fund, each asked one past its edge as a client of the protocol may, beside the last
/// that the limit allows.
TEST(TableLimits, ActivityClaimsHoldOnTheServerAndARefusalMovesNothing) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    // Gives the time in the 32 bits of the records' fields. It is read anew at each call; the
    // setters take it from the player's clock and not from that of the machine.
    const auto now = [](AtTheEdge& t) { return static_cast<uint32_t>(t.player.now()); };
    const auto globalInt = [](E_g_global_var id) { return TableUtil::GetGlobalVarInt(id); };
    /// The activity runs from now, of its first set; `then` is given the stamp of a record of the run.
    const auto running = [](E_g_activity_type type, std::function<void(AtTheEdge&, uint32_t)> then) {
        return [=](AtTheEdge& t) {
            // The run must be opened before its stamp can be taken in the next line. Opening it
            // acts on the world and not on the player, so a refusal is compared with a state in
            // which the run is on.
            openActivity(t.server.world(), type, {.setId = 1});
            // The stamp ties a record to this run. A setter has to write it into the records it
            // makes, since progress or claims with another stamp belong to another run and would
            // not count.
            then(t, tiers::stampIn(t.player, *runOf(t.server.world(), type)));
        };
    };

    /// The level pass's step of level 5, so many levels above the player's, its free reward claimed or not, the pass
    /// not bought.
    const auto passStep = [](int above, bool claimed = false) {
        return [=](AtTheEdge& t) {
            // The step asked for is that of level 5, so passStep(1) puts the player at 4.
            t.player.state.player_info.level = static_cast<uint8_t>(5 - above);
            t.player.state.purchase_level_battle_pass = false;
            // With the free half claimed and the pass not bought, nothing of the step is left that
            // he may take. That is the row "a step claimed without the pass".
            t.player.state.level_battle_pass_rewards = {{.level = 5, .free_reward = claimed}};
        };
    };
    const auto claimPassStep = asking(Request::get_level_battle_pass_reward, cs_uint8{5});
    const auto growthGift = [](bool taken) {
        return [=](AtTheEdge& t) {
            // The week's timer starts now in both rows, so the gift is on offer and `is_get` alone
            // separates them.
            t.player.state.growth_gift_state = {.timer = t.player.timer(7 * 86400), .is_get = taken};
        };
    };

    /// A player whom the fund is sold to, at its VIP level and its highest player level, but for what `differ` makes
    /// of him.
    const auto fundBuyer = [=](std::function<void(cs_player_state&)> differ) {
        // First makes a buyer who meets every condition exactly, at the lowest VIP level and the
        // highest player level allowed, then lets `differ` spoil one of them. It has to run last,
        // or its change would be overwritten.
        return [=](AtTheEdge& t) {
            cs_player_state& state = t.player.state;
            state.is_buy_fund = false;
            state.player_info.vip = static_cast<uint8_t>(globalInt(E_g_global_var::buy_fund_need_vip_level));
            state.player_info.level = static_cast<uint8_t>(globalInt(E_g_global_var::buy_fund_max_player_level));
            state.diamond_real = 100000;
            differ(state);
        };
    };
    /// The fund's reward of level 10, bought, so many levels short of it, claimed or not.
    const auto fundLevel = [](int short_, bool claimed = false) {
        return [=](AtTheEdge& t) {
            t.player.state.is_buy_fund = true;
            // The reward asked for is that of level 10, so fundLevel(1) is a player of level 9 who
            // owns the fund.
            t.player.state.player_info.level = static_cast<uint8_t>(10 - short_);
            // `funds` lists the levels already paid. The vectors are written out with their type
            // because the two branches of the choice must agree on one.
            t.player.state.funds = claimed ? std::vector<uint8_t>{10} : std::vector<uint8_t>{};
        };
    };
    /// The fund's first welfare: the world's buyers so many short of those it waits for, claimed or not.
    const auto welfare = [](int short_, bool claimed = false) {
        return [=](AtTheEdge& t) {
            // The number of buyers belongs to the world and is shared by its players, and it is
            // changed here through the reference that fundBuyers returns. A refusal's comparison
            // covers the player's records, not this number.
            fundBuyers(t.server.world()) = g_fund_welfare_k.at(1).player_num - short_;
            t.player.state.fund_welfares = claimed ? std::vector<uint8_t>{1} : std::vector<uint8_t>{};
        };
    };

    /// The silver week card, bought so many days ago for its week, its reward last claimed so long ago.
    const auto weekCard = [=](uint32_t days, uint32_t claimedAgo) {
        return [=](AtTheEdge& t) {
            // The card lasts seven days from its purchase, and its reward falls due 86400 seconds
            // after the last. weekCard(1, 86400) meets both, weekCard(1, 86399) is a second early,
            // and in weekCard(7, 86400) the reward would be due but the card has ended.
            t.player.state.week_card.iteml = {{.end_timer = {now(t) - days * 86400, 7 * 86400},
                                               .reward_timer = {now(t) - claimedAgo, 86400},
                                               .id = 1}};
        };
    };
    const auto signedInAgo = [=](uint32_t seconds) {
        // The bonus comes back when the full 86400 seconds have passed since the last one, so
        // 86399 is still within the day.
        return [=](AtTheEdge& t) { t.player.state.new_login_bonus.refresh_timer = {now(t) - seconds, 86400}; };
    };
    const auto monthlySignIn = [](bool signedToday) {
        // This sign-in goes by a mark in the day's calendar and not by a timer, unlike the login
        // bonus above.
        return [=](AtTheEdge& t) { t.player.state.daily_calendar.login_bonus_rwd = signedToday ? 1 : 0; };
    };
    /// The first box of a new role, granted so long ago for its ten minutes.
    const auto newRoleBox = [=](uint32_t ago) {
        // Here the timer is a wait and not a deadline: the box opens once its 600 seconds are
        // over, and at 599 it is still shut. The medic box in the test before works the other way
        // round.
        return [=](AtTheEdge& t) { t.player.state.create_role_bonus = {.bonus_id = 1, .timer = {now(t) - ago, 600}}; };
    };

    /// The run of the pay total's second tier, of five, so much short of paid, the tier claimed or not.
    const auto paidInTheRun = [=](int short_, bool claimed = false) {
        return running(E_g_activity_type::total_pay, [=](AtTheEdge& t, uint32_t stamp) {
            // Sets the sum paid, under the stamp of this run, at the need of tier 2 less `short_`.
            // The tier's claims are kept in a second list, which is emptied first so that the
            // veteran's own do not matter.
            t.player.state.activity_accumulate_pay = {stamp,
                                                      g_activity_accumulate_pay_award_k.at(2).need_value - short_};
            auto& claims = t.player.state.activity_accumulate_pay_reward;
            claims.clear();
            if (claimed) claims.push_back({2, true});
        });
    };
    const auto claimPayTotal = asking(Request::activity_accumulate_pay_get_rewards, cs_uint32_double{1, 2});
    /// The level-up run's tier of level 10, so many levels short of it, claimed in the run or not.
    const auto levelUpTier = [=](int short_, bool claimed = false) {
        return running(E_g_activity_type::levelup, [=](AtTheEdge& t, uint32_t stamp) {
            // Progress in this run is simply the player's level, set at the need of tier 2 less
            // `short_`; the run has no counter of its own to fill.
            t.player.state.player_info.level =
                static_cast<uint8_t>(g_activity_levelup_reward_k.at(2).need_value - short_);
            auto& claims = t.player.state.activity_levelup.got_rewards;
            claims.clear();
            // A claim bears the stamp of the run, so the same tier can be claimed again in a later
            // one. Without the right stamp this record would not stand against the claim.
            if (claimed) claims.push_back({2, stamp});
        });
    };
    const auto claimLevelUpTier = asking(Request::activity_levelup_get_rewards, cs_uint8{2});
    /// The spending run's first tier, so much short of spent, claimed in the run or not.
    const auto spentInTheRun = [=](int short_, bool claimed = false) {
        return running(E_g_activity_type::consume, [=](AtTheEdge& t, uint32_t stamp) {
            const uint32_t spent = g_activity_consume_reward_k.at(1, 1).need_consume - short_;
            // Replaces the whole record, with an empty list of claims, so the next line alone
            // decides whether the first tier counts as paid.
            t.player.state.activity_consume = {spent, stamp, {}};
            if (claimed) t.player.state.activity_consume.rewards.push_back({1, stamp});
        });
    };
    const auto claimSpendingTier = asking(Request::consume_activity_get_reward, cs_uint32{1});
    /// The rest of today, from `stamp`.
    const auto todayFrom = [=](AtTheEdge& t, uint32_t stamp) {
        // Builds a timer that starts at the stamp and ends at the next midnight of the world. If
        // midnight is 5000 seconds after the stamp, its length is 5000. Progress and claims that
        // bear it lapse when the day ends, even though the run goes on.
        return cs_timer{stamp, *nextTime(t.server.world(), Recurrence{0, 0}, now(t)) - stamp};
    };
    /// The day's spending run's first tier, so much short of spent today, claimed today or not.
    const auto spentToday = [=](int short_, bool claimed = false) {
        return running(E_g_activity_type::consumeDaily, [=](AtTheEdge& t, uint32_t stamp) {
            cs_activity_consumeDaily& record = t.player.state.activity_consumeDaily;
            // Both the sum spent and the claims below carry a timer of today. The claim's timer is
            // what makes it "claimed today", as opposed to on an earlier day of the run.
            record.acc_info = {g_activity_consumeDaily_reward_k.at(1).need_value - short_, todayFrom(t, stamp)};
            record.got_rewards.clear();
            if (claimed) record.got_rewards.push_back({1, todayFrom(t, stamp)});
        });
    };
    const auto claimTodaysTier = asking(Request::activity_consumeDaily_get_rewards, cs_uint16{1});
    /// The single payment's reward of the run's first day, earned, and claimed or not.
    const auto oncePayEarned = [=](bool claimed) {
        return running(E_g_activity_type::once_pay, [=](AtTheEdge& t, uint32_t stamp) {
            // `is_buy` holds whether the reward has been claimed; the payment itself is shown by
            // the reward's being in the list. Both rows have earned it, and just this flag
            // changes.
            t.player.state.activity_once_pay = {
                .activity_open_time = now(t),
                .create_ts = stamp,
                .rewards = {{.index = 1, .create_ts = now(t), .is_buy = claimed, .reward_type = 1}}};
        });
    };
    const auto claimOncePay = asking(Request::activity_once_pay_get_rewards, cs_uint8_double{1, 1});
    /// The cumulative login run's first tier, of a day, with so many days logged in, claimed or not.
    const auto loggedInDays = [=](uint8_t days, bool claimed = false) {
        return running(E_g_activity_type::cumulative_login, [=](AtTheEdge& t, uint32_t stamp) {
            cs_activity_login& record = t.player.state.accumulate_login;
            // Stamp and type together say that the days counted belong to this run of this kind of
            // activity.
            record.ts = stamp;
            record.type = idOf(E_g_activity_type::cumulative_login);
            record.times = days;
            // The tier's need of one day is written into the record itself. With `times` at 1 it
            // is met, with 0 it is a day short.
            record.rewards = {{.id = 1, .is_get = claimed, .need_times = 1}};
        });
    };
    const auto claimLoginTier = asking(Request::accumulate_login_activity_get_rewards, cs_uint32{1});
    /// The first payment of the day's run: paid today and claimed as `set` leaves the record, with the second tier,
    /// of three days, claimed or not.
    const auto firstPayOfTheDay = [=](std::function<void(AtTheEdge&, cs_activity_today_first_pay&)> set,
                                      bool tierClaimed = false) {
        return running(E_g_activity_type::today_first_pay, [=](AtTheEdge& t, uint32_t stamp) {
            cs_activity_today_first_pay_state& state = t.player.state.activity_today_first_pay_state;
            // Starts from a player who has paid today in this run and claimed nothing; the
            // assignment also empties the list of tiers. `set` comes last and can take the payment
            // away or add a claim.
            state = {.activity = {.create_ts = stamp, .pay_ts = now(t)}};
            if (tierClaimed) state.rewards.list = {{2, 3, true}};
            set(t, state.activity);
        });
    };
    // Counts the days with a payment, on which the tier of three days depends: 3 reaches it and 2
    // does not.
    const auto paidDays = [](uint16_t days) {
        return [=](AtTheEdge&, cs_activity_today_first_pay& record) { record.accumulate_number = days; };
    };
    // Both rewards use one request. The values 0 and 0 ask for the reward of the day, 1 and 3 in
    // the next line for the tier of three days.
    const auto claimFirstPayToday = asking(Request::activity_today_first_pay_get_rewards, cs_uint16_double{0, 0});
    const auto claimFirstPayTier = asking(Request::activity_today_first_pay_get_rewards, cs_uint16_double{1, 3});
    /// The day's free energy, with so many of its meals taken; the clock stands at lunch.
    const auto mealsTaken = [](uint8_t taken) {
        // The value marks the meals taken: 0 is none and 1 is lunch. Since the clock stands at
        // lunch, meal 2 is refused for the hour, with a code of its own, although it has not been
        // taken.
        return [=](AtTheEdge& t) { t.player.state.daily_calendar.energy_state = taken; };
    };
    const auto takeMeal = [](uint8_t meal) { return asking(Request::get_energy_activite, cs_uint8{meal}); };
    /// The good gift's first exchange, so many short of the run's, with the goods it takes to hand.
    const auto exchangesLeft = [=](int left) {
        return running(E_g_activity_type::exchange_activity, [=](AtTheEdge& t, uint32_t stamp) {
            // Exchanges made are the row's limit for the run less `left`, so 1 allows a last one
            // and 0 none. The goods in the third line are in hand in both rows, so the limit
            // decides.
            const auto made = static_cast<uint16_t>(g_exchange_activity_k.at(1).value - left);
            t.player.state.exchange_activity.activityL = {{.ts = stamp, .value = made, .id = 1}};
            t.player.state.items = {{201, 10}};
        });
    };
    /// The newer exchange's first row, so many short of the run's, with the goods it takes to hand.
    const auto newExchangesLeft = [=](int left) {
        return running(E_g_activity_type::new_exchange_activity_1, [=](AtTheEdge& t, uint32_t stamp) {
            // The same edge as exchangesLeft, but in a table and a list of its own, and with
            // another code for the refusal.
            const auto made = static_cast<uint16_t>(g_new_exchange_activity_k.at(101).value - left);
            t.player.state.new_exchange_data = {{.exchange_id = 101, .current_time = made, .creat_ts = stamp}};
            t.player.state.items = {{201, 10}};
        });
    };
    /// The activity's daily task of its first set, so much short of done today, claimed or not.
    const auto dailyTaskDone = [=](int short_, bool claimed = false) {
        return running(E_g_activity_type::daily_task, [=](AtTheEdge& t, uint32_t) {
            const g_daily_task_activity& row = g_daily_task_activity_k.at(1);
            // The next midnight in the world's time. The task's timer below runs from now to then,
            // so its progress counts for today.
            const uint32_t midnight = *nextTime(t.server.world(), Recurrence{0, 0}, now(t));
            t.player.state.daily_task_activity.activityL = {{.guid = row.guid,
                                                             .update_timer = {now(t), midnight - now(t)},
                                                             .is_get = static_cast<uint8_t>(claimed),
                                                             .currentValue = row.need_value - short_}};
        });
    };
    const auto claimDailyTask = asking(Request::request_daliy_task_reward, cs_uint16{1});

    /// The player's seven days, begun today, with so much of the first day's pay task counted.
    const auto sevenDaysWithPaid = [=](uint32_t paid) {
        return [=](AtTheEdge& t) {
            cs_sevenDay_activities& days = t.player.state.sevenDay_activities;
            const uint32_t midnight = *nextTime(t.server.world(), Recurrence{0, 0}, now(t));
            // The seven days begin now, the current day is the first, and the day's own timer ends
            // at midnight. These fields have to agree: with a day's timer already over, the server
            // could move on to the second day, and the rows about it would lose their meaning.
            days.start_timer = {now(t), 0};
            days.end_timer = {now(t), 7 * 86400};
            days.cur_day = 1;
            days.day_timer = {now(t), midnight - now(t)};
            // Claims and half-price purchases are emptied, so a row that needs one must add it
            // through sevenDaysAsThen.
            days.activities.clear();
            days.sevenDays.clear();
            // The first day's pay task is reached at 60, so 60 may be claimed and 59 may not. The
            // list holds this one kind of progress and no other.
            days.activities_value = {{.type = idOf(E_g_sevenDay_activity_type::daily_pay), .value = paid}};
            t.player.state.diamond = 100000;
        };
    };
    const auto sevenDaysAsThen = [=](std::function<void(cs_sevenDay_activities&)> then) {
        return [=](AtTheEdge& t) {
            // Takes the state in which the task is reached, then lets `then` change it. A row thus
            // adds a claim or a purchase to a state that would otherwise be allowed.
            sevenDaysWithPaid(60)(t);
            then(t.player.state.sevenDay_activities);
        };
    };
    // A task is named by its type and by its index in that type's list. The second day's task is
    // asked with its own type, and its refusal is for the day.
    const auto claimSevenDayTask = [](E_g_sevenDay_activity_type type, uint32_t index) {
        return asking(Request::sevenDay_activity_reward, cs_uint32_double{idOf(type), index});
    };
    const auto firstDaysPay = claimSevenDayTask(E_g_sevenDay_activity_type::daily_pay, 1);
    const auto buyHalfPrice = [](uint8_t day) { return asking(Request::sevenDay_buy_discount, cs_uint8{day}); };

    const Case cases[] = {
        {"the level pass's step of the player's level", passStep(0), claimPassStep, cs_error::ok},
        {"a step above it", passStep(1), claimPassStep, refused},
        {"a step claimed without the pass", passStep(0, true), claimPassStep, refused},
        {"the growth gift", growthGift(false), asking(Request::get_growth_gift_reward), cs_error::ok},
        {"the growth gift taken again", growthGift(true), asking(Request::get_growth_gift_reward), refused},

        {"the fund at its VIP level and its highest level", fundBuyer([](cs_player_state&) {}),
         asking(Request::buy_fund), cs_error::ok},
        {"the fund below its VIP level", fundBuyer([](cs_player_state& state) { --state.player_info.vip; }),
         asking(Request::buy_fund), refused},
        {"the fund above its highest level", fundBuyer([](cs_player_state& state) { ++state.player_info.level; }),
         asking(Request::buy_fund), refused},
        {"the fund bought again", fundBuyer([](cs_player_state& state) { state.is_buy_fund = true; }),
         asking(Request::buy_fund), refused},
        {"the fund's reward of a level reached", fundLevel(0), asking(Request::fund_reward, cs_uint8{10}),
         cs_error::ok},
        {"a level short of it", fundLevel(1), asking(Request::fund_reward, cs_uint8{10}), refused},
        {"the fund's reward of a level claimed again", fundLevel(0, true), asking(Request::fund_reward, cs_uint8{10}),
         refused},
        {"the fund's welfare of the buyers it waits for", welfare(0), asking(Request::fund_welfare_reward, cs_uint8{1}),
         cs_error::ok},
        {"a buyer short of them", welfare(1), asking(Request::fund_welfare_reward, cs_uint8{1}), refused},
        {"the welfare claimed again", welfare(0, true), asking(Request::fund_welfare_reward, cs_uint8{1}), refused},

        {"a week card's reward a day after the last", weekCard(1, 86400),
         asking(Request::get_week_card_reward, cs_uint16{1}), cs_error::ok},
        {"a week card's reward within the day", weekCard(1, 86399), asking(Request::get_week_card_reward, cs_uint16{1}),
         refused},
        {"a week card's reward after its week", weekCard(7, 86400), asking(Request::get_week_card_reward, cs_uint16{1}),
         refused},
        {"the login bonus a day after the last", signedInAgo(86400), asking(Request::request_new_login_bonus),
         cs_error::ok},
        {"the login bonus within the day", signedInAgo(86399), asking(Request::request_new_login_bonus),
         cs_error::new_login_bonus_already},
        {"the month's sign-in of the day", monthlySignIn(false), asking(Request::login_bonus_req), cs_error::ok},
        {"the month's sign-in again", monthlySignIn(true), asking(Request::login_bonus_req), refused},
        {"a new role's box after its minutes", newRoleBox(600), asking(Request::get_create_role_bonus), cs_error::ok},
        {"a new role's box before them", newRoleBox(599), asking(Request::get_create_role_bonus),
         cs_error::activity_time_out},

        {"the pay total's tier paid", paidInTheRun(0), claimPayTotal, cs_error::ok},
        {"a tier short of paid", paidInTheRun(1), claimPayTotal, cs_error::activity_accumulate_pay_enough},
        {"a tier claimed again", paidInTheRun(0, true), claimPayTotal, cs_error::activity_already_get},
        {"the level-up tier reached", levelUpTier(0), claimLevelUpTier, cs_error::ok},
        {"a level-up tier a level short", levelUpTier(1), claimLevelUpTier, cs_error::login_activite_not_enough},
        {"a level-up tier claimed again in the run", levelUpTier(0, true), claimLevelUpTier,
         cs_error::login_activite_already_get},
        {"the spending tier spent", spentInTheRun(0), claimSpendingTier, cs_error::ok},
        {"a spending tier short of spent", spentInTheRun(1), claimSpendingTier, cs_error::login_activite_not_enough},
        {"a spending tier claimed again in the run", spentInTheRun(0, true), claimSpendingTier,
         cs_error::login_activite_already_get},
        {"the good gift's last exchange of the run", exchangesLeft(1),
         asking(Request::request_exchange_reward, cs_uint16{1}), cs_error::ok},
        {"an exchange past them", exchangesLeft(0), asking(Request::request_exchange_reward, cs_uint16{1}),
         cs_error::exchange_activity_not_time},
        {"the day's spending tier spent", spentToday(0), claimTodaysTier, cs_error::ok},
        {"a day's spending tier short of spent", spentToday(1), claimTodaysTier, cs_error::login_activite_not_enough},
        {"a day's spending tier claimed again today", spentToday(0, true), claimTodaysTier,
         cs_error::login_activite_already_get},
        {"the single payment's reward of a day", oncePayEarned(false), claimOncePay, cs_error::ok},
        {"the single payment's reward claimed again", oncePayEarned(true), claimOncePay,
         cs_error::login_activite_already_get},
        {"the login run's tier of the days logged in", loggedInDays(1), claimLoginTier, cs_error::ok},
        {"a login tier a day short", loggedInDays(0), claimLoginTier, cs_error::login_activite_not_enough},
        {"a login tier claimed again", loggedInDays(1, true), claimLoginTier, cs_error::login_activite_already_get},
        {"the first payment's reward of the day", firstPayOfTheDay([](AtTheEdge&, auto&) {}), claimFirstPayToday,
         cs_error::ok},
        {"it claimed again", firstPayOfTheDay([=](AtTheEdge& t, auto& record) { record.get_ts = now(t); }),
         claimFirstPayToday, cs_error::activity_today_first_pay_enough},
        {"it without a payment today", firstPayOfTheDay([](AtTheEdge&, auto& record) { record.pay_ts = 0; }),
         claimFirstPayToday, cs_error::activity_today_first_pay_enough},
        {"the first payments' tier of the days paid", firstPayOfTheDay(paidDays(3)), claimFirstPayTier, cs_error::ok},
        {"a first payments' tier a day short", firstPayOfTheDay(paidDays(2)), claimFirstPayTier,
         cs_error::activity_today_first_pay_enough},
        {"a first payments' tier claimed again", firstPayOfTheDay(paidDays(3), true), claimFirstPayTier,
         cs_error::activity_today_first_pay_already_get},
        {"lunch's free energy at lunch", mealsTaken(0), takeMeal(1), cs_error::ok},
        {"lunch's taken again", mealsTaken(1), takeMeal(1), refused},
        {"supper's at lunch", mealsTaken(0), takeMeal(2), cs_error::activity_time_out},
        {"the newer exchange's last of the run", newExchangesLeft(1),
         asking(Request::request_new_exchange_reward, cs_uint32{101}), cs_error::ok},
        {"a newer exchange past them", newExchangesLeft(0),
         asking(Request::request_new_exchange_reward, cs_uint32{101}), cs_error::new_exchange_activity_not_time},
        {"the activity's daily task done", dailyTaskDone(0), claimDailyTask, cs_error::ok},
        {"a daily task of the activity short of done", dailyTaskDone(1), claimDailyTask, refused},
        {"a daily task of the activity claimed again", dailyTaskDone(0, true), claimDailyTask, refused},

        {"the seven days' task of the first day reached", sevenDaysWithPaid(60), firstDaysPay, cs_error::ok},
        {"one short of it", sevenDaysWithPaid(59), firstDaysPay, refused},
        {"a task of the seven days claimed again", sevenDaysAsThen([](cs_sevenDay_activities& days) {
             // A claimed task is the pair of type and index, the same two values that the request
             // sends. The progress is still at 60, so the refusal rests on this entry.
             days.activities = {{idOf(E_g_sevenDay_activity_type::daily_pay), 1}};
         }),
         firstDaysPay, refused},
        {"a task of the second day on the first", sevenDaysWithPaid(60),
         claimSevenDayTask(E_g_sevenDay_activity_type::daily_level, 2), refused},
        {"the first day's half price", sevenDaysWithPaid(0), buyHalfPrice(1), cs_error::ok},
        {"the second day's on the first", sevenDaysWithPaid(0), buyHalfPrice(2), refused},
        {"the first day's half price bought again",
         sevenDaysAsThen([](cs_sevenDay_activities& days) { days.sevenDays = {{1, 1}}; }), buyHalfPrice(1), refused},
    };
    // Runs the table as the other tests do. The runs opened by the setters belong to the server of
    // their own row, since expectEach makes a new AtTheEdge for each, so an activity opened in one
    // row is not open in the next.
    expectEach(cases);
}

}  // namespace
}  // namespace legions::localserver
