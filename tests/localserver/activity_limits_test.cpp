// The activities' handlers give nothing outside their runs, nor for a row that their tables do not hold, whatever a
// client asks.

#include <gmock/gmock.h>

#include <set>

#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "localserver/limit_rows.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Type = E_g_activity_type;

/// A veteran logged in on a bare client, with the means for any price.
struct ActivityEdge {
    // With these sums a refusal in the tables below comes from the gate under test and not from an
    // empty purse.
    ActivityEdge() {
        player.state.diamond = 100000;
        player.state.diamond_real = 100000;
        player.state.money = 10000000;
        client.logIn();
    }

    // The whole state as bytes: two results are equal only where nothing that is encoded has
    // changed between them.
    Bytes kept() const { return codec::encode(player.state); }

    // The order of the members matters: the player is a reference into the server and the client
    // is built on it, so the server must be made first and outlive both.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    /// The order that a row pays.
    uint64_t order = 0;
};

using Row = LimitRow<ActivityEdge>;

// Gives back a set-up that runs later, against the edge it is handed; the type is captured by
// value because the parameter is gone by then. A type whose run is already closed may be named
// too.
std::function<void(ActivityEdge&)> closed(Type type) {
    return [=](ActivityEdge& t) { closeActivity(t.server.world(), type); };
}
// The run is opened on set 1, which the rows below rely on when they ask for a first tier, and
// which firstRung looks for. A row that needs another set opens its run itself.
std::function<void(ActivityEdge&)> running(Type type) {
    return [=](ActivityEdge& t) { openActivity(t.server.world(), type, {.setId = 1}); };
}
// Turns a request and its parameter into a step that sends them later and gives back the server's
// error alone. Inside this template the name Type is the request and hides the alias for kinds of
// activity. A request without fields is asked with the default parameter.
template <Request Type>
std::function<cs_error(ActivityEdge&)> asking(RequestParam<Type> param = {}) {
    return [=](ActivityEdge& t) { return t.client.ask(Type, codec::encode(param)); };
}

/// The player's seven days ended so many seconds ago.
std::function<void(ActivityEdge&)> sevenDaysEnded(uint32_t ago) {
    return [=](ActivityEdge& t) {
        cs_sevenDay_activities& days = t.player.state.sevenDay_activities;
        // Read once, so that both timers are reckoned from the same moment.
        const auto now = static_cast<uint32_t>(t.player.now());
        // A timer is a start and a length, so the end is now - 7 * 86400 - ago + 7 * 86400, which
        // is now - ago. With ago at 0 the days end at this very second, and the rows expect that
        // second to count as over already.
        days.start_timer = {now - 7 * 86400 - ago, 0};
        days.end_timer = {now - 7 * 86400 - ago, 7 * 86400};
        days.cur_day = 7;
    };
}

/// The timed gift ordered while its run is on, and its run closed before the payment comes, or not: an order of a
/// closed run is an order no more.
std::function<void(ActivityEdge&)> timedGiftOrdered(bool closedBeforePaid) {
    return [=](ActivityEdge& t) {
        running(Type::purchase_limitation)(t);
        // Earlier purchases and their rewards are wiped, so the veteran's own history cannot use
        // up the offer before the order is made.
        t.player.state.purchase_limitation = {};
        t.player.state.purchase_limitation_rewards.clear();
        // The order's id is kept on the edge, where payTheOrder finds it when the row goes on to
        // ask.
        t.order = t.client.ask<Request::activity_purchase_limitation_buy>({.giftId = 1}).order_id;
        // The close comes after the order: the order was good when it was made, and only the
        // payment meets a closed run.
        if (closedBeforePaid) closeActivity(t.server.world(), Type::purchase_limitation);
    };
}
// The id is read when the step runs, not when the table of rows is built, so timedGiftOrdered must
// have run on the same edge before it.
std::function<cs_error(ActivityEdge&)> payTheOrder() {
    return
        [](ActivityEdge& t) { return t.client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = t.order})); };
}

// Nearly every row closes one type's run and then asks for something that would be there if the
// run were on, so the refusal is the run's and not a missing row's. The two rows of a paid order
// differ only in whether the run was closed in between: the first shows that the same payment goes
// through while it is on.
TEST(TableLimits, AnActivityGivesNothingOutsideItsRun) {
    // The answer that most of the handlers share; a handler with a code of its own has it written
    // out in its row.
    const cs_error over = cs_error::activity_already_end;
    const Row rows[] = {
        {"a seven days' task as the days end", sevenDaysEnded(0),
         asking<Request::sevenDay_activity_reward>({idOf(E_g_sevenDay_activity_type::daily_pay), 1}), over},
        {"a seven days' half price as the days end", sevenDaysEnded(0), asking<Request::sevenDay_buy_discount>({1}),
         over},
        {"a timed gift paid while its run is on", timedGiftOrdered(false), payTheOrder(), cs_error::ok},
        {"one paid after its run has closed", timedGiftOrdered(true), payTheOrder(), cs_error::order_invalid},
        {"the activity mall", closed(Type::activity_mall), asking<Request::request_activity_mall>({1, 1}), over},
        {"the activity's daily task", closed(Type::daily_task), asking<Request::request_daliy_task_reward>({1}),
         cs_error::daily_task_activity_not_time},
        {"the first payment of the day", closed(Type::today_first_pay),
         asking<Request::activity_today_first_pay_get_rewards>({0, 0}), over},
        {"the newer first payment of the day", closed(Type::new_today_first_pay),
         asking<Request::activity_new_today_first_pay_get_rewards>({0, 0}), over},
        {"a gift bag", closed(Type::micropayments), asking<Request::buy_micropayments_reward>({.type = 1}),
         cs_error::micropayments_not_open},
        {"a newer gift bag", closed(Type::new_micropayments),
         asking<Request::buy_new_micropayments_reward>({.type = 1}), cs_error::new_micropayments_not_open},
        {"the lucky round", closed(Type::lucky_round), asking<Request::activity_lucky_round_get_reward>(), over},
        {"the lucky round's new slots", closed(Type::lucky_round), asking<Request::activity_lucky_round_reset_reward>(),
         over},
        {"the lucky draw", closed(Type::luckyDraw), asking<Request::luckyDraw_rwd>(), over},
        {"the monster challenge", closed(Type::battle),
         asking<Request::activity_battle_start>({.set_id = 1, .index = 1}), over},
        {"the single payment", closed(Type::once_pay), asking<Request::activity_once_pay_get_rewards>({1, 1}), over},
        {"the pay chests", closed(Type::open_pay_box), asking<Request::buy_open_pay_box>({1}), over},
        {"a pay package", closed(Type::activity_once_pay_diamond),
         asking<Request::request_get_activity_once_pay_diamond_reward>({1}), over},
        {"every pay package", closed(Type::activity_once_pay_diamond),
         asking<Request::request_one_key_activity_once_pay_diamond_reward>(), over},
        {"the pay total", closed(Type::total_pay), asking<Request::activity_accumulate_pay_get_rewards>({1, 1}), over},
        {"a timed gift", closed(Type::purchase_limitation),
         asking<Request::activity_purchase_limitation_buy>({.giftId = 1}), cs_error::activity_purchase_limitation_end},
        {"a timed gift in vouchers", closed(Type::purchase_limitation),
         asking<Request::activity_purchase_limitation_buy>({.giftId = 1, .use_voucher = true}),
         cs_error::activity_purchase_limitation_end},
        {"a wish", closed(Type::wishing_tree), asking<Request::activity_wishing_tree_wishing>(),
         cs_error::wishing_tree_finished},
        {"wishes on and on", closed(Type::wishing_tree), asking<Request::activity_wishing_tree_continuity_wishing>(),
         cs_error::wishing_tree_finished},
        {"the spending run", closed(Type::consume), asking<Request::consume_activity_get_reward>({1}), over},
        {"the day's spending run", closed(Type::consumeDaily), asking<Request::activity_consumeDaily_get_rewards>({1}),
         over},
        {"the exchange's ranking", closed(Type::exchange), asking<Request::exchange_activity_rank>({1}), over},
        {"the good gift", closed(Type::exchange_activity), asking<Request::request_exchange_reward>({1}),
         cs_error::activity_time_out},
        {"the newer exchange", closed(Type::new_exchange_activity_1),
         asking<Request::request_new_exchange_reward>({101}), cs_error::activity_time_out},
        {"the level-up run", closed(Type::levelup), asking<Request::activity_levelup_get_rewards>({1}), over},
        {"the continuous login", closed(Type::continuous_login),
         asking<Request::continuous_login_activity_get_rewards>({1}), over},
        {"the cumulative login", closed(Type::cumulative_login),
         asking<Request::accumulate_login_activity_get_rewards>({1}), over},
        {"the power ranking", closed(Type::power_rank),
         asking<Request::power_rank_activity>({static_cast<uint8_t>(Type::power_rank), 1}), over},
        {"the looped pay ladder", closed(Type::cycle_pay),
         asking<Request::activity_loop_accumulate_pay_get_rewards>({.activity_id = 1, .group_id = 1, .index = 1}),
         over},
        {"the looped spending ladder", closed(Type::cycle_consume),
         asking<Request::activity_loop_accumulate_consume_get_rewards>({.activity_id = 1, .group_id = 1, .index = 1}),
         over},
    };
    expectEachRow<ActivityEdge>(rows);
}

/// The single payment's run on, its record holding a reward of that kind and index unclaimed, as one kept from tables
/// that had the row.
std::function<void(ActivityEdge&)> oncePayEarned(uint8_t kind, uint8_t index) {
    // The run must be opened before the record is written, since the result of runOf is
    // dereferenced at once to take the stamp.
    return [=](ActivityEdge& t) {
        running(Type::once_pay)(t);
        cs_activity_once_pay& record = t.player.state.activity_once_pay;
        // The stamp ties the record to the run that is on now, and the reward below carries the
        // same one. With another stamp the claim could be turned down as belonging to a different
        // run, and the missing row would go untested.
        record.create_ts = tiers::stampIn(t.player, *runOf(t.server.world(), Type::once_pay));
        record.rewards = {{.index = index, .create_ts = record.create_ts, .reward_type = kind}};
    };
}

// The counterpart of the test above: here the runs are on, so the gate of the run is passed and
// the number asked for has to be caught by itself. Numbers such as 99, 999 and 9999 are ones that
// the tables do not hold. Where something else could refuse first, such as a price, a timer or a
// claim already made, the set-up clears it out of the way.
TEST(TableLimits, AnActivityGivesNothingForARowItsTablesDoNotHold) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const Row rows[] = {
        {"a good of the activity mall that is not", running(Type::activity_mall),
         asking<Request::request_activity_mall>({99, 1}), refused},
        {"none of a good of the activity mall", running(Type::activity_mall),
         asking<Request::request_activity_mall>({1, 0}), refused},
        {"a daily task of the activity that is not", running(Type::daily_task),
         asking<Request::request_daliy_task_reward>({999}), refused},
        {"a free meal that is not", [](ActivityEdge&) {}, asking<Request::get_energy_activite>({9}), refused},
        {"a tier of the first payments that is not", running(Type::today_first_pay),
         asking<Request::activity_today_first_pay_get_rewards>({1, 99}), refused},
        {"a gift bag that is not", running(Type::micropayments),
         asking<Request::buy_micropayments_reward>({.type = 99}), refused},
        {"a newer gift bag that is not", running(Type::new_micropayments),
         asking<Request::buy_new_micropayments_reward>({.type = 99}), refused},
        {"a hero's gift that is not, one on offer",
         [](ActivityEdge& t) {
             // With an offer to look through, the gift's row is read: without its check, a row of none.
             t.player.state.hero_rmb_gift_list = {{g_hero_rmb_gift_k.at(1).hero_id, 0, t.player.timer(3600)}};
         },
         asking<Request::buy_hero_rmb_gift>({999}), refused},
        {"the box of a new role that names no row",
         [](ActivityEdge& t) {
             // The box's wait ended ten seconds ago, so it is due, and only its bonus 99, which
             // names no row, stands in the way.
             t.player.state.create_role_bonus = {.bonus_id = 99, .timer = {t.player.now() - 10, 0}};
         },
         asking<Request::get_create_role_bonus>(), refused},
        {"a sign-in past the month's last day",
         [](ActivityEdge& t) {
             // Signed once, the record holds the month; then every day of it signed.
             EXPECT_EQ(asking<Request::login_bonus_req>()(t), cs_error::ok);
             // Taken after the first sign-in has succeeded, as that fills in the month that the
             // count below is made from.
             cs_login_bonus& record = t.player.state.login_bonus;
             // As many sign-ins as the month has rows: with 30 rows the count is 30, and the next
             // sign-in would need a thirty-first.
             record.count =
                 static_cast<uint8_t>(std::ranges::count(g_login_bonus_k, record.month, &g_login_bonus::month));
             // The first sign-in marked the day as done; with the mark left, the second would be
             // refused for the day and not for the end of the month.
             t.player.state.daily_calendar.login_bonus_rwd = 0;
         },
         asking<Request::login_bonus_req>(), refused},
        {"a hero's gift never offered", [](ActivityEdge& t) { t.player.state.hero_rmb_gift_list.clear(); },
         asking<Request::buy_hero_rmb_gift>({1}), refused},
        {"a hero's gift whose offer has run out",
         [](ActivityEdge& t) {
             // The row exists and its own hero is on offer, so nothing but the offer's time can
             // refuse the purchase.
             const g_hero_rmb_gift& row = g_hero_rmb_gift_k.at(1);
             // The timer began 100 seconds ago and lasts 100, so it ends exactly now: an offer is
             // over at its last second and not one later.
             t.player.state.hero_rmb_gift_list = {{row.hero_id, 0, {t.player.now() - 100, 100}}};
         },
         asking<Request::buy_hero_rmb_gift>({1}), refused},
        {"a monster of the challenge that is not", running(Type::battle),
         [](ActivityEdge& t) {
             // The veteran's own attacking line-up goes with the request, so the index 99 is the
             // only thing wrong with it. It is looked up here because the player exists only once
             // the row runs; he must have such a line-up, since the result is dereferenced.
             const cs_ba lineUp = *std::ranges::find(t.player.state.bas, cs_ba_type::offensive, &cs_ba::type);
             return asking<Request::activity_battle_start>({.set_id = 1, .index = 99, .ba = lineUp})(t);
         },
         refused},
        {"a monster's result without its battle", running(Type::battle),
         asking<Request::activity_battle_result>({.type = cs_battle_result_type::def_win}), refused},
        {"a medic box that he was never granted", [](ActivityEdge&) {}, asking<Request::buy_limit_time_box>({9, 1}),
         cs_error::limit_time_box_not_find},
        {"a medic box at the price of another",
         [](ActivityEdge& t) { t.player.state.limit_time_box_list = {{.box_id = 1, .timer = t.player.timer(3600)}}; },
         asking<Request::buy_limit_time_box>({1, 99}), refused},
        {"a day of the single payment that is not", running(Type::once_pay),
         asking<Request::activity_once_pay_get_rewards>({99, 1}), cs_error::activity_once_pay_enough},
        {"a day of the single payment earned under a row that is gone", oncePayEarned(1, 99),
         asking<Request::activity_once_pay_get_rewards>({1, 99}), refused},
        {"a box of it earned under a row that is gone", oncePayEarned(2, 99),
         asking<Request::activity_once_pay_get_rewards>({2, 99}), refused},
        {"a pay chest that is not", running(Type::open_pay_box), asking<Request::buy_open_pay_box>({99}), refused},
        {"a pay package that is not", running(Type::activity_once_pay_diamond),
         asking<Request::request_get_activity_once_pay_diamond_reward>({99}), refused},
        {"a package not yet paid for", running(Type::activity_once_pay_diamond),
         asking<Request::request_get_activity_once_pay_diamond_reward>({1}), refused},
        {"every package where none is paid for", running(Type::activity_once_pay_diamond),
         asking<Request::request_one_key_activity_once_pay_diamond_reward>(), refused},
        {"a tier of the pay total that is not", running(Type::total_pay),
         asking<Request::activity_accumulate_pay_get_rewards>({1, 99}), refused},
        {"a timed gift in vouchers that vouchers do not buy",
         [](ActivityEdge& t) {
             // Every offer of the sample has a price in vouchers; one without shows the check.
             g_activity_purchase_limitation row = g_activity_purchase_limitation_k.at(1);
             // The row is a copy, so the change reaches the table only with the put that follows,
             // which stores it under the same id.
             row.use_voucher = 0;
             g_activity_purchase_limitation_k.put(row);
             running(Type::purchase_limitation)(t);
         },
         asking<Request::activity_purchase_limitation_buy>({.giftId = 1, .use_voucher = true}), refused},
        {"a timed gift that is not", running(Type::purchase_limitation),
         asking<Request::activity_purchase_limitation_buy>({.giftId = 999}), refused},
        {"a tier of the spending run that is not", running(Type::consume),
         asking<Request::consume_activity_get_reward>({99}), refused},
        {"a tier of the day's spending that is not", running(Type::consumeDaily),
         asking<Request::activity_consumeDaily_get_rewards>({99}), refused},
        {"an exchange ranking's page before the first", running(Type::exchange),
         asking<Request::exchange_activity_rank>({0}), refused},
        {"a good gift that is not", running(Type::exchange_activity), asking<Request::request_exchange_reward>({99}),
         refused},
        {"a newer exchange that is not", running(Type::new_exchange_activity_1),
         asking<Request::request_new_exchange_reward>({9999}), refused},
        {"a newer exchange of a set that the run does not show",
         [](ActivityEdge& t) {
             // Exchange 101 is a row of the table but not of set 99. The run is on, so it is the
             // set that has to be checked.
             openActivity(t.server.world(), Type::new_exchange_activity_1, {.setId = 99});
             // Ten of the item are put in his bag, so that a lack of goods to trade in is not what
             // refuses him.
             t.player.state.items = {{201, 10}};
         },
         asking<Request::request_new_exchange_reward>({101}), refused},
        {"a level-up tier that is not", running(Type::levelup), asking<Request::activity_levelup_get_rewards>({99}),
         refused},
        {"a login tier of a record kept from before the run", running(Type::cumulative_login),
         asking<Request::accumulate_login_activity_get_rewards>({1}), cs_error::login_activite_not_open},
        {"a login tier that is not",
         [](ActivityEdge& t) {
             // The row before this one stops at a record from before the run and gets
             // login_activite_not_open. This set-up goes a step further, so that the request gets
             // as far as the tier.
             running(Type::cumulative_login)(t);
             cs_activity_login& record = t.player.state.accumulate_login;
             record.type = idOf(Type::cumulative_login);
             // The type and the stamp together make the record one of the present run.
             record.ts = tiers::stampIn(t.player, *runOf(t.server.world(), Type::cumulative_login));
         },
         asking<Request::accumulate_login_activity_get_rewards>({99}), refused},
        {"a ranking of a kind that ranks nothing", [](ActivityEdge&) {},
         asking<Request::power_rank_activity>({static_cast<uint8_t>(Type::cycle_pay), 1}), refused},
        {"a ranking's page before the first", running(Type::power_rank),
         asking<Request::power_rank_activity>({static_cast<uint8_t>(Type::power_rank), 0}), refused},
        {"a rung of the looped ladder that is not", running(Type::cycle_pay),
         asking<Request::activity_loop_accumulate_pay_get_rewards>({.activity_id = 1, .group_id = 1, .index = 99}),
         refused},
        {"a pay-back gift that is not", [](ActivityEdge&) {},
         asking<Request::pay_request>({.type = cs_pay_type::pay_return_money, .id = 9}), refused},
        {"a red envelope that is not", [](ActivityEdge&) {},
         asking<Request::pay_request>({.type = cs_pay_type::expansion_red_envelope, .id = 9}), refused},
        {"a salary box that is not", [](ActivityEdge&) {}, asking<Request::get_salary_box_reward>({99}), refused},
        {"a seven days' task that is not", [](ActivityEdge&) {}, asking<Request::sevenDay_activity_reward>({1, 999}),
         refused},
        {"a seven days' half price that is not", [](ActivityEdge&) {}, asking<Request::sevenDay_buy_discount>({99}),
         refused},
        {"a growth gift's day whose row is gone",
         [](ActivityEdge& t) {
             // The gift has only just begun and its day's reward is not taken, so the first day's
             // row is looked for.
             t.player.state.growth_gift_state = {.timer = t.player.timer(7 * 86400), .is_get = false};
             // The first day's row is taken out after the gift is set up, leaving a gift under way
             // that has nothing to read for its day.
             g_growth_gift_item_k.erase(uint8_t{1});
         },
         asking<Request::get_growth_gift_reward>(), refused},
        {"a sign-in where the login bonus has no days",
         [](ActivityEdge& t) {
             // An empty timer ended long ago, so the bonus is due to be set up afresh, from a
             // table that is then found empty.
             t.player.state.new_login_bonus.refresh_timer = {};
             g_new_login_bonus_k.clear();
         },
         asking<Request::request_new_login_bonus>(), cs_error::new_login_bonus_no_data},
        {"a pay chest whose prize groups hold nothing",
         [](ActivityEdge& t) {
             running(Type::open_pay_box)(t);
             // The chest's own row stays, so the request passes that check and fails only where a
             // prize would be drawn from a group.
             g_rewards_groupedRandom_items_k.clear();
         },
         asking<Request::buy_open_pay_box>({1}), refused},
        {"a lucky round's slot that holds nothing, as no deal makes one",
         [](ActivityEdge& t) {
             running(Type::lucky_round)(t);
             const cs_activity& run = *runOf(t.server.world(), Type::lucky_round);
             // The record is made to look current: it was created a second after the run's start
             // and its next deal is an hour away. Were it out of date, a new deal could replace
             // the one slot, which has an id and no reward, before it was read.
             t.player.state.activity_lucky_round = {.create_ts = run.start_timer.ts + 1,
                                                    .next_update_timer = t.player.timer(3600),
                                                    .reward_list = {{.id = 1}}};
         },
         asking<Request::activity_lucky_round_get_reward>(), refused},
    };
    expectEachRow<ActivityEdge>(rows);
}

/// The day's turns of the turnplate, so many short of its most.
std::function<void(ActivityEdge&)> turnsLeft(int left) {
    return [=](ActivityEdge& t) {
        // The privilege is switched off so that the day's count decides.
        t.player.state.unlimited_privileges.is_superGm = false;
        // Stores the turns already taken, as the most less those left. If the most were 10,
        // turnsLeft(1) would store 9 and one more turn would pass, while turnsLeft(0) would store
        // 10 and the next would be refused.
        t.player.state.daily_calendar.new_turnplate_times =
            static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::new_turnplate_sum) - left);
    };
}
/// The lucky draw's run, begun a second ago, with so many of the VIP level's draws left.
std::function<void(ActivityEdge&)> drawsLeft(int left) {
    return [=](ActivityEdge& t) {
        running(Type::luckyDraw)(t);
        // A second passes so that the record, stamped with the present time, lies after the run's
        // start and counts as part of the run.
        t.server.world().advance(1);
        cs_activity_luckyDraw_state& record = t.player.state.activity_luckyDraw;
        record.ts = static_cast<uint32_t>(t.player.now());
        // Counted the same way as the turns, but the most comes from the row of the player's VIP
        // level: where that allows 5 draws, one left is stored as 4 taken.
        record.times = static_cast<uint8_t>(g_vip_k.at(t.player.state.player_info.vip).lucky_draw_times - left);
    };
}
std::function<void(ActivityEdge&)> firstTopUp(cs_pay_rwd_status status) {
    return [=](ActivityEdge& t) {
        // The second top-up depends on this status: got lets it be ordered, none has it refused.
        // No later top-up is counted yet in either case.
        t.player.state.pay_rwd_status_first = status;
        t.player.state.sub_pay_count = {0};
    };
}

// Tests counts on both sides of their edge: the last one allowed must pass and the one after it
// must not, so a limit that is off by one fails one row of the pair.
TEST(TableLimits, TheActivitiesCountsAndGatesHoldOnTheServer) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const Row rows[] = {
        {"the day's last turn of the turnplate", turnsLeft(1), asking<Request::new_turnplate_lottery>(), cs_error::ok},
        {"a turn past them", turnsLeft(0), asking<Request::new_turnplate_lottery>(), refused},
        {"a turn of a ring with no prize on it",
         [](ActivityEdge& t) {
             // One turn is left, so the day's count lets the request through to the ring.
             turnsLeft(1)(t);
             // The variable that chooses the ring now names system 9999, for which there are no
             // prizes.
             g_global_var_k.put({.id = idOf(E_g_global_var::new_turnplate_system_id), .val_int = 9999});
         },
         asking<Request::new_turnplate_lottery>(), refused},
        {"the VIP level's last lucky draw of the run", drawsLeft(1), asking<Request::luckyDraw_rwd>(), cs_error::ok},
        {"a lucky draw past them", drawsLeft(0), asking<Request::luckyDraw_rwd>(), refused},
        {"the second top-up ordered after the first", firstTopUp(cs_pay_rwd_status::got),
         asking<Request::pay_request>({.type = cs_pay_type::subsequent_pay, .id = 1}), cs_error::ok, false},
        {"it ordered before the first", firstTopUp(cs_pay_rwd_status::none),
         asking<Request::pay_request>({.type = cs_pay_type::subsequent_pay, .id = 1}), refused},
    };
    expectEachRow<ActivityEdge>(rows);
}

/// The looped top-up ladder's first tier of its first group, in the run of its first set.
const g_activity_loop_accumulate_pay_award& firstRung() {
    // Set 1 is the one that running opens, so the tier found here is the one that the run offers.
    // The result is dereferenced, so the tables must hold that row.
    return *g_activity_loop_accumulate_pay_award_k.findIf([](const g_activity_loop_accumulate_pay_award& row) {
        return row.set_id == 1 && row.group_id == 1 && row.index == 1;
    });
}
/// The ladder's run on, with so much short of its first tier topped up, that tier claimed or not.
std::function<void(ActivityEdge&)> toppedUp(int short_, bool claimed = false) {
    // Puts the player at a chosen distance from the first tier. If the tier needed 60, toppedUp(0)
    // would leave him at 60, which is enough, and toppedUp(1) at 59, which is not.
    return [=](ActivityEdge& t) {
        running(Type::cycle_pay)(t);
        const cs_activity& run = *runOf(t.server.world(), Type::cycle_pay);
        // One stamp serves both the record of the sums and the claim, so that the two belong to
        // the same run.
        const uint32_t stamp = tiers::stampIn(t.player, run);
        // The sum paid in and the sum still to be used are set alike, as for a player who has not
        // yet finished a round of the ladder, and the timer ends with the run.
        t.player.state.activity_loop_accumulate_pay = {.ts = stamp,
                                                       .pay_number = firstRung().need_value - short_,
                                                       .residue_number = firstRung().need_value - short_,
                                                       .end_timer = run.end_timer,
                                                       .group_id = 1};
        // Cleared first, so that the claims in the list are just what the flag asks for.
        t.player.state.activity_loop_accumulate_pay_reward.clear();
        // A claim is kept by the stamp and the id of the tier's row, not by its index.
        if (claimed) t.player.state.activity_loop_accumulate_pay_reward.push_back({stamp, firstRung().id, true});
    };
}

// Asks for the same tier in two ways, alone and with all the others, from the same three states.
// They differ once the tier is claimed: asked for alone it is answered with activity_already_get,
// while the request for all finds nothing left to give and answers as if nothing were reached.
TEST(TableLimits, TheLoopedLadderGivesEachTierOnceItIsReached) {
    const auto claimFirst = [](ActivityEdge& t) {
        return asking<Request::activity_loop_accumulate_pay_get_rewards>(
            {.activity_id = idOf(Type::cycle_pay), .group_id = 1, .index = 1})(t);
    };
    const auto claimAll = asking<Request::activity_loop_accumulate_pay_get_all_rewards>();
    // The underscore is there because short is a keyword of the language; the parameter of
    // toppedUp has it for the same reason.
    const cs_error short_ = cs_error::activity_loop_accumulate_pay_enough;
    const Row rows[] = {
        {"the first tier topped up", toppedUp(0), claimFirst, cs_error::ok},
        {"it a coin short", toppedUp(1), claimFirst, short_},
        {"it claimed again", toppedUp(0, true), claimFirst, cs_error::activity_already_get},
        {"every tier reached", toppedUp(0), claimAll, cs_error::ok},
        {"every tier where none is reached", toppedUp(1), claimAll, short_},
        {"every tier where the one reached is claimed", toppedUp(0, true), claimAll, short_},
    };
    expectEachRow<ActivityEdge>(rows);
}

/// A wish for four of the veteran's heroes of kinds of their own, of the rarities the tree offers, in its four hero
/// slots; `spoil` may change the slots first.
std::vector<cs_activity_wishing_tree_index> fourRareKinds(const ActivityEdge& t) {
    // Fills the slots in the order of the veteran's heroes, numbering them from 1. Two heroes may
    // share a kind while their guids differ, so the kinds taken are remembered apart: of heroes of
    // kinds A, A and B, the first goes to slot 1, the second is passed over and the third goes to
    // slot 2.
    std::vector<cs_activity_wishing_tree_index> slots;
    std::vector<uint16_t> kinds;
    for (const cs_hero& hero : t.player.state.heros) {
        const bool rare =
            g_hero_k.at(hero.id).init_rarity >= TableUtil::GetGlobalVarInt(E_g_global_var::wishing_tree_min_rarity);
        // Once four slots are filled the remaining heroes are passed over.
        if (slots.size() == 4 || !rare || std::ranges::count(kinds, hero.id) != 0) continue;
        kinds.push_back(hero.id);
        slots.push_back({static_cast<uint8_t>(slots.size() + 1), hero.guid});
    }
    // An EXPECT and not an ASSERT, because an ASSERT can only be used in a function that returns
    // nothing. Callers that change the fourth slot rely on all four being there.
    EXPECT_EQ(slots.size(), 4u) << "the veteran has four rare kinds of hero";
    return slots;
}

std::function<cs_error(ActivityEdge&)> wishFor(
    std::function<void(std::vector<cs_activity_wishing_tree_index>&)> spoil) {
    // The slots are chosen when the step runs, as the heroes' guids are known only from the player
    // it is handed.
    return [=](ActivityEdge& t) {
        std::vector<cs_activity_wishing_tree_index> slots = fourRareKinds(t);
        // An empty function, as wishFor({}) gives, leaves the four good slots as they are; calling
        // it unchecked would throw.
        if (spoil) spoil(slots);
        return asking<Request::activity_wishing_tree_wishing>({.index_list = slots})(t);
    };
}

// The first row shows that the four slots chosen by fourRareKinds are accepted. Each other row
// changes one thing from there, either in the request or in the tree's table, so its refusal can
// be laid to that one change.
TEST(TableLimits, AWishNamesFourHeroesOfKindsOfTheirOwn) {
    const auto wishing = [](ActivityEdge& t) {
        running(Type::wishing_tree)(t);
        t.player.state.diamond = 100000;
    };
    const Row rows[] = {
        {"a wish for four kinds", wishing, wishFor({}), cs_error::ok},
        {"a wish that names one hero twice", wishing, wishFor([](auto& slots) { slots[3].hero = slots[2].hero; }),
         cs_error::COMMON_TIPS_invalid_request},
        {"a wish with a hero's slot left empty", wishing, wishFor([](auto& slots) { slots[3].hero = 0; }),
         cs_error::COMMON_TIPS_invalid_request},
        {"a wish where a fixed slot names no reward set",
         [=](ActivityEdge& t) {
             // The run is opened and paid for as in the other rows, and the wish sent is the good
             // one, so only the changed table row can refuse it.
             wishing(t);
             g_activity_wishing_tree_reward row =
                 *g_activity_wishing_tree_reward_k.findIf([](const g_activity_wishing_tree_reward& slot) {
                     return slot.type == idOf(E_g_activity_wishing_tree_reward_type::base_reward);
                 });
             // One fixed slot loses its reward. The wish is refused whole, before any draw, so the
             // answer does not hang on which slot chance would have picked.
             row.rewards_id = 0;
             g_activity_wishing_tree_reward_k.put(row);
         },
         wishFor({}), cs_error::COMMON_TIPS_invalid_request},
    };
    expectEachRow<ActivityEdge>(rows);
}

/// The heaviest weights that the tree may have, raised by a relation, pass what an int holds in the thousandths that
/// the draw takes: wrapped, every wish gave the first hero's slot.
TEST(TableLimits, WishesAtTheHeaviestWeightsReachEveryHerosSlot) {
    ActivityEdge t;
    running(Type::wishing_tree)(t);
    // Four slots of 1,000,000 weigh 4,000,000 together, which is 4,000,000,000 in thousandths and
    // past the 2,147,483,647 that a 32-bit int can hold. One slot alone, at 1,000,000,000, would
    // still fit, so it is the sum that needs the wider type.
    for (const E_g_global_var weight :
         {E_g_global_var::wishing_tree_base_weight, E_g_global_var::wishing_tree_purple_hero_weight,
          E_g_global_var::wishing_tree_orange_hero_weight})
        g_global_var_k.put({.id = idOf(weight), .val_int = 1000000});
    // The fixed slots weigh nothing, so every draw has to fall on one of the four heroes' slots.
    g_global_var_k.put({.id = idOf(E_g_global_var::wishing_tree_fixed_weight), .val_int = 0});
    const auto wishes =
        t.client.ask<Request::activity_wishing_tree_continuity_wishing>({.index_list = fourRareKinds(t)});
    // A set keeps each slot's index once, however many wishes it won.
    std::set<uint8_t> won;
    for (const cs_activity_wishing_tree_reward& wish : wishes.reward_list) won.insert(wish.index);
    // Two different slots are enough to show that the draw moves. If the four weighed alike, ten
    // wishes would all fall on one slot about once in 262,144 runs, as 4 * (1/4)^10 gives, so
    // chance will hardly fail this check.
    EXPECT_GE(won.size(), 2u) << "ten wishes among four slots of a million each";
    // A slot of weight 0 must not be won even at the edges of the draw, so each index is looked up
    // and its type checked.
    for (const uint8_t index : won)
        EXPECT_NE(g_activity_wishing_tree_reward_k.at(index).type,
                  idOf(E_g_activity_wishing_tree_reward_type::base_reward))
            << "a slot of no weight, " << int{index};
}

}  // namespace
}  // namespace legions::localserver
