// Every paid offer with a limit, ordered more often than the limit allows before any order is paid, by a client of the
// protocol: the payments deliver up to the limit, the others are refused as invalid and move nothing, neither the pay
// totals nor the offer, and once the limit is reached a new order is refused.
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>

#include "localserver/features/activities/activities.h"
#include "localserver/features/player/payments.h"
#include "localserver/world/transaction.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Type = E_g_activity_type;

constexpr uint8_t kCampaignersGift = 2;
constexpr uint8_t kStartersGift = 1;
constexpr uint8_t kMarshalsSeal = 1;
constexpr uint8_t kOpenTreasury = 2;
constexpr uint8_t kPerpetualCard = 2;
constexpr uint8_t kFirstFlashSale = 1;
constexpr uint8_t kSecondTopUp = 1;
constexpr uint16_t kSilverWeekCard = 1;
constexpr uint8_t kStewardsGift = 2;
constexpr uint16_t kNewcomer = 15004;

uint64_t orderIdOf(const cs_pay_result& result) {
    return result.order_id;
}
uint64_t orderIdOf(const cs_ulong& result) {
    return result.ul;
}

/// How an offer is ordered: the id of an order placed, or the code of a refusal.
struct Ordering {
    std::function<uint64_t(BareClient&)> place;
    std::function<cs_error(BareClient&)> answer;
};

template <Request Type, class Result = RequestResult<Type>>
Ordering ordering(RequestParam<Type> param) {
    return {[param](BareClient& client) { return orderIdOf(client.ask<Type, Result>(param)); },
            [param](BareClient& client) { return client.ask(Type, codec::encode(param)); }};
}

Ordering payRequest(cs_pay_type type, uint8_t id) {
    return ordering<Request::pay_request>({.type = type, .id = id, .use_voucher = false});
}

struct LimitedOffer {
    std::string name;
    Ordering ordering;
    /// How many of it may be had while the orders are placed.
    uint32_t limit = 1;
    /// Puts the offer on sale to the veteran, none of it bought.
    std::function<void(Player&)> seed = [](Player&) {};
};

std::vector<LimitedOffer> limitedOffers() {
    const auto gift = [](uint8_t id) {
        return ordering<Request::activity_purchase_limitation_buy>({.giftId = id, .use_voucher = false});
    };
    const auto noGifts = [](Player& player) {
        player.state.purchase_limitation = {};
        player.state.purchase_limitation_rewards.clear();
    };
    // The newer bags of the second kind are sold only to a player without a month card.
    const auto noNewBags = [](Player& player) {
        player.state.activity_new_micropayments_list = {};
        player.state.month_timer = {};
    };
    return {
        {"the Campaigner's Gift", gift(kCampaignersGift), 1, noGifts},
        {"the Starter's Gift", gift(kStartersGift), 2, noGifts},
        {"the Campaigner's Gift through the store",
         payRequest(cs_pay_type::purchase_limitation_activity, kCampaignersGift), 1, noGifts},
        {"a gift bag sold once a day",
         ordering<Request::buy_micropayments_reward>({.type = 1, .channe = "QOR_ANDROID"}), 1,
         [](Player& player) { player.state.activity_micropayments_list = {}; }},
        {"a gift bag through the store", payRequest(cs_pay_type::micropayments, 2), 2,
         [](Player& player) { player.state.activity_micropayments_list = {}; }},
        {"a newer bag sold once a day",
         ordering<Request::buy_new_micropayments_reward>({.type = 1, .channe = "QOR_ANDROID"}), 1, noNewBags},
        {"a newer bag through the store", payRequest(cs_pay_type::new_micropayments, 2), 2, noNewBags},
        {"the red envelope", ordering<Request::buy_expansion_red_envelope>({1}), 1,
         [](Player& player) { player.state.expansion_red_envelope = {}; }},
        {"the Marshal's Seal", payRequest(cs_pay_type::unlimited_privileges, kMarshalsSeal), 1,
         [](Player& player) { player.state.unlimited_privileges = {}; }},
        {"the Open Treasury", payRequest(cs_pay_type::unlimited_privileges, kOpenTreasury), 1,
         [](Player& player) { player.state.unlimited_privileges = {.is_superGm = true}; }},
        {"the first flash sale", payRequest(cs_pay_type::cheap_pay, kFirstFlashSale), 1,
         [](Player& player) { player.state.cheap_pay_count = {0}; }},
        {"the second top-up offer", payRequest(cs_pay_type::subsequent_pay, kSecondTopUp), 1,
         [](Player& player) {
             player.state.pay_rwd_status_first = cs_pay_rwd_status::got;
             player.state.sub_pay_count = {0};
         }},
        {"the perpetual card", payRequest(cs_pay_type::card, kPerpetualCard), 1,
         [](Player& player) { player.state.is_buy_perpetual_card = false; }},
        {"the week card", ordering<Request::buy_week_card>({kSilverWeekCard}), 1,
         [](Player& player) { player.state.week_card = {}; }},
        {"the level battle pass", ordering<Request::buy_level_battle_pass>({1}), 1,
         [](Player& player) { player.state.purchase_level_battle_pass = false; }},
        {"the season pass's advance", ordering<Request::amass_buy_advance>({.buy_index = 1, .use_voucher = false}), 1,
         [](Player& player) { player.state.amass.info.bought_advance = false; }},
        {"the medic box", ordering<Request::buy_limit_time_box, cs_ulong>({.value1 = 1, .value2 = 1}), 1,
         [](Player& player) {
             player.state.limit_time_box_list = {{.box_id = 1, .timer = player.timer(3600), .is_buy = false}};
         }},
        {"a hero's gift", ordering<Request::buy_hero_rmb_gift>({1}), 1,
         [](Player& player) { player.state.hero_rmb_gift_list = {{kNewcomer, 0, player.timer(3600)}}; }},
        {"a pay-back gift", ordering<Request::buy_pay_return_money_gift>({kStewardsGift}), 1,
         [](Player& player) { player.state.pay_return_money_gift_records.clear(); }},
    };
}

TEST(PaidOfferLimits, OrdersPlacedBeforeAnyIsPaidDeliverNoMoreThanTheLimitAndTheRestMoveNothing) {
    TestServer server;
    World& world = server.world();
    openActivity(world, Type::purchase_limitation, {.setId = 1});
    openActivity(world, Type::new_micropayments, {.setId = 1});
    openActivity(world, Type::activity_week_card, {.setId = 1});
    for (const Type counting : {Type::total_pay, Type::cycle_pay, Type::once_pay, Type::today_first_pay})
        openActivity(world, counting);
    BareClient client(server);
    client.logIn();
    Player& veteran = server.player();
    const cs_player_state start = veteran.state;
    for (const LimitedOffer& offer : limitedOffers()) {
        veteran.state = start;
        offer.seed(veteran);
        std::vector<uint64_t> orders;
        for (uint32_t placed = 0; placed < offer.limit + 2; ++placed) orders.push_back(offer.ordering.place(client));
        for (size_t paid = 0; paid < orders.size(); ++paid) {
            const cs_player_state before = veteran.state;
            const cs_error answer = client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = orders[paid]}));
            if (paid < offer.limit) {
                EXPECT_EQ(answer, cs_error::ok) << offer.name << ", payment " << paid + 1;
                EXPECT_GT(veteran.state.real_recharge, before.real_recharge) << offer.name;
            } else {
                EXPECT_EQ(answer, cs_error::order_invalid) << offer.name << ", payment " << paid + 1;
                EXPECT_TRUE(veteran.state == before) << offer.name << ": payment " << paid + 1 << " moved something";
            }
        }
        const cs_player_state full = veteran.state;
        EXPECT_NE(offer.ordering.answer(client), cs_error::ok) << offer.name << " is ordered past its limit";
        EXPECT_TRUE(veteran.state == full) << offer.name << ": the refused order moved something";
        // The platform closed the refused orders: reported again once the offer has room, as in its next run, they
        // bring nothing.
        offer.seed(veteran);
        for (size_t paid = offer.limit; paid < orders.size(); ++paid) {
            EXPECT_EQ(client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = orders[paid]})),
                      cs_error::order_invalid)
                << offer.name << ", payment " << paid + 1 << " checked again";
        }
    }
}

/// The orders of the smallest package, placed so many times and never paid.
std::vector<uint64_t> placeOrders(BareClient& client, size_t count, uint8_t package = 1) {
    std::vector<uint64_t> orders;
    for (size_t placed = 0; placed < count; ++placed)
        orders.push_back(payRequest(cs_pay_type::diamond, package).place(client));
    return orders;
}

cs_error check(BareClient& client, uint64_t order) {
    return client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = order}));
}

// A player who leaves the store unpaid again and again leaves the latest five orders of each offer open, and none for
// longer than a day: the older ones are closed, however many he placed.
TEST(PaidOfferLimits, TheOrdersLeftOpenAreTheLatestFiveOfEachOfferAndNoneOlderThanADay) {
    TestServer server;
    BareClient client(server);
    client.logIn();
    const uint64_t ofAnother = placeOrders(client, 1, 2).front();
    const std::vector<uint64_t> orders = placeOrders(client, 7);
    for (size_t placed = 0; placed < orders.size(); ++placed)
        EXPECT_EQ(check(client, orders[placed]), placed < 2 ? cs_error::order_invalid : cs_error::ok)
            << "order " << placed + 1 << " of 7";
    EXPECT_EQ(check(client, ofAnother), cs_error::ok) << "another offer keeps its own";

    const uint64_t yesterdays = placeOrders(client, 1).front();
    server.world().advance(86400 - 1);
    const uint64_t lastOfTheDay = placeOrders(client, 1).front();
    server.world().advance(1);
    EXPECT_EQ(check(client, yesterdays), cs_error::order_invalid) << "a day old";
    EXPECT_EQ(check(client, lastOfTheDay), cs_error::ok);
}

// The open orders are kept out of what a request copies for its undo: a refused request still puts back those that it
// closed and drops those that it placed.
TEST(PaidOfferLimits, ARefusedRequestPutsBackTheOrdersThatItClosedAndDropsThoseItPlaced) {
    TestServer server;
    BareClient client(server);
    client.logIn();
    Player& veteran = server.player();
    const std::vector<uint64_t> before = placeOrders(client, 5);
    std::vector<uint64_t> placed;
    {
        const Transaction refused(veteran);
        for (int order = 0; order < 5; ++order) {
            placed.push_back(openOrder(
                veteran, {.type = cs_pay_type::diamond, .id = 1, .deliver = [](Player&) { return cs_rewards{}; }}));
        }
    }
    for (const uint64_t order : placed) EXPECT_EQ(check(client, order), cs_error::order_invalid);
    for (const uint64_t order : before) EXPECT_EQ(check(client, order), cs_error::ok);
}

/// The top-up bonus is paid once a run: a package whose bonus cannot be held on top of what the player has is refused
/// at the order, an order of it placed before he filled up is refused when it is paid as one that the platform closes,
/// and the fresh run's bonus is left to his next payment.
TEST(PaidOfferLimits, ATopUpWhoseBonusCannotBeHeldIsRefusedAtTheOrderAndLeavesTheRunsBonusToTheNext) {
    constexpr auto kEvent = Type::recharge_once_reward_activity;
    constexpr uint8_t kCrate = 3;
    TestServer server;
    const g_pay_diamond_real& crate = g_pay_diamond_real_k.at(kCrate);
    ASSERT_GT(crate.recharge_once_reward_activity_res_sum, 0u);
    openActivity(server.world(), kEvent);
    BareClient client(server);
    client.logIn();
    Player& veteran = server.player();
    const auto pay = [&client] {
        const uint64_t order = payRequest(cs_pay_type::diamond, kCrate).place(client);
        return client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = order}));
    };
    ASSERT_EQ(pay(), cs_error::ok) << "the first run's bonus";

    server.world().advance(60);
    renewActivity(server.world(), kEvent);
    const uint64_t placed = payRequest(cs_pay_type::diamond, kCrate).place(client);
    veteran.state.diamond = static_cast<uint32_t>(kMostHeld - crate.rwd_res_value);
    const cs_player_state before = veteran.state;
    EXPECT_EQ(payRequest(cs_pay_type::diamond, kCrate).answer(client), cs_error::COMMON_TIPS_invalid_request)
        << "the bonus is too many diamonds to hold";
    EXPECT_EQ(client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = placed})), cs_error::order_invalid);
    EXPECT_TRUE(veteran.state == before);

    veteran.state.diamond = 0;
    ASSERT_EQ(pay(), cs_error::ok);
    EXPECT_EQ(veteran.state.diamond, crate.rwd_res_value + crate.recharge_once_reward_activity_res_sum)
        << "the fresh run's bonus";
}

// A month card adds its days to the end of the one that runs while the timer holds that end: at the most days that a
// card may have, the eighth or so would pass 32 bits and wrap the timer round to an end long gone, with the days paid
// for. It is refused before it is paid, and an order of it placed before is refused when it is paid.
TEST(PaidOfferLimits, AMonthCardWhoseEndPassesWhatTheTimerHoldsIsRefusedAndMovesNothing) {
    constexpr uint8_t kMonthCard = 1;
    constexpr uint64_t kCardSeconds = 3650 * 86400;
    TestServer server;
    g_pay_card card = g_pay_card_k.at(kMonthCard);
    card.days = 3650;
    g_pay_card_k.put(card);
    BareClient client(server);
    client.logIn();
    Player& veteran = server.player();
    veteran.state.month_timer = {};
    const auto end = [&veteran] { return uint64_t{veteran.state.month_timer.ts} + veteran.state.month_timer.dur; };
    const uint64_t fits = (kMostHeld - veteran.now()) / kCardSeconds;
    ASSERT_GT(fits, 0u);

    // Placed while the timer still had room for it.
    const uint64_t placedEarly = payRequest(cs_pay_type::card, kMonthCard).place(client);
    for (size_t paid = 0; paid < fits; ++paid) {
        const uint64_t before = end();
        ASSERT_EQ(check(client, payRequest(cs_pay_type::card, kMonthCard).place(client)), cs_error::ok);
        EXPECT_EQ(end(), std::max<uint64_t>(before, veteran.now()) + kCardSeconds) << "card " << paid + 1;
    }
    const cs_player_state full = veteran.state;
    EXPECT_EQ(check(client, placedEarly), cs_error::order_invalid);
    EXPECT_NE(payRequest(cs_pay_type::card, kMonthCard).answer(client), cs_error::ok);
    EXPECT_TRUE(veteran.state == full);
}

/// An offer whose goods may not be held on top of what the player has: one a kind of order, and each request that
/// orders it.
struct UnheldOffer {
    std::string name;
    cs_pay_type type{};
    Ordering ordering;
    /// Puts the offer on sale to the veteran, none of it bought.
    std::function<void(Player&)> seed = [](Player&) {};
    /// What it is sure to bring, from the content, with the least of each; none where it brings only a right.
    std::function<std::vector<Goods>()> sure;
    /// Its request with vouchers, where vouchers buy it.
    std::function<cs_error(BareClient&)> withVouchers;
};

std::function<cs_error(BareClient&)> payWithVouchers(cs_pay_type type, uint8_t id) {
    return ordering<Request::pay_request>({.type = type, .id = id, .use_voucher = true}).answer;
}

const GoodsKind& kindOf(const Goods& goods) {
    return Features::all().goods.at(goods.type);
}

/// The first of the goods that a purse or a bag holds to a top.
std::optional<Goods> firstHeld(const std::vector<Goods>& goods) {
    const auto held = std::ranges::find_if(goods, [](const Goods& one) { return one.count > 0 && kindOf(one).held; });
    return held == goods.end() ? std::nullopt : std::optional(*held);
}

/// So many of it held that the least the offer brings of it is one too many.
void fillToTheEdge(Player& player, const Goods& goods) {
    const uint64_t wanted = kMostHeld - goods.count + 1;
    const uint32_t held = kindOf(goods).held(player, goods.id);
    if (held < wanted) grant(player, {Goods{goods.type, goods.id, static_cast<uint32_t>(wanted - held)}});
}

std::vector<UnheldOffer> unheldOffers() {
    constexpr uint8_t kHandfulOfIngots = 1;
    constexpr uint8_t kBagKind = 2;
    const auto noBags = [](Player& player) {
        player.state.activity_micropayments_list = {};
        player.state.activity_new_micropayments_list = {};
        player.state.month_timer = {};
    };
    const auto bag = [](uint8_t kind) {
        return rewardSet(requireRow(g_micropayments_reward_k.findIf([kind](const g_micropayments_reward& row) {
                             return row.type == kind && row.is_moth == 0 && row.channe == "QOR_ANDROID";
                         })).reward_id);
    };
    const auto newBag = [](uint8_t index) {
        return rewardSet(requireRow(g_new_micropayments_reward_k.findIf([index](const g_new_micropayments_reward& row) {
                             return row.micropayments_index == index && row.set_id == 1 && row.is_moth == 0 &&
                                    row.channe == "QOR_ANDROID";
                         })).reward_id);
    };
    const auto sureDrops = [] {
        std::vector<Goods> drops;
        for (const auto* drop : g_rewards_separateRandom_k.rowsOf(g_limit_time_box_k.at(1).limit_time_box_reward_id))
            if (drop->reward_prob >= 1)
                drops.push_back(Goods::of(drop->reward_type, drop->reward_id, drop->reward_num));
        return drops;
    };
    return {
        {"a top-up package", cs_pay_type::diamond, payRequest(cs_pay_type::diamond, kHandfulOfIngots), [](Player&) {},
         [] {
             return std::vector{Goods::resource(E_g_res_type::diamond_real, g_pay_diamond_real_k.at(1).diamond_real)};
         },
         payWithVouchers(cs_pay_type::diamond, kHandfulOfIngots)},
        {"the perpetual card", cs_pay_type::card, payRequest(cs_pay_type::card, kPerpetualCard),
         [](Player& player) { player.state.is_buy_perpetual_card = false; },
         [] {
             return std::vector{
                 Goods::resource(E_g_res_type::diamond_real, g_pay_card_k.at(kPerpetualCard).rwd_diamond_real)};
         },
         payWithVouchers(cs_pay_type::card, kPerpetualCard)},
        {"the medic box", cs_pay_type::medicbox,
         ordering<Request::buy_limit_time_box, cs_ulong>({.value1 = 1, .value2 = 1}),
         [](Player& player) {
             player.state.limit_time_box_list = {{.box_id = 1, .timer = player.timer(3600), .is_buy = false}};
         },
         sureDrops},
        {"the Campaigner's Gift", cs_pay_type::purchase_limitation_activity,
         ordering<Request::activity_purchase_limitation_buy>({.giftId = kCampaignersGift, .use_voucher = false}),
         [](Player& player) { player.state.purchase_limitation_rewards.clear(); },
         [] { return rewardSet(g_activity_purchase_limitation_k.at(kCampaignersGift).reward_id); },
         payWithVouchers(cs_pay_type::purchase_limitation_activity, kCampaignersGift)},
        {"a gift bag", cs_pay_type::micropayments, payRequest(cs_pay_type::micropayments, kBagKind), noBags,
         [bag] { return bag(kBagKind); }, payWithVouchers(cs_pay_type::micropayments, kBagKind)},
        {"a newer bag", cs_pay_type::new_micropayments,
         ordering<Request::buy_new_micropayments_reward>({.type = kBagKind, .channe = "QOR_ANDROID"}), noBags,
         [newBag] { return newBag(kBagKind); }, payWithVouchers(cs_pay_type::new_micropayments, kBagKind)},
        {"a hero's gift", cs_pay_type::hero_rmb_gift, ordering<Request::buy_hero_rmb_gift>({1}),
         [](Player& player) { player.state.hero_rmb_gift_list = {{kNewcomer, 0, player.timer(3600)}}; },
         [] { return rewardSet(g_hero_rmb_gift_k.at(1).rewards_id); }},
        {"the red envelope", cs_pay_type::expansion_red_envelope, ordering<Request::buy_expansion_red_envelope>({1}),
         [](Player& player) { player.state.expansion_red_envelope = {}; },
         [] { return std::vector{Goods::resource(E_g_res_type::diamond, 1)}; }},
        {"a pay-back gift", cs_pay_type::pay_return_money,
         ordering<Request::buy_pay_return_money_gift>({kStewardsGift}),
         [](Player& player) { player.state.pay_return_money_gift_records.clear(); },
         [] { return rewardSet(g_pay_return_money_gift_k.at(kStewardsGift).reward_id); }},
        {"the second top-up offer", cs_pay_type::subsequent_pay, payRequest(cs_pay_type::subsequent_pay, kSecondTopUp),
         [](Player& player) {
             player.state.pay_rwd_status_first = cs_pay_rwd_status::got;
             player.state.sub_pay_count = {0};
         },
         [] { return rewardSet(g_sub_pay_k.at(kSecondTopUp).reward_id); }},
        {"the Marshal's Seal", cs_pay_type::unlimited_privileges,
         payRequest(cs_pay_type::unlimited_privileges, kMarshalsSeal),
         [](Player& player) { player.state.unlimited_privileges = {}; },
         [] { return rewardSet(g_unlimited_privileges_k.at(kMarshalsSeal).reward_id); }},
        {"the first flash sale", cs_pay_type::cheap_pay, payRequest(cs_pay_type::cheap_pay, kFirstFlashSale),
         [](Player& player) { player.state.cheap_pay_count = {0}; },
         [] { return rewardSet(g_cheap_pay_k.at(kFirstFlashSale).reward_id); }},
        // These three bring a right and no goods: full purses do not stop them.
        {"the week card", cs_pay_type::week_card, ordering<Request::buy_week_card>({kSilverWeekCard}),
         [](Player& player) { player.state.week_card = {}; }},
        {"the level battle pass", cs_pay_type::level_battle_pass, ordering<Request::buy_level_battle_pass>({1}),
         [](Player& player) { player.state.purchase_level_battle_pass = false; }},
        {"the season pass's advance", cs_pay_type::amass_advance,
         ordering<Request::amass_buy_advance>({.buy_index = 1, .use_voucher = false}),
         [](Player& player) { player.state.amass.info.bought_advance = false; }},
    };
}

// An offer that brings goods the player cannot hold on top of what he has would be refused at the check with the
// payment taken and the order left open. It is refused when it is ordered, with vouchers as with money; an order of it
// placed before he filled up is refused when it is paid as one that the platform closes; and neither moves anything.
TEST(PaidOfferLimits, AnOfferWhoseGoodsCannotBeHeldIsRefusedAtTheOrderAndAtTheCheck) {
    TestServer server;
    World& world = server.world();
    openActivity(world, Type::purchase_limitation, {.setId = 1});
    openActivity(world, Type::micropayments, {.setId = 1});
    openActivity(world, Type::new_micropayments, {.setId = 1});
    openActivity(world, Type::activity_week_card, {.setId = 1});
    BareClient client(server);
    client.logIn();
    Player& veteran = server.player();
    veteran.state.voucher.value = veteran.state.voucher.voucher_max_quota;
    const cs_player_state start = veteran.state;
    for (const UnheldOffer& offer : unheldOffers()) {
        SCOPED_TRACE(offer.name);
        veteran.state = start;
        offer.seed(veteran);
        const cs_player_state onSale = veteran.state;
        if (offer.withVouchers) {
            ASSERT_EQ(offer.withVouchers(client), cs_error::ok) << "bought with vouchers while there is room";
            veteran.state = onSale;
        }
        if (!offer.sure) {
            for (const auto purse : {E_g_res_type::diamond, E_g_res_type::diamond_real})
                fillToTheEdge(veteran, Goods::resource(purse, 1));
            const uint64_t order = offer.ordering.place(client);
            EXPECT_EQ(client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = order})), cs_error::ok);
            continue;
        }
        const uint64_t order = offer.ordering.place(client);
        const std::optional<Goods> sure = firstHeld(offer.sure());
        ASSERT_TRUE(sure.has_value()) << "the content gives it nothing that is held";
        fillToTheEdge(veteran, *sure);
        const cs_player_state full = veteran.state;
        EXPECT_EQ(offer.ordering.answer(client), cs_error::COMMON_TIPS_invalid_request) << "ordered";
        if (offer.withVouchers)
            EXPECT_EQ(offer.withVouchers(client), cs_error::COMMON_TIPS_invalid_request) << "with vouchers";
        EXPECT_EQ(client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = order})), cs_error::order_invalid);
        EXPECT_TRUE(veteran.state == full) << "something moved";
    }
}

TEST(PaidOfferLimits, TheTableOfGoodsThatCannotBeHeldHasEveryKindOfOrder) {
    std::set<cs_pay_type> covered;
    for (const UnheldOffer& offer : unheldOffers()) covered.insert(offer.type);
    for (const cs_pay_type type : enumValues<cs_pay_type>())
        EXPECT_TRUE(covered.contains(type)) << enumName(type) << " has no row";
}

}  // namespace
}  // namespace legions::localserver
