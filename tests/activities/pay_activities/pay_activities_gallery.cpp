#include "activities/hub/hub_records.h"
#include "activities/pay_activities/timed_gift_data.h"
#include "localserver/features/activities/activities.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The accumulated pay with 7 paid: the first tier claimed, the second claimable, the others out of reach.
void showTotalPay(Gallery& g) {
    localserver::openActivity(g.server.world(), Type::total_pay, {.seconds = 3 * 86400});
    localserver::Player& held = g.server.player();
    held.state.activity_accumulate_pay = {g.server.world().now() + 1, 7};
    held.state.activity_accumulate_pay_reward = {{1, true}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::total_pay));
    g.picture();
    // Every tier claimed: nothing is left to take.
    held.state.activity_accumulate_pay.pay_number = 60;
    held.state.activity_accumulate_pay_reward = {{1, true}, {2, true}, {3, true}, {4, true}};
    g.reconnect();
    g.open("UI_Activity", ActivityData(Type::total_pay));
    g.picture("claimed_all");
}

/// The loop pay's first group with 6 paid toward it: its first tier claimed, the second claimable.
void showCyclePay(Gallery& g) {
    localserver::openActivity(g.server.world(), Type::cycle_pay, {.seconds = 3 * 86400});
    localserver::Player& held = g.server.player();
    const uint32_t stamp = g.server.world().now() + 1;
    held.state.activity_loop_accumulate_pay = {
        .ts = stamp, .pay_number = 6, .number = 2, .residue_number = 6, .group_id = 1};
    held.state.activity_loop_accumulate_pay_reward = {{stamp, 1, true}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::cycle_pay));
    g.picture();
    // The first group's tiers all claimed.
    held.state.activity_loop_accumulate_pay.residue_number = 12;
    held.state.activity_loop_accumulate_pay_reward = {{stamp, 1, true}, {stamp, 2, true}, {stamp, 3, true}};
    g.reconnect();
    g.open("UI_Activity", ActivityData(Type::cycle_pay));
    g.picture("claimed_all");
    // The second group begun, with one unit toward it and nothing claimed yet.
    held.state.activity_loop_accumulate_pay = {
        .ts = stamp, .pay_number = 13, .number = 3, .residue_number = 1, .group_id = 2};
    held.state.activity_loop_accumulate_pay_reward = {};
    g.reconnect();
    g.open("UI_Activity", ActivityData(Type::cycle_pay));
    g.picture("new_group");
}

/// The first top-up of the day, paid today on the second day counted: today's reward and the first tier claimable.
template <E_g_activity_type type>
void showFirstPay(Gallery& g) {
    localserver::openActivity(g.server.world(), type, {.seconds = 3 * 86400});
    localserver::Player& held = g.server.player();
    const uint32_t now = g.server.world().now();
    if constexpr (type == Type::today_first_pay) {
        held.state.activity_today_first_pay_state.activity = {
            .create_ts = now + 1, .accumulate_number = 2, .pay_ts = now};
    } else {
        held.state.activity_new_today_first_pay_state.activity = {
            .create_ts = now + 1, .accumulate_number = 2, .pay_ts = now};
        held.state.activity_new_today_first_pay_state.rewards.list = {{1, 1, true}};
    }
    g.logIn();
    g.open("UI_Activity", ActivityData(type));
    g.picture();
    // The first tier and today's reward claimed; the newer page's first tier is claimed already.
    if constexpr (type == Type::today_first_pay) {
        g.tap("tier_1/Btn");
        g.dismissLoot();
    }
    g.tap("GetTodayButton");
    g.dismissLoot();
    g.settle();
    g.picture("claimed");
    // Today's box, looked into once it is taken.
    g.tap("Preview");
    g.waitFor("UI_Reward_Box");
    g.settle();
    g.picture("box_taken");
    // Five days with a top-up, and every tier claimed.
    g.closeWindow();
    if constexpr (type == Type::today_first_pay) {
        held.state.activity_today_first_pay_state.activity.accumulate_number = 5;
        held.state.activity_today_first_pay_state.rewards.list = {{1, 1, true}, {2, 3, true}, {3, 5, true}};
    } else {
        held.state.activity_new_today_first_pay_state.activity.accumulate_number = 5;
        held.state.activity_new_today_first_pay_state.rewards.list = {{1, 1, true}, {2, 2, true}, {3, 4, true}};
    }
    g.reconnect();
    g.open("UI_Activity", ActivityData(type));
    g.picture("claimed_all");
    // A cycle done and the next tier list not yet in force: every tier reads reached and claimed.
    if constexpr (type == Type::today_first_pay) {
        held.state.activity_today_first_pay_state.activity.accumulate_number = 1;
        held.state.activity_today_first_pay_state.activity.rewards_update_ts = now + 3600;
        held.state.activity_today_first_pay_state.rewards.list.clear();
    } else {
        held.state.activity_new_today_first_pay_state.activity.accumulate_number = 1;
        held.state.activity_new_today_first_pay_state.activity.next_rewards_update_ts = now + 3600;
        held.state.activity_new_today_first_pay_state.rewards.list.clear();
    }
    g.reconnect();
    g.open("UI_Activity", ActivityData(type));
    g.picture("cycle_done");
}

/// The packages' rewards: the first bought twice and claimed once, the crate claimed as often as it gives.
void showOncePayDiamond(Gallery& g) {
    localserver::openActivity(g.server.world(), Type::activity_once_pay_diamond, {.seconds = 3 * 86400, .setId = 1});
    localserver::Player& held = g.server.player();
    held.state.once_pay_diamond.iteml = {{.pay_id = 1, .set_id = 1, .times = 1, .can_get_times = 1},
                                         {.pay_id = 3, .set_id = 1, .times = 1}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::activity_once_pay_diamond));
    g.picture();
}

/// The once pay on its second day: the first day's reward claimed, the second's earned, and the first box earned.
void showOncePay(Gallery& g) {
    localserver::World& world = g.server.world();
    localserver::openActivity(world, Type::once_pay, {.seconds = 3 * 86400});
    localserver::Player& held = g.server.player();
    held.state.activity_once_pay = {.activity_open_time = world.now() - 86400,
                                    .create_ts = world.now() + 1,
                                    .rewards = {{.index = 1, .is_buy = true, .reward_type = 1},
                                                {.index = 2, .reward_type = 1},
                                                {.index = 1, .reward_type = 2}}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::once_pay));
    g.picture();
    // The run's last day with every day's reward and every box claimed.
    held.state.activity_once_pay.activity_open_time = world.now() - 6 * 86400;
    held.state.activity_once_pay.rewards.clear();
    for (uint8_t day = 1; day <= 7; ++day)
        held.state.activity_once_pay.rewards.push_back({.index = day, .is_buy = true, .reward_type = 1});
    for (uint8_t days : {1, 3, 5})
        held.state.activity_once_pay.rewards.push_back({.index = days, .is_buy = true, .reward_type = 2});
    g.reconnect();
    g.open("UI_Activity", ActivityData(Type::once_pay));
    g.picture("claimed_all");
}

/// The gift bags of a player without a month card: the first kind sold out, the others to buy.
void showGiftBags(Gallery& g) {
    localserver::World& world = g.server.world();
    localserver::openActivity(world, Type::micropayments, {.seconds = 3 * 86400});
    localserver::Player& held = g.server.player();
    held.state.month_timer = {};
    held.state.activity_micropayments_list.times_list = {{1, 1, {world.now() + 1, 86400}}};
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::micropayments));
    g.picture();
    // A holder of the month card sees the other variant of each kind; the purchase counts for its kind on both.
    g.closeWindow();
    held.state.month_timer = held.timer(10 * 86400);
    g.reconnect();
    g.open("UI_Activity", ActivityData(Type::micropayments));
    g.picture("month_card");
}

/// The newer bags of the run's set, for a holder of the month card.
void showNewGiftBags(Gallery& g) {
    localserver::openActivity(g.server.world(), Type::new_micropayments, {.seconds = 3 * 86400, .setId = 1});
    localserver::Player& held = g.server.player();
    held.state.month_timer = held.timer(10 * 86400);
    g.logIn();
    g.open("UI_Activity", ActivityData(Type::new_micropayments));
    g.picture();
}

/// The timed gifts, the first bought once of twice; and a hero's gift.
void showTimedGift(Gallery& g) {
    localserver::World& world = g.server.world();
    localserver::openActivity(world, Type::purchase_limitation, {.seconds = 2 * 86400, .setId = 1});
    localserver::Player& held = g.server.player();
    held.state.purchase_limitation = {world.now() + 1};
    held.state.purchase_limitation_rewards = {{1, 1}};
    held.state.hero_rmb_gift_list = {{15004, 0, held.timer(3 * 86400)}};
    g.logIn();
    g.open("UI_TimedGift", TimedGiftData());
    g.picture();
    g.tap("Next");
    g.settle();
    g.picture("next");
    g.closeWindow();
    // The first gift bought as often as it may be.
    held.state.purchase_limitation_rewards = {{1, 2}};
    g.reconnect();
    g.open("UI_TimedGift", TimedGiftData());
    g.picture("sold_out");
    g.closeWindow();
    g.open("UI_TimedGift", TimedGiftData(15004));
    g.picture("hero");
}

/// The red envelopes, the small one bought today, with what the bots have opened of late.
void showRedEnvelopes(Gallery& g) {
    localserver::Player& held = g.server.player();
    held.state.expansion_red_envelope = {1, g.server.world().now()};
    g.server.world().advance(3600);
    g.logIn();
    g.open("UI_Benefit", BenefitData(Type::expansion_red_envelope));
    g.picture();
    // A day without one bought: either envelope may be.
    g.closeWindow();
    held.state.expansion_red_envelope = {};
    g.reconnect();
    g.open("UI_Benefit", BenefitData(Type::expansion_red_envelope));
    g.picture("unbought");
}

/// The pay-back gifts: the free one waiting for its minute online, the first bought today, the last claimed.
void showPayReturnMoney(Gallery& g) {
    localserver::Player& held = g.server.player();
    const uint32_t now = g.server.world().now();
    held.state.pay_return_money_gift_records = {{2, now, false}, {3, now - 8 * 86400, true}};
    g.logIn();
    g.open("UI_PayReturnMoney");
    g.picture();
    // The second gift's days over, its pay-back waiting; the last one not bought.
    g.closeWindow();
    held.state.pay_return_money_gift_records = {{2, now - 3 * 86400, false}};
    g.reconnect();
    g.open("UI_PayReturnMoney");
    g.picture("returns");
}

const GalleryEntry windows[] = {
    {"UI_TotalPayActivite", showTotalPay},
    {"UI_CyclePayActivite", showCyclePay},
    {"UI_OncePayActivity1", showFirstPay<Type::today_first_pay>},
    {"UI_NewOncePayActivity", showFirstPay<Type::new_today_first_pay>},
    {"UI_OncePayDiamond", showOncePayDiamond},
    {"UI_OncePayActivity", showOncePay},
    {"UI_GiftBag", showGiftBags},
    {"UI_NewGiftBag", showNewGiftBags},
    {"UI_TimedGift", showTimedGift},
    {"UI_ExpansionRedEnvelope", showRedEnvelopes},
    {"UI_PayReturnMoney", showPayReturnMoney},
};

}  // namespace
}  // namespace legions
