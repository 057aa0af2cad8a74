// The auction of the bosses' loot: an alliance's won boss puts lots up for its members, and the world's lots are open
// to all in the table's hours. Bids are held until outbid or until the lot closes, when the highest bidder gets it.
// A bot outbids a player thirty seconds after his bid.

#include "localserver/features/alliance/alliance_auction.h"

#include <algorithm>
#include <cmath>

#include "base/math/rounding.h"
#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Type = cs_alliance_boss_auction_type;
using BuyType = cs_alliance_boss_auction_buy_type;
using Kind = cs_alliance_auction_goods_type;

/// A lot runs so long from when it is put up.
constexpr uint32_t kLotSeconds = 2 * 3600;
constexpr double kBotOutbidsSeconds = 30;
/// The world's lots: a reward set of their own.
constexpr uint32_t kWorldLots = 462100;
/// A boss's loot is the reward set after its shown rewards'.
constexpr uint32_t kBossLootOffset = 100;
/// The first bid asks for a fifth of the buy-out price.
constexpr uint32_t kOpeningBidShare = 5;

/// One lot, with who holds the highest bid: 0 for nobody.
struct Lot {
    cs_alliance_boss_auction_goods goods;
    uint32_t bidder = 0;
};

struct Lots {
    std::vector<Lot> lots;
    uint64_t lastId = 0;
};

struct WorldLots : Lots {};
struct AllianceLots : Lots {};

uint32_t setting(E_g_global_var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

/// A reward is worth its coefficient times its rarity and count; a worth past what a purse holds is as much as it
/// holds, which no bid reaches.
uint32_t fixPriceOf(const Goods& goods) {
    const g_item* item = goods.type == E_g_reward_type::item ? g_item_k.find(static_cast<uint16_t>(goods.id)) : nullptr;
    const uint64_t rarity = item ? static_cast<uint64_t>(item->rarity) : 3;
    const uint64_t worth =
        std::max<uint64_t>(setting(E_g_global_var::alliance_boss_auction_goods_coef), 1) * rarity * goods.count;
    return static_cast<uint32_t>(std::min(worth, kMostHeld));
}

void putUp(World& world, Lots& lots, const std::vector<Goods>& loot) {
    for (const Goods& goods : loot) {
        const uint32_t price = fixPriceOf(goods);
        lots.lots.push_back({.goods = {.id = ++lots.lastId,
                                       .reward_type = static_cast<uint8_t>(goods.type),
                                       .reward_id = goods.id,
                                       .reward_num = goods.count,
                                       .fix_price = price,
                                       .bid_price = price / kOpeningBidShare,
                                       .timer = {.ts = world.now(), .dur = kLotSeconds},
                                       .can_bid = true}});
    }
}

bool closed(const World& world, const Lot& lot) {
    return lot.goods.timer.ts + lot.goods.timer.dur <= world.now();
}

void giveBack(World& world, uint32_t bidder, uint32_t price) {
    Player* player = world.findPlayerById(bidder);
    if (player && !player->isBot() && price > 0) grant(*player, {Goods::resource(E_g_res_type::diamond_real, price)});
}

/// A lot bought counts toward the season's aims of buying its goods at auction.
void countBought(Player& player, const cs_alliance_boss_auction_goods& goods) {
    countAmassAims(player, E_g_amass_aim_type::alliance_auction_buy, 1, [&](const g_amass_aim& aim) {
        return aim.need_value0 == 0 || (aim.need_value0 == goods.reward_type && aim.need_value1 == goods.reward_id);
    });
}

/// The winning bid, held until now, is spent.
void deliver(World& world, const Lot& lot) {
    Player* player = world.findPlayerById(lot.bidder);
    if (!player || player->isBot()) return;
    countAsSpent(*player, {Goods::resource(E_g_res_type::diamond_real, lot.goods.bid_price)});
    grant(*player, {Goods::of(lot.goods.reward_type, lot.goods.reward_id, lot.goods.reward_num)});
    countBought(*player, lot.goods);
}

/// The highest bidder of a closed lot gets it.
void closeLots(World& world, Lots& lots) {
    std::erase_if(lots.lots, [&](const Lot& lot) {
        if (!closed(world, lot)) return false;
        deliver(world, lot);
        return true;
    });
}

Lots& worldLots(World& world) {
    WorldLots& lots = world.data<WorldLots>();
    closeLots(world, lots);
    if (lots.lots.empty()) putUp(world, lots, rewardSet(kWorldLots));
    return lots;
}

Lots& allianceLots(World& world, ServerAlliance& alliance) {
    AllianceLots& lots = alliance.data<AllianceLots>();
    closeLots(world, lots);
    return lots;
}

/// The hour of the day in the world's zone.
int hourOf(const World& world) {
    return static_cast<int>((world.now() + world.timezone * 3600) / 3600 % 24);
}

bool isOpenWorld(Player& player) {
    const int hour = hourOf(player.world());
    return std::ranges::any_of(g_alliance_boss_auction_open_k, [hour](const g_alliance_boss_auction_open& row) {
        return row.begin_time <= hour && hour < row.end_time;
    });
}

Lots& lotsFor(Player& player, Type type) {
    if (type == Type::world) {
        require(isOpenWorld(player), cs_error::function_not_open);
        return worldLots(player.world());
    }
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    return allianceLots(player.world(), alliance);
}

bool ofKind(const cs_alliance_boss_auction_goods& goods, Kind kind) {
    if (kind == Kind::all) return true;
    const g_item* item = goods.reward_type == static_cast<uint8_t>(E_g_reward_type::item)
                             ? g_item_k.find(static_cast<uint16_t>(goods.reward_id))
                             : nullptr;
    if (!item) return false;
    switch (kind) {
        case Kind::hero_piece: return item->type == E_g_item_type::hero_piece;
        case Kind::mount_piece: return item->type == E_g_item_type::mount_piece;
        case Kind::riding_upgrade: return item->type == E_g_item_type::riding_upgrade;
        case Kind::hero_magic_weapon_piece: return item->type == E_g_item_type::hero_magic_weapon_piece;
        default: return true;
    }
}

/// As the player sees it: whether he holds the highest bid.
cs_alliance_boss_auction_goods shownTo(const Lot& lot, const Player& player) {
    cs_alliance_boss_auction_goods goods = lot.goods;
    goods.is_mine = lot.bidder == player.id();
    return goods;
}

cs_alliance_boss_auction_goods_list listLots(Player& player, const cs_alliance_boss_auction_goods_get& get) {
    Lots& lots = lotsFor(player, get.type);
    std::vector<const Lot*> shown;
    for (const Lot& lot : lots.lots)
        if (ofKind(lot.goods, get.look_type)) shown.push_back(&lot);
    const uint32_t perPage = std::max<uint32_t>(setting(E_g_global_var::alliance_auction_items_cnt_of_page), 1);
    const auto pages = static_cast<uint32_t>(std::max<size_t>((shown.size() + perPage - 1) / perPage, 1));
    const uint32_t page = std::clamp<uint32_t>(get.page, 1, pages);
    cs_alliance_boss_auction_goods_list list{.page_num = page, .page_cnt = pages};
    for (size_t i = (page - 1) * perPage; i < shown.size() && i < page * perPage; ++i)
        list.list.push_back(shownTo(*shown[i], player));
    return list;
}

Lot& findLot(Lots& lots, uint64_t id) {
    const auto found = std::ranges::find_if(lots.lots, [id](const Lot& lot) { return lot.goods.id == id; });
    require(found != lots.lots.end(), cs_error::alliance_boss_auction_goods_not_exist);
    return *found;
}

/// The next bid of a bot: the table's step above the highest, at least one more, at most what a purse holds.
uint32_t nextStep(uint32_t bid) {
    const float scale = TableUtil::GetGlobalVarFloat(E_g_global_var::alliance_auction_scale);
    const auto next = toInteger<uint32_t>((1 + double{scale}) * bid);
    return next <= bid ? cappedSum(bid, 1) : next;
}

/// Where a lot is found again after a wait: the world's, or its alliance's while that stands.
Lots* lotsAfterWait(World& world, Type type, uint32_t allianceId) {
    if (type == Type::world) return &world.data<WorldLots>();
    ServerAlliance* alliance = findAlliance(world, allianceId);
    return alliance ? &alliance->data<AllianceLots>() : nullptr;
}

/// A bot of the world bids over the player if he still holds the lot and the step stays below the buy-out.
void outbidLater(Player& player, Type type, uint64_t lotId) {
    World& world = player.world();
    const ServerAlliance* alliance = allianceOf(player);
    const uint32_t allianceId = alliance ? alliance->info.guid : 0;
    world.after(kBotOutbidsSeconds, [&world, type, allianceId, lotId, bidder = player.id()] {
        Lots* lots = lotsAfterWait(world, type, allianceId);
        if (!lots) return;
        const auto found = std::ranges::find_if(lots->lots, [lotId](const Lot& lot) { return lot.goods.id == lotId; });
        if (found == lots->lots.end() || found->bidder != bidder || closed(world, *found)) return;
        const uint32_t bid = nextStep(found->goods.bid_price);
        const std::vector<Player*> bots = world.bots();
        if (bid >= found->goods.fix_price || bots.empty()) return;
        giveBack(world, bidder, found->goods.bid_price);
        found->goods.bid_price = bid;
        found->bidder = bots[static_cast<size_t>(lotId % bots.size())]->id();
    });
}

cs_alliance_boss_auction_buy_resp buyOutright(Player& player, Lots& lots, Lot& lot) {
    spend(player, {Goods::resource(E_g_res_type::diamond_real, lot.goods.fix_price)},
          cs_error::alliance_boss_auction_goods_not_enough_money);
    giveBack(player.world(), lot.bidder, lot.goods.bid_price);
    const Goods goods = Goods::of(lot.goods.reward_type, lot.goods.reward_id, lot.goods.reward_num);
    const uint32_t price = lot.goods.fix_price;
    countBought(player, lot.goods);
    std::erase_if(lots.lots, [id = lot.goods.id](const Lot& held) { return held.goods.id == id; });
    return {.rewards = grant(player, {goods}), .cur_bid_price = price};
}

/// The bid is held until he is outbid or the lot closes; a bid that reaches the buy-out price buys it.
cs_alliance_boss_auction_buy_resp bid(Player& player, Lots& lots, Lot& lot, uint32_t price, Type type) {
    require(lot.goods.can_bid && lot.bidder != player.id());
    require(price > lot.goods.bid_price);
    if (price >= lot.goods.fix_price) return buyOutright(player, lots, lot);
    // Held until he is outbid, when it comes back, or the lot closes, when it is spent.
    holdDeposit(player, {Goods::resource(E_g_res_type::diamond_real, price)},
                cs_error::alliance_boss_auction_goods_not_enough_money);
    giveBack(player.world(), lot.bidder, lot.goods.bid_price);
    lot.goods.bid_price = price;
    lot.bidder = player.id();
    outbidLater(player, type, lot.goods.id);
    return {.cur_bid_price = price};
}

cs_alliance_boss_auction_buy_resp buy(Player& player, const cs_alliance_boss_auction_buy& order) {
    Lots& lots = lotsFor(player, order.type);
    // Closed lots are handed out as the lots are taken, so a lot found is open.
    Lot& lot = findLot(lots, order.id);
    if (order.buy_type == BuyType::fix) return buyOutright(player, lots, lot);
    return bid(player, lots, lot, order.price, order.type);
}

const Feature auction("alliance boss auction", [](Feature& feature) {
    feature.serve<Request::alliance_boss_auction_goods>(listLots, E_g_function::alliance);
    feature.serve<Request::alliance_boss_auction_buy>(buy, E_g_function::alliance);
});

}  // namespace

void auctionBossLoot(World& world, ServerAlliance& alliance, const g_alliance_boss_type& boss) {
    putUp(world, alliance.data<AllianceLots>(), rewardSet(boss.show_rewards + kBossLootOffset));
}

}  // namespace legions::localserver
