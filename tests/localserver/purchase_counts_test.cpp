// Every request that takes a count, asked by a client of the protocol for counts that the client itself would never
// send: none, the most allowed, one past it, the first count whose price wraps round in 32 bits, and the widest count.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "base/math/rounding.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

// One more than a uint32_t holds, kept in 64 bits so that the sums made with it don't wrap
// themselves.
constexpr uint64_t kWrap = uint64_t{1} << 32;
constexpr uint16_t kSupplyChest = 201;
constexpr uint16_t kHorn = 142;
constexpr uint16_t kRoughGem = 121;
constexpr uint16_t kElixir = 101;
constexpr uint16_t kLetterOfFavour = 131;
constexpr uint16_t kFirstJade = 411;
constexpr uint8_t kTableShop = 7;
constexpr uint16_t kTreasure = 3301;

/// The first count for which `each` times the count no longer fits in 32 bits.
uint32_t firstWrapping(uint64_t each) {
    // Divides rounding up. For 30 that is 143165577, whose product 4294967310 would wrap round to
    // a price of just 14. `each` must be at least 2: zero divides by zero, and 1 gives 2^32
    // itself, which the cast turns into 0.
    return static_cast<uint32_t>((kWrap + each - 1) / each);
}

// Reads the first stack of the item only, and an item that the player lacks counts as 0, so a
// grant can be measured from nothing.
uint64_t itemsOf(const Player& player, uint16_t id) {
    const auto found = std::ranges::find(player.state.items, id, &cs_item::id);
    return found == player.state.items.end() ? 0 : found->count;
}

// Older stacks of the item are removed first. The player then has one stack of exactly `count`,
// which is what `itemsOf` reads, and nothing left over can pay for an order past the cap.
void hold(Player& player, uint16_t id, uint32_t count) {
    std::erase_if(player.state.items, [&](const cs_item& item) { return item.id == id; });
    player.state.items.push_back({id, count});
}

// The price of one unit after the row's discount. Both the diamonds that are seeded and the count
// that wraps are worked out from it, so they follow the table when its prices change.
uint32_t mallPrice(uint8_t id) {
    const g_mall& row = g_mall_k.at(id);
    return toInteger<uint32_t>(roundHalfEven(row.discount * static_cast<float>(row.need_res_value)));
}

uint32_t globalCount(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

/// A request that takes a count, and a player who may take `cap` of it at once and no more.
struct CountedRequest {
    // Goes into the failure messages, where it tells the rows apart, as all of them run in one
    // test.
    std::string name;
    cs_request_type type;
    // Builds the encoded body. Requests with a narrower field cast the count down to it, so they
    // must be given no count above `widest`.
    std::function<Bytes(uint32_t count)> order;
    // Runs on a restored state before each order and has to set whatever the cap depends on, since
    // nothing carries over from the order before.
    std::function<void(Player&)> seed;
    /// How much the player has of what he gets, which grows by `each` a count.
    std::function<uint64_t(const Player&)> got;
    uint64_t each;
    // One more than this must be refused, so the seed has to make it exact. Either the means run
    // out here, as with 250 elixirs to sell, or they reach further and a limit stops the order, as
    // with 150 boxes held and 99 allowed at once.
    uint32_t cap;
    /// The first count whose price or grant passes what 32 bits hold.
    uint32_t wraps;
    /// The widest count that the request's field holds.
    uint32_t widest = UINT32_MAX;
};

// Lists the requests with their amounts taken from the tables at the time of the call. Each row
// follows the order of the struct's fields, and a row that leaves out the last one has a count of
// full 32 bits.
std::vector<CountedRequest> countedRequests() {
    using Request = cs_request_type;
    // The inner lambdas copy the id or the count, because they are called after these helpers and
    // the whole function have returned.
    const auto items = [](uint16_t id) { return [id](const Player& player) { return itemsOf(player, id); }; };
    const auto mall = [](uint8_t id) { return [id](uint32_t count) { return codec::encode(cs_mall_buy{id, count}); }; };
    const auto diamonds = [](uint32_t count) { return [count](Player& player) { player.state.diamond = count; }; };
    // The first row seeds diamonds for twice this many, so that one past the cap fails on the
    // limit and not on an empty purse.
    const uint32_t mallCap = globalCount(E_g_global_var::mall_buy_limit_num);
    // The variable holds the id of a mall row, so it serves both as the id in the order and as the
    // key for the price and the number of coins. Its cap of 250 is what the seeded `diamond_real`
    // pays for.
    const uint32_t pieceCoins = globalCount(E_g_global_var::piece_coin_mall_id);
    // A reference captured with [=] is copied as the row it refers to, so the seeds below keep
    // their own copies of these rows and don't depend on this function's locals.
    const g_activity_mall& festivalCoins = g_activity_mall_k.at(3);
    const g_climb_shop& gems = g_climb_shop_k.at(3);
    // Both energy rows take their wrapping count from this row's value and not from what is paid.
    // What they measure goes up by one a count: with 10 horns held and 6 left, 4 were used.
    const g_energy_type& energy = g_energy_type_k.at(E_g_energy_type::pve);
    const uint32_t sale = g_item_k.at(kElixir).sell_res_value;
    const g_hero_magic_item_jade& jade = g_hero_magic_item_jade_k.at(kFirstJade);
    const uint32_t amassExp = globalCount(E_g_global_var::amass_exchange_item_need_exp);
    const uint16_t cardHero = g_hero_k.begin()->id;
    // Where a row has no amount that could wrap, the wrapping count is simply the widest one. For
    // 16-bit and 8-bit fields that makes 65535 or 255 the largest count asked, as UINT32_MAX is
    // skipped for them.
    return {
        {"the mall, without a daily limit", Request::buy_mall_goods, mall(1), diamonds(mallPrice(1) * 2 * mallCap),
         items(kSupplyChest), g_mall_k.at(1).num, mallCap, firstWrapping(mallPrice(1))},
        {"the mall, 3 of 5 bought today", Request::buy_mall_goods, mall(2),
         [](Player& player) {
             // Diamonds for 99 are far more than needed, so a third purchase can only be stopped
             // by the day's limit.
             player.state.diamond = mallPrice(2) * 99;
             // Three are already bought, which leaves 2 of the 5. The entry carries the timer of
             // today's counters, so that it counts as today's.
             player.state.mall_goods = {{2, 3, countersToday(player).timer}};
         },
         items(g_mall_k.at(2).template_id), g_mall_k.at(2).num, 2, firstWrapping(mallPrice(2))},
        {"the mall, once a day at half price", Request::buy_mall_goods, mall(21), diamonds(mallPrice(21) * 99),
         items(g_mall_k.at(21).template_id), g_mall_k.at(21).num, 1, firstWrapping(mallPrice(21))},
        {"piece coins", Request::buy_draw_coin,
         [=](uint32_t count) { return codec::encode(cs_uint32_double{pieceCoins, count}); },
         [=](Player& player) { player.state.diamond_real = g_mall_k.at(pieceCoins).need_res_value * 250; },
         [](const Player& player) { return uint64_t{player.state.piece_coin}; }, g_mall_k.at(pieceCoins).num, 250,
         firstWrapping(g_mall_k.at(pieceCoins).need_res_value)},
        {"a table shop", Request::shop_buy, [](uint32_t count) { return codec::encode(cs_shop{kTableShop, 1, count}); },
         diamonds(30 * 250), items(kSupplyChest), 1, 250, firstWrapping(30)},
        {"the activity mall", Request::request_activity_mall,
         [](uint32_t count) { return codec::encode(cs_uint32_double{3, count}); },
         [=](Player& player) {
             // Pays for exactly 250, which is what makes 250 the cap.
             player.state.diamond = festivalCoins.need_res_value * 250;
             // Starting from nothing leaves the most room for the coins that are granted.
             player.state.money = 0;
         },
         [](const Player& player) { return uint64_t{player.state.money}; }, festivalCoins.num, 250,
         firstWrapping(festivalCoins.need_res_value)},
        {"the climb shop", Request::climb_shop_buy_item,
         [](uint32_t count) { return codec::encode(cs_uint16_double{3, static_cast<uint16_t>(count)}); },
         [=](Player& player) { player.state.climb_coin = gems.need_res_num * 250; }, items(kRoughGem), gems.reward_num,
         250, UINT16_MAX, UINT16_MAX},
        {"energy items", Request::item_use_energy,
         [](uint32_t count) { return codec::encode(cs_buy_energy{idOf(E_g_energy_type::pve), count}); },
         [](Player& player) { hold(player, kHorn, 10); },
         [](const Player& player) { return uint64_t{10} - itemsOf(player, kHorn); }, 1, 10,
         firstWrapping(energy.value)},
        {"energy", Request::buy_energy,
         [](uint32_t count) { return codec::encode(cs_buy_energy{idOf(E_g_energy_type::pve), count}); },
         [](Player& player) {
             // Each further purchase has a price row of its own, so the first three are added up.
             // Rows of 20, 40 and 60 would give 120 and leave nothing for a fourth.
             uint32_t price = 0;
             for (uint8_t times = 1; times <= 3; ++times)
                 price += g_energy_cost_number_k.at(E_g_energy_type::pve, times).sum;
             player.state.diamond = price;
             // Emptied as well, so that it can't pay for a purchase that the other diamonds no
             // longer cover.
             player.state.diamond_real = 0;
         },
         [](const Player& player) { return uint64_t{player.state.daily_appointed.pve_energy_buy_times}; }, 1, 3,
         firstWrapping(energy.value)},
        {"VIP items", Request::item_add_vip_exp,
         [](uint32_t count) { return codec::encode(cs_item{kLetterOfFavour, count}); },
         [](Player& player) { hold(player, kLetterOfFavour, 250); },
         [](const Player& player) { return uint64_t{player.state.vip_exp}; }, g_item_vip_k.at(kLetterOfFavour).vip_exp,
         250, firstWrapping(g_item_vip_k.at(kLetterOfFavour).vip_exp)},
        {"selling", Request::item_sell, [](uint32_t count) { return codec::encode(cs_items{{{kElixir, count}}}); },
         [](Player& player) {
             // The stack itself is the limit here: 250 can be sold and a 251st isn't there.
             hold(player, kElixir, 250);
             player.state.money = 0;
         },
         [](const Player& player) { return uint64_t{player.state.money}; }, sale, 250, firstWrapping(sale)},
        {"jades", Request::magic_jade_compound,
         [](uint32_t count) { return codec::encode(cs_compound_jade{kFirstJade, count}); },
         [=](Player& player) {
             // The pieces and the money both run out at 250. The wrapping count is taken from the
             // larger of the two amounts, as that one overflows first: with 3 pieces and a price
             // of 1000, the price wraps from 4294968 on and the pieces far later.
             hold(player, kFirstJade, jade.compose_num * 250);
             player.state.money = jade.compound_need_res_value * 250;
         },
         items(static_cast<uint16_t>(jade.compose_jade_id)), 1, 250,
         firstWrapping(std::max<uint32_t>(jade.compose_num, jade.compound_need_res_value))},
        {"boxes", Request::itembox_open,
         [](uint32_t count) { return codec::encode(cs_itembox{kSupplyChest, 0, count}); },
         [](Player& player) { hold(player, kSupplyChest, 150); },
         [](const Player& player) { return 150 - itemsOf(player, kSupplyChest); }, 1, 99, UINT32_MAX},
        {"the exploration's entries", Request::request_buy_explore_time,
         [](uint32_t count) { return codec::encode(cs_uint8{static_cast<uint8_t>(count)}); }, diamonds(10'000),
         [](const Player& player) { return uint64_t{player.state.daily_appointed.explore_buy_time}; }, 1,
         g_vip_k.at(5).buy_explore_times, UINT8_MAX, UINT8_MAX},
        {"cards taken out", Request::card_get_out,
         [=](uint32_t count) { return codec::encode(cs_card_get_out{cardHero, count}); },
         [=](Player& player) { player.state.cards = {{cardHero, 5}}; },
         [=](const Player& player) {
             // The test compares this with the number before the order, so heroes of the same id
             // that the player already has don't disturb it.
             return static_cast<uint64_t>(std::ranges::count(player.state.heros, cardHero, &cs_hero::id));
         },
         1, 5, UINT32_MAX},
        {"treasures made of their pieces", Request::hero_magic_weapon_compound,
         [](uint32_t count) { return codec::encode(cs_hero_magic_weapon_compound{kTreasure, count}); },
         [](Player& player) {
             // Five of each piece listed for the treasure make five treasures and no sixth, which
             // sets the row's cap.
             for (const auto* piece : g_hero_magic_weapon_piece_k.rowsOf(kTreasure))
                 hold(player, static_cast<uint16_t>(piece->piece_item_id), 5);
         },
         [](const Player& player) {
             return static_cast<uint64_t>(
                 std::ranges::count(player.state.hero_magic_weapon_l, kTreasure, &cs_hero_magic_weapon::id));
         },
         1, 5, UINT32_MAX},
        {"the season pass's exchange", Request::amass_exchange_item,
         [](uint32_t count) { return codec::encode(cs_uint16{static_cast<uint16_t>(count)}); },
         [=](Player& player) {
             // Lifts the pass to level 30 if it is lower and leaves a higher level alone. The
             // template argument is needed because the literal is an int and the field isn't.
             player.state.amass.info.level = std::max<uint16_t>(player.state.amass.info.level, 30);
             // Enough for 250 exchanges and not one more.
             player.state.amass.info.exp = amassExp * 250;
         },
         items(static_cast<uint16_t>(globalCount(E_g_global_var::amass_exp_exchange_item))),
         globalCount(E_g_global_var::amass_exp_exchange_item_count), 250, UINT16_MAX, UINT16_MAX},
        {"the bag's places", Request::add_knapsack_capacity,
         [](uint32_t count) { return codec::encode(cs_uint8_double{1, static_cast<uint8_t>(count)}); },
         [](Player& player) {
             // With no entry left, the next purchase is the first one and is charged as such.
             player.state.knapsack.clear();
             // The prices of the first three expansions, 120 in all, so a fourth finds the purse
             // empty.
             player.state.diamond = 20 + 40 + 60;
             player.state.diamond_real = 0;
         },
         [](const Player& player) {
             // The seed clears the list, and an empty one has no front to read, so it counts as 0.
             // After an order the only entry is the bag that the order named.
             return player.state.knapsack.empty() ? uint64_t{0} : uint64_t{player.state.knapsack.front().capacity};
         },
         g_knapsack_expansion_k.at(1).expansion_number, 3, UINT8_MAX, UINT8_MAX},
    };
}

/// The table shop of the mall's sample rows has no goods of its own: one is laid out here.
void layOutATableShop() {
    // The price of 30, the single item and the goods id repeat what the "a table shop" row of
    // `countedRequests` writes out as numbers, so the two must be changed together.
    g_shop_k.put({.id = kTableShop,
                  .goods_id = 1,
                  .reward_type = static_cast<uint8_t>(E_g_reward_type::item),
                  .template_id = kSupplyChest,
                  .num = 1,
                  .need_res = 30,
                  .res_type = static_cast<uint8_t>(E_g_res_type::diamond)});
}

TEST(PurchaseCounts, EachRequestTakesFromOneUpToItsCapAndRefusesAnyOtherCountHavingMovedNothing) {
    TestServer server;
    layOutATableShop();
    // Opened with the set that row 3 belongs to, because row 3 is what the activity mall's order
    // asks for.
    openActivity(server.world(), E_g_activity_type::activity_mall, {.setId = g_activity_mall_k.at(3).set_id});
    BareClient client(server);
    client.logIn();
    Player& veteran = server.player();
    // Copied after the login, so that restoring it doesn't undo what logging in has set.
    const cs_player_state start = veteran.state;
    for (const CountedRequest& request : countedRequests()) {
        // The set sorts the counts and drops the repeated ones. For the table shop it holds 0, 1,
        // 250, 251, 143165577 and 4294967295, and a cap of 1 simply appears once. It is 64 bits
        // wide so that one past the cap can't wrap.
        const std::set<uint64_t> counts{0, 1, request.cap, uint64_t{request.cap} + 1, request.wraps, UINT32_MAX};
        for (const uint64_t wide : counts) {
            // A count too wide for the field would be cut to another number: 256 in an 8-bit field
            // is sent as 0, and 4294967295 as 255.
            if (wide > request.widest) continue;
            const auto count = static_cast<uint32_t>(wide);
            // Undoes the order before it, which may have used up the money or a daily limit.
            veteran.state = start;
            request.seed(veteran);
            // Taken after the seed, so that only what the order itself changes shows up as a
            // difference.
            const cs_player_state before = veteran.state;
            const uint64_t had = request.got(veteran);
            const cs_error answer = client.ask(request.type, request.order(count));
            if (count >= 1 && count <= request.cap) {
                EXPECT_EQ(answer, cs_error::ok) << request.name << ", " << count;
                // `each` is 64 bits wide, so the expected grant is worked out in full and a grant
                // that wrapped on the way can't match it.
                EXPECT_EQ(request.got(veteran) - had, request.each * count) << request.name << ", " << count;
            } else {
                // Any error will do: the test pins that the order is refused, not which reason is
                // given.
                EXPECT_NE(answer, cs_error::ok) << request.name << ", " << count;
                // Compares the whole state, so a refusal that had already taken the price, or
                // raised a counter, would be caught.
                EXPECT_TRUE(veteran.state == before) << request.name << " moved something for " << count;
            }
        }
    }
}

}  // namespace
}  // namespace legions::localserver
