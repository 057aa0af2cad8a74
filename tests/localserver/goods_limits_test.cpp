// The limits and gates of the shops, the bags and the auction hold on the server, whatever a client asks: each asked
// one past its edge beside the last that it allows, and a purchase or claim asked again beside its first.

#include <gmock/gmock.h>

#include "tables/rows.h"
#include "tables/table_util.h"
#include "tests/localserver/table_limits.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

const Setter rich = [](AtTheEdge& t) {
    t.player.state.money = 100000000;
    t.player.state.diamond = 1000000;
    t.player.state.diamond_real = 1000000;
};

/// The merchant came so long ago for his stay, with his goods unsold but the first, when `firstSold`.
Setter merchantCameAgo(uint32_t seconds, bool firstSold = false) {
    return both(rich, [=](AtTheEdge& t) {
        cs_mystic_shop_items& shop = t.player.state.mystic_shop_items;
        const auto stay = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::mystic_shop_dur));
        shop.timer = {static_cast<uint32_t>(t.player.now() - seconds), stay};
        for (cs_mystic_shop_item& item : shop.items) item.status = cs_mystic_shop_item_status::normal;
        if (firstSold) shop.items.at(0).status = cs_mystic_shop_item_status::sold;
        t.player.state.mystic_shop_times.value = 0;
    });
}

Setter merchantLeftAgo(uint32_t seconds) {
    return [=](AtTheEdge& t) {
        merchantCameAgo(static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::mystic_shop_dur)) +
                        seconds)(t);
    };
}

const Asker buyTheMerchantsFirst = [](AtTheEdge& t) {
    return t.client.ask(Request::buy_mystic_shop_items,
                        codec::encode(cs_ulong{t.player.state.mystic_shop_items.items.at(0).guid}));
};

/// The sample has no shop of the tables' rows: a good of money for an item is put in one.
const Setter shopOpened = both(rich, [](AtTheEdge& t) {
    g_shop_k.put({.id = 1,
                  .goods_id = 1,
                  .reward_type = idOf(E_g_reward_type::item),
                  .template_id = t.player.state.items.at(0).id,
                  .num = 1,
                  .need_res = 10,
                  .res_type = idOf(E_g_res_type::money)});
});

Asker buyInTheShop(uint32_t count) {
    return asking(Request::shop_buy, cs_shop{1, 1, count});
}

/// An item of the bag that cannot be sold, or one that can; ten of it held.
Setter holdingSaleable(bool saleable) {
    return [=](AtTheEdge& t) {
        const g_item& row = *g_item_k.findIf([&](const g_item& item) { return item.can_sell == saleable; });
        t.hero = row.id;
        t.player.state.items.push_back({row.id, 10});
    };
}

const Asker sellIt = [](AtTheEdge& t) {
    return t.client.ask(Request::item_sell, codec::encode(cs_items{.items = {{static_cast<uint16_t>(t.hero), 1}}}));
};

/// So many of the first box of fixed contents.
Setter holdingBoxes(uint32_t count) {
    return [=](AtTheEdge& t) {
        const g_itembox& box =
            *g_itembox_k.findIf([](const g_itembox& row) { return row.type == E_g_itembox_type::fix; });
        t.hero = box.item_id;
        std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == box.item_id; });
        t.player.state.items.push_back({box.item_id, count});
    };
}

Asker openBoxes(uint32_t count, uint8_t choice = 0) {
    return [=](AtTheEdge& t) {
        return t.client.ask(Request::itembox_open,
                            codec::encode(cs_itembox{static_cast<uint16_t>(t.hero), choice, count}));
    };
}

/// One box of those that let the player choose what it gives, and the number of its choices.
Setter holdingAChoiceBox(uint8_t& choices) {
    return [&choices](AtTheEdge& t) {
        const g_itembox& box =
            *g_itembox_k.findIf([](const g_itembox& row) { return row.type == E_g_itembox_type::choice; });
        choices = static_cast<uint8_t>(g_rewards_k.rowsOf(box.value0).size());
        t.hero = box.item_id;
        t.player.state.items.push_back({box.item_id, 1});
    };
}

/// A hero waits in the temporary bag, and the barracks have room for so many more heroes.
Setter heroParked(int room) {
    return [=](AtTheEdge& t) {
        t.player.state.knapsack.clear();
        const int capacity = TableUtil::GetGlobalVarInt(E_g_global_var::max_card_num) + t.vip().extraSpace_card;
        while (static_cast<int>(t.player.state.heros.size()) < capacity - room) t.spareHero();
        t.player.state.temp.items = {{.guid = 31, .type = idOf(E_g_reward_type::hero), .id = g_hero_k.begin()->id}};
    };
}

/// Of the heroes and treasures that the combines take, and of the pieces that make things, none but `heroes` heroes
/// of the first hero combine's kind, each free to be used up.
Setter toCombine(uint32_t heroes) {
    return [=](AtTheEdge& t) {
        for (const g_combine& row : g_combine_k) {
            std::erase_if(t.player.state.heros, [&](const cs_hero& hero) { return hero.id == row.needId; });
            std::erase_if(t.player.state.hero_magic_weapon_l,
                          [&](const cs_hero_magic_weapon& treasure) { return treasure.id == row.needId; });
        }
        t.player.state.items.clear();
        const g_combine& first = *g_combine_k.rowsOf(E_g_combine_type::hero).front();
        for (uint32_t hero = 0; hero < heroes; ++hero) addHero(t.player, first.needId);
    };
}

/// As many heroes as the first hero combination needs, less `fewer`: its need is read when the case runs, since the
/// tables are loaded only then.
Setter toCombineAllBut(uint32_t fewer) {
    return [=](AtTheEdge& t) { toCombine(g_combine_k.rowsOf(E_g_combine_type::hero).front()->needNum - fewer)(t); };
}

/// The veteran's own sale of his first spare hero, in that state, its time run out or not.
Setter ownSale(cs_auction_sell_goods_status status, bool timedOut = false) {
    return [=](AtTheEdge& t) {
        const cs_hero& hero = t.spareHero();
        cs_auction_sell sale{.guid = 77,
                             .sell_player_id = t.player.state.player_info,
                             .sell_type = cs_auction_sell_type::hero,
                             .sell_hero = hero,
                             .single_price = 500,
                             .timer = {static_cast<uint32_t>(t.player.now() - 100), timedOut ? 100u : 3600u},
                             .status = status};
        std::erase_if(t.player.state.heros, [&](const cs_hero& one) { return one.guid == hero.guid; });
        t.player.state.auction_sell_list = {sale};
        t.player.state.diamond_real = 0;
    };
}

Asker onTheSale(Request type) {
    return asking(type, cs_ulong{77});
}

TEST(TableLimits, ShopsBagsAndTheAuctionHoldOnTheServerAndARefusalMovesNothing) {
    using Status = cs_auction_sell_goods_status;
    uint8_t choices = 0;
    const Case cases[] = {
        {"one of the shop's goods", shopOpened, buyInTheShop(1), cs_error::ok, changedHoldings},
        {"none of them", shopOpened, buyInTheShop(0), refused},
        {"the merchant's good while he stays", merchantCameAgo(10), buyTheMerchantsFirst, cs_error::ok,
         changedHoldings},
        {"a good of the merchant bought again", merchantCameAgo(10, true), buyTheMerchantsFirst, refused},
        {"the merchant's good after he has left", merchantLeftAgo(0), buyTheMerchantsFirst, refused},
        {"the merchant's goods refreshed while he stays", merchantCameAgo(10),
         [](AtTheEdge& t) { return t.refreshMerchant(); }, cs_error::ok},
        {"them refreshed after he has left", merchantLeftAgo(0), [](AtTheEdge& t) { return t.refreshMerchant(); },
         refused},
        {"a third refresh whose price passes what a purse holds",
         both(merchantCameAgo(10), both([](AtTheEdge& t) { t.player.state.mystic_shop_times.value = 2; },
                                        priceStepPastWhatIsHeld(E_g_global_var::shop_refresh_need_res_num_delta))),
         [](AtTheEdge& t) { return t.refreshMerchant(); }, refused},
        {"an item that sells", holdingSaleable(true), sellIt, cs_error::ok, changedHoldings},
        {"an item that does not", holdingSaleable(false), sellIt, refused},
        {"the most boxes opened at once", holdingBoxes(99), openBoxes(99), cs_error::ok, changedHoldings},
        {"one more", holdingBoxes(100), openBoxes(100), refused},
        {"boxes that are not held", holdingBoxes(1), openBoxes(2), cs_error::COMMON_TIPS_not_enough_res},
        {"a box's last choice", holdingAChoiceBox(choices), [&](AtTheEdge& t) { return openBoxes(1, choices)(t); },
         cs_error::ok, changedHoldings},
        {"a choice past it", holdingAChoiceBox(choices),
         [&](AtTheEdge& t) { return openBoxes(1, static_cast<uint8_t>(choices + 1))(t); }, refused},
        {"the mall's most at once", rich, asking(Request::buy_mall_goods, cs_mall_buy{1, 99}), cs_error::ok},
        {"one more of the mall's", rich, asking(Request::buy_mall_goods, cs_mall_buy{1, 100}), refused},
        {"a hero out of the temporary bag with room for him", heroParked(1), asking(Request::temp_get, cs_ulong{31}),
         cs_error::ok},
        {"one without", heroParked(0), asking(Request::temp_get, cs_ulong{31}), refused},
        {"one that the bag does not hold", heroParked(1), asking(Request::temp_get, cs_ulong{32}), refused},
        {"all of the temporary bag with room for them", heroParked(1), asking(Request::temp_get_all), cs_error::ok},
        {"all of it without", heroParked(0), asking(Request::temp_get_all), refused},
        {"all of an empty one", [](AtTheEdge& t) { t.player.state.temp.items.clear(); }, asking(Request::temp_get_all),
         refused},
        {"the hero cards that combine", toCombineAllBut(0), asking(Request::combine_specialHeroCards), cs_error::ok},
        {"too few of them", toCombineAllBut(1), asking(Request::combine_specialHeroCards), refused},
        {"treasures that combine, of none", toCombine(0), asking(Request::combine_weapons), refused},
        {"every piece made into its whole, of none", toCombine(0), asking(Request::ghost_compound), refused},
        {"the welcome code", [](AtTheEdge&) {}, asking(Request::exchange, cs_string{"WELCOME"}), cs_error::ok,
         changedHoldings},
        {"a code that is none", [](AtTheEdge&) {}, asking(Request::exchange, cs_string{"NOTHING"}),
         cs_error::exchange_not_exist},
        {"none of a good of the mall", rich, asking(Request::buy_mall_goods, cs_mall_buy{1, 0}), refused},
        {"a good of the mall taken off sale",
         both(rich,
              [](AtTheEdge&) {
                  g_mall row = g_mall_k.at(1);
                  row.can_buy = 0;
                  g_mall_k.put(row);
              }),
         asking(Request::buy_mall_goods, cs_mall_buy{1, 1}), refused},
        {"a good that the merchant does not sell", merchantCameAgo(10),
         asking(Request::buy_mystic_shop_items, cs_ulong{987654321}), refused},
        {"a hero put up for nothing", [](AtTheEdge& t) { t.hero = t.spareHero().guid; },
         [](AtTheEdge& t) {
             return t.client.ask(Request::auction_sell_submit,
                                 codec::encode(cs_auction_submit{
                                     .sell_type = cs_auction_sell_type::hero, .sell_hero = t.hero, .single_price = 0}));
         },
         refused},
        {"a lot that is no more", rich, asking(Request::auction_sell_pay, cs_ulong{987654321}),
         cs_error::auction_invalid},
        {"it entered again",
         [](AtTheEdge& t) {
             EXPECT_EQ(t.client.ask(Request::exchange, codec::encode(cs_string{"WELCOME"})), cs_error::ok);
         },
         asking(Request::exchange, cs_string{"WELCOME"}), cs_error::exchange_already_used},

        {"a sale taken back while on sale", ownSale(Status::sell), onTheSale(Request::auction_sell_cancel),
         cs_error::ok},
        {"a sale taken back once bought", ownSale(Status::bought), onTheSale(Request::auction_sell_cancel),
         cs_error::auction_invalid},
        {"one that is not his", ownSale(Status::sell), asking(Request::auction_sell_cancel, cs_ulong{78}),
         cs_error::auction_invalid},
        {"a sale's price collected once bought", ownSale(Status::bought), onTheSale(Request::auction_get_diamond),
         cs_error::ok, [](AtTheEdge& t, const Holdings&) { EXPECT_GT(t.player.state.diamond_real, 0u); }},
        {"a sale's price collected while on sale", ownSale(Status::sell), onTheSale(Request::auction_get_diamond),
         cs_error::auction_invalid},
        {"a sale whose time ran out taken back", ownSale(Status::sell, true),
         onTheSale(Request::auction_get_time_out_goods), cs_error::ok},
        {"it taken back before", ownSale(Status::sell), onTheSale(Request::auction_get_time_out_goods),
         cs_error::auction_invalid},
        {"it offered again", ownSale(Status::sell, true), onTheSale(Request::auction_sell_resubmit), cs_error::ok},
        {"one on sale offered again", ownSale(Status::sell), onTheSale(Request::auction_sell_resubmit),
         cs_error::auction_invalid},
    };
    expectEach(cases);
}

// A hero's worth at the auction is his recommended price and more for his level and stage: past what a purse holds it
// is all that it holds, where a wrapped sum sold the merchant's lot of him for a few diamonds and bought a player's
// lot at any price.
TEST(TableLimits, AHerosWorthAtTheAuctionPastWhatAPurseHoldsIsAllThatItHolds) {
    AtTheEdge t;
    g_hero row = *g_hero_k.findIf([](const g_hero& hero) {
        return hero.type == E_g_hero_type::normal && !hero.isNPC && hero.auction_recommend_price > 0;
    });
    row.auction_recommend_price = UINT32_MAX - 5;
    g_hero_k.put(row);
    cs_hero& own = addHero(t.player, row.id);
    own.level = 10;

    EXPECT_EQ(t.client.ask<Request::auction_recommend_price>({own.guid}).ul, UINT32_MAX);
    const auto page = t.client.ask<Request::auction_type_of_list>(
        {.search_type = cs_auction_sell_type::hero, .search_hero_id = row.id});
    ASSERT_FALSE(page.auction_sells.empty());
    for (const cs_auction_sell& lot : page.auction_sells) EXPECT_GE(lot.single_price, row.auction_recommend_price);
}

}  // namespace
}  // namespace legions::localserver
