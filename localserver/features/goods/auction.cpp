// The auction house. Each player sees a market of their own, stocked by a merchant who also buys what is fairly priced.
#include <algorithm>

#include "base/containers/sort.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/functions.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Status = cs_auction_sell_goods_status;
using Var = E_g_global_var;

// Runs a market from two lists: the merchant's stock in Market and the player's own offers in
// auction_sell_list, which search shows together. Buying moves a hero from the stock into the
// ranks; submitting moves one from the ranks into an offer, which the merchant may take after this
// many seconds. From then on the offer's status decides what the player can do: cancel it while on
// sale, take the hero back or offer him again once timed out, or collect the diamonds once bought.
constexpr double kSecondsToFindBuyer = 120;

// Reached through player.data, so one player's purchases leave another's stock alone.
struct Market {
    std::vector<cs_auction_sell> sales;
};

/// A hero's recommended price grows with his level and stage; past what a purse holds it is as much as it holds, where
/// a wrapped sum would sell the merchant's hero for a few diamonds and buy a player's dear one.
uint32_t worthOf(const cs_hero& hero) {
    // Level 31 at stage 2 adds 2 * 30 + 20 * 2 = 100 to the table's price. The max counts level 0
    // as level 1, so the level's part never turns negative.
    return cappedSum(g_hero_k.at(hero.id).auction_recommend_price,
                     2 * (std::max<int>(hero.level, 1) - 1) + 20 * hero.stage);
}

// The sale gets a guid of its own, apart from the hero's, and later requests name the sale by it.
// need_extra keeps whether the hero was locked, for collect to take off the surcharge.
cs_auction_sell saleOf(Player& player, uint32_t seller, const cs_hero& hero, uint32_t price) {
    return {.guid = player.newGuid(),
            .sell_player_id = {.id = seller},
            .sell_type = cs_auction_sell_type::hero,
            .sell_hero = hero,
            .sell_cnt = 1,
            .single_price = price,
            .timer = player.timer(globalCount(Var::auction_timeout_dur)),
            .need_extra = hero.is_lock};
}

// Expiry is worked out from the clock on each reading. With ts 1000 and dur 60 a sale is open at
// 1059 and over at 1060. A bought sale stays bought however late it is, so its diamonds can still
// be collected.
Status statusOf(const Player& player, const cs_auction_sell& sale) {
    const bool over = player.now() >= sale.timer.ts + sale.timer.dur;
    return sale.status == Status::sell && over ? Status::time_out : sale.status;
}

// Restocks only once no open sale is left, so a hero bought from the merchant is not replaced
// until the others are sold or timed out.
std::vector<cs_auction_sell>& merchantSales(Player& player) {
    auto& sales = player.data<Market>().sales;
    std::erase_if(sales, [&](const cs_auction_sell& sale) { return statusOf(player, sale) != Status::sell; });
    if (!sales.empty()) return sales;
    for (const g_hero& row : g_hero_k) {
        if (row.isNPC || row.auction_recommend_price == 0) continue;
        cs_hero hero = recruit(player.newGuid(), row);
        // The levels run 1, 8, 15, 22, 29, 6 and so on, within 1 to 30, by the number of sales
        // already stocked. Heroes of other types keep the level that recruit gave them.
        if (row.type == E_g_hero_type::normal) hero.level = static_cast<uint8_t>(1 + sales.size() * 7 % 30);
        hero.stage = hero.level / 15;
        sales.push_back(saleOf(player, 0, hero, worthOf(hero)));
    }
    return sales;
}

cs_auction_hero_color colorOf(const g_hero& row) {
    if (row.init_rarity >= idOf(E_g_hero_rarity::gold)) return cs_auction_hero_color::gold;
    return row.init_rarity == E_g_hero_rarity::purple ? cs_auction_hero_color::purple : cs_auction_hero_color::other;
}

bool matches(const cs_auction_search& query, const cs_hero& hero) {
    const g_hero& row = g_hero_k.at(hero.id);
    const uint32_t skill = query.search_hero_skill_id;
    if (query.search_type != cs_auction_sell_type::hero) return false;
    if (query.search_hero_color != cs_auction_hero_color::all && query.search_hero_color != colorOf(row)) return false;
    if (query.search_hero_id != 0 && query.search_hero_id != hero.id) return false;
    // A skill matches whether the hero has it as his active or his passive one; 0 asks for any.
    if (skill != 0 && skill != row.actively_skill && skill != row.passively_skill) return false;
    if (query.search_hero_filter == cs_auction_hero_filter::exp_card) return row.type == E_g_hero_type::exp;
    // A filter other than exp_card and all narrows by soldier type.
    return query.search_hero_filter == cs_auction_hero_filter::all || row.prof == query.search_soldier_type;
}

int64_t sortKey(const cs_auction_search& query, const cs_auction_sell& sale) {
    // The signed 64-bit factor lets an unsigned price be negated without wrapping. Negating the
    // key, not reversing the list, keeps equal sales in their order.
    const int64_t sign = query.search_sort_reverse ? -1 : 1;
    switch (query.search_sort) {
        case cs_auction_sort::level: return sign * sale.sell_hero.level;
        case cs_auction_sort::breach: return sign * sale.sell_hero.stage;
        case cs_auction_sort::single_price: return sign * sale.single_price;
        default: return 0;
    }
}

cs_auction_list search(Player& player, const cs_auction_search& query) {
    // A copy, so that adding the player's offers and filtering leave the merchant's stock as it
    // is.
    std::vector<cs_auction_sell> found = merchantSales(player);
    found.insert(found.end(), player.state.auction_sell_list.begin(), player.state.auction_sell_list.end());
    std::erase_if(found, [&](const cs_auction_sell& sale) {
        return statusOf(player, sale) != Status::sell || !matches(query, sale.sell_hero);
    });
    stableSort(found, [&](const auto& a, const auto& b) { return sortKey(query, a) < sortKey(query, b); });
    const size_t perPage = globalCount(Var::auction_max_goods_cnt_of_page);
    cs_auction_list page;
    // Rounds up: 21 sales at 10 a page make 3 pages. No sales still make one page, which keeps the
    // clamp's upper bound from falling below its lower.
    page.page_count = cappedTo<uint16_t>(std::max<size_t>(1, (found.size() + perPage - 1) / perPage));
    // Page 0 becomes the first and a page past the end becomes the last.
    page.page_num = std::clamp<uint16_t>(query.search_page_num, 1, page.page_count);
    for (size_t i = (page.page_num - 1) * perPage; i < found.size() && page.auction_sells.size() < perPage; ++i)
        page.auction_sells.push_back(found[i]);
    return page;
}

// The hero goes in as he stands, with his guid, level and stage, and the reply lists him as a
// reward.
cs_rewards handOver(Player& player, const cs_hero& hero) {
    announce(player, player.state.heros.emplace_back(hero));
    return {.heros = {hero}};
}

cs_rewards buy(Player& player, const cs_ulong& guid) {
    require(mayTradeAtTheAuction(player));
    // This may renew the stock, so a guid from an expired list is no longer found and is refused
    // below.
    auto& sales = merchantSales(player);
    const auto sale = std::ranges::find(sales, guid.ul, &cs_auction_sell::guid);
    require(sale != sales.end(), cs_error::auction_invalid);
    spend(player, {Goods::resource(E_g_res_type::diamond_real, sale->single_price)});
    // Copied out first, since the erase ends the iterator's life.
    cs_hero hero = sale->sell_hero;
    // Starts the freeze that requireSaleable checks before the hero can be offered again.
    hero.auction_freeze_ts = player.now();
    sales.erase(sale);
    return handOver(player, hero);
}

void sellToMerchant(Player& player, uint64_t guid) {
    for (cs_auction_sell& sale : player.state.auction_sell_list) {
        // A price equal to the worth is accepted; a dearer offer just stays until it times out. If
        // the sale was cancelled meanwhile, no guid matches and nothing happens.
        if (sale.guid != guid || sale.single_price > worthOf(sale.sell_hero)) continue;
        sale.status = Status::bought;
        player.push<Push::auction_goods_update>(sale);
    }
}

/// A hero of the ranks, free of line-ups and protection, past the freeze of his last sale, above the surcharge of a
/// locked one, into a place of the player's VIP level.
void requireSaleable(Player& player, const cs_hero& hero, uint32_t price) {
    const g_hero& row = g_hero_k.at(hero.id);
    const g_vip& vip = g_vip_k.at(player.state.player_info.vip);
    require(row.type == E_g_hero_type::normal && isSpendable(player, hero), cs_error::auction_invalid);
    // The price must exceed the surcharge: with a surcharge of 100, 100 is refused and 101 passes.
    require(!hero.is_lock || price > row.auction_lockHero_extra, cs_error::auction_invalid);
    // The freeze is in days, so 3 gives 259200 seconds; the product is taken in 64 bits so that it
    // cannot wrap.
    require(player.now() >= hero.auction_freeze_ts + uint64_t{vip.auction_freeze} * 86400, cs_error::auction_invalid);
    // Bought and timed-out offers still fill a place until the player collects or takes them back.
    require(player.state.auction_sell_list.size() < vip.auction_cell_cnt, cs_error::auction_invalid);
}

void submit(Player& player, const cs_auction_submit& offer) {
    require(offer.sell_type == cs_auction_sell_type::hero && offer.single_price > 0);
    require(mayTradeAtTheAuction(player), cs_error::auction_invalid);
    // A copy, because removeHeroes takes the original out of the ranks before the offer is built.
    cs_hero hero = heroOf(player, offer.sell_hero);
    requireSaleable(player, hero, offer.single_price);
    spend(player, {money(globalCount(Var::auction_submit_need_money))});
    removeHeroes(player, {hero.guid});
    // The offer carries no gear, so a hero taken back later returns with both lists empty.
    hero.equip_l.clear();
    hero.weapon_l.clear();
    const cs_auction_sell sale = saleOf(player, player.id(), hero, offer.single_price);
    player.state.auction_sell_list.push_back(sale);
    player.push<Push::auction_sell_create>(sale);
    // The callback keeps the guid and not a reference, as the list can grow or lose the sale
    // before it runs.
    player.after(kSecondsToFindBuyer, [guid = sale.guid](Player& seller) { sellToMerchant(seller, guid); });
}

auto ownSale(Player& player, uint64_t guid, Status status) {
    auto& sales = player.state.auction_sell_list;
    const auto sale = std::ranges::find(sales, guid, &cs_auction_sell::guid);
    // Tests the worked-out status, so an expired offer cannot be cancelled as if still on sale,
    // though its stored status says sell.
    require(sale != sales.end() && statusOf(player, *sale) == status, cs_error::auction_invalid);
    return sale;
}

cs_auction_sell endSale(Player& player, uint64_t guid, Status status) {
    const auto place = ownSale(player, guid, status);
    const cs_auction_sell sale = *place;
    player.state.auction_sell_list.erase(place);
    player.push<Push::auction_sell_delete>(sale);
    return sale;
}

template <Status status>
cs_rewards takeBack(Player& player, const cs_ulong& guid) {
    return handOver(player, endSale(player, guid.ul, status).sell_hero);
}

cs_rewards collect(Player& player, const cs_ulong& guid) {
    const cs_auction_sell sale = endSale(player, guid.ul, Status::bought);
    const uint32_t extra = sale.need_extra ? g_hero_k.at(sale.sell_hero.id).auction_lockHero_extra : 0;
    // The seller does not get a locked hero's surcharge; the min keeps the unsigned difference
    // from wrapping below zero.
    const uint32_t taxed = sale.single_price - std::min(extra, sale.single_price);
    // The rate is used as a plain factor and the fee is at least 1. A price of 300 with a
    // surcharge of 100 leaves 200; at 0.25 the fee is 50 and 150 is paid out. Fractions of a fee
    // are dropped.
    const float fee =
        std::max(1.0f, g_vip_k.at(player.state.player_info.vip).auction_tax_percent * static_cast<float>(taxed));
    return grant(player,
                 {Goods::resource(E_g_res_type::diamond_real, taxed - std::min(taxed, static_cast<uint32_t>(fee)))});
}

void offerAgain(Player& player, const cs_ulong& guid) {
    cs_auction_sell& sale = *ownSale(player, guid.ul, Status::time_out);
    sale.status = Status::sell;
    // The fresh timer is what makes statusOf read the offer as on sale again.
    sale.timer = player.timer(globalCount(Var::auction_timeout_dur));
    player.push<Push::auction_goods_update>(sale);
}

// Quotes the same worth that sellToMerchant compares with, so an offer at the recommended price is
// one the merchant accepts.
cs_ulong recommend(Player& player, const cs_ulong& guid) {
    return {worthOf(heroOf(player, guid.ul))};
}

const Feature auction("auction house", [](Feature& feature) {
    feature.seedVeteran([](Player& player) { player.state.real_recharge = globalCount(Var::auction_rmb_unlock); });
    feature.serve<Request::auction_type_of_list>(search, E_g_function::auction);
    feature.serve<Request::auction_sell_pay>(buy, E_g_function::auction);
    feature.serve<Request::auction_recommend_price>(recommend, E_g_function::auction);
    feature.serve<Request::auction_sell_submit>(submit, E_g_function::auction);
    // Cancelling and reclaiming share takeBack; the template argument holds each request to sales
    // of its own status.
    feature.serve<Request::auction_sell_cancel>(takeBack<Status::sell>, E_g_function::auction);
    feature.serve<Request::auction_get_time_out_goods>(takeBack<Status::time_out>, E_g_function::auction);
    feature.serve<Request::auction_get_diamond>(collect, E_g_function::auction);
    feature.serve<Request::auction_sell_resubmit>(offerAgain, E_g_function::auction);
});

}  // namespace
}  // namespace legions::localserver
