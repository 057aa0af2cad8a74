/*
 * Holds the last fetched page of auction lots and checks purchases before they are sent. A call to
 * get passes through mayGet, asks the server, and on success take replaces the whole page with new
 * lot objects. Each lot keeps its own copy of the record with the auction it came from, and canBuy
 * judges by that copy, the clock and the player's diamonds. As lots are shared pointers, a holder
 * can go on using one after the page is replaced, but its bid and price stay as they were fetched.
 */
#include "alliance/activities/auction/alliance_boss_auction_state.h"

#include <algorithm>
#include <optional>

#include "alliance/economy/alliance_member_data.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The world's auction before it opens: "ui_allianceWorldAuction_beginTimer", with the hour.
constexpr RefusalWords worldAuctionWords{"ui_allianceWorldAuction_"};
/// The alliance's auction while its funds are below 0.
constexpr RefusalWords fundsWords{"ui_alliance_tips_"};
/// A page that the server did not give.
constexpr RefusalWords auctionWords{"ui_allianceAuction_"};

using Type = cs_alliance_boss_auction_type;
using BuyType = cs_alliance_boss_auction_buy_type;
using E_CanBuy = AllianceBossAuctionGoods::E_CanBuy;
using E_CanGet = AllianceBossAuctionState::E_CanGet;

const PlayerFeature<AllianceBossAuctionState> auctionState;

}  // namespace

AllianceBossAuctionGoods::AllianceBossAuctionGoods(PlayerState& player, const cs_alliance_boss_auction_goods& record,
                                                   Type type)
    : ps_(player), s_(record), type_(type), timer_(record.timer) {}

E_CanBuy AllianceBossAuctionGoods::canBuy(BuyType buyType, uint32_t price) const {
    // An equal bid is refused as well: against a highest bid of 100, a price of 100 gives NeedMore
    // and 101 goes on to the next checks.
    if (buyType == BuyType::bid && bidPrice() >= price) return E_CanBuy::NeedMore;
    // The two auctions have different conditions: an alliance lot depends on its own timer and the
    // alliance's funds, a world lot on the opening hours.
    if (type_ == Type::alliance) {
        if (timer_.isTimeout()) return E_CanBuy::AlreadyTimeout;
        if (allianceInDebt(ps_)) return E_CanBuy::NotEnoughFunds;
    }
    if (type_ == Type::world && !AllianceBossAuctionState::isOpenWorld(ps_.curHour())) return E_CanBuy::NotOpenWorld;
    if (buyType == BuyType::fix) return ps_.diamondReal() < fixPrice() ? E_CanBuy::NotEnoughRes : E_CanBuy::OK;
    if (buyType == BuyType::bid) {
        if (ps_.diamondReal() < price) return E_CanBuy::NotEnoughRes;
        // A player who already holds the highest bid is not allowed to outbid himself, even with a
        // higher price.
        return isMineBidMax() ? E_CanBuy::BidMax : E_CanBuy::OK;
    }
    return E_CanBuy::OK;
}

void AllianceBossAuctionGoods::buy(BuyType buyType, uint32_t price,
                                   VerdictWith<cs_alliance_boss_auction_buy_resp> answered) const {
    // Every reason from canBuy becomes the same general refusal here, so a caller that wants to
    // tell the player the exact reason must test for it first.
    const Verdict check =
        canBuy(buyType, price) == E_CanBuy::OK ? Verdict() : Verdict(Refusal(serverWords, cs_error::invalid_xxx));
    requestIf<cs_request_type::alliance_boss_auction_buy>(
        check, {.id = id(), .type = type_, .buy_type = buyType, .price = price}, std::move(answered));
}

AllianceBossAuctionState::AllianceBossAuctionState(PlayerState& player, const cs_player_state&) : ps_(player) {}

bool AllianceBossAuctionState::isOpenWorld(uint8_t hour) {
    return std::ranges::any_of(g_alliance_boss_auction_open_k, [hour](const g_alliance_boss_auction_open& row) {
        // The end hour is excluded: a row from 12 to 14 covers hours 12 and 13. The begin must be
        // smaller than the end, or the row matches no hour.
        return row.begin_time <= hour && hour < row.end_time;
    });
}

bool AllianceBossAuctionState::isOpenWorld() const {
    return isOpenWorld(ps_.curHour());
}

uint8_t AllianceBossAuctionState::nextWorldHour(uint8_t hour) {
    // Rows may stand in any order. With begins at 12 and 20, hour 15 gives 20, hour 20 gives 20
    // itself, and hour 21 finds no later begin and falls back to 12. An empty table gives 0.
    std::optional<uint8_t> later, first;
    for (const g_alliance_boss_auction_open& row : g_alliance_boss_auction_open_k) {
        if (!first || row.begin_time < *first) first = row.begin_time;
        if (row.begin_time >= hour && (!later || row.begin_time < *later)) later = row.begin_time;
    }
    return later.value_or(first.value_or(0));
}

E_CanGet AllianceBossAuctionState::canGet(Type type) const {
    if (type == Type::alliance) return allianceInDebt(ps_) ? E_CanGet::NotEnoughFunds : E_CanGet::OK;
    if (type == Type::world) return isOpenWorld() ? E_CanGet::OK : E_CanGet::NotOpenWorld;
    return E_CanGet::OK;
}

Verdict AllianceBossAuctionState::mayGet(Type type) const {
    switch (canGet(type)) {
        case E_CanGet::NotOpenWorld:
            // The words take the opening hour as their parameter.
            return Refusal(worldAuctionWords, std::string("beginTimer")).with({nextWorldHour(ps_.curHour())});
        case E_CanGet::NotEnoughFunds: return Refusal(fundsWords, std::string("notEnoughFunds"));
        default: return {};
    }
}

void AllianceBossAuctionState::get(Type type, uint32_t page, Answer answered, cs_alliance_auction_goods_type kind) {
    // A refused check keeps its own words: the player is told when the world's auction opens, not that it failed.
    if (const Verdict check = mayGet(type); check.refused()) {
        if (answered) answered(check);
        return;
    }
    // The state is captured weakly, because the reply may come after it is gone; the caller is
    // answered even then. Only a successful reply replaces the page.
    request<cs_request_type::alliance_boss_auction_goods>(
        {.type = type, .look_type = kind, .page = page},
        [self = weak_from_this(), type, answered = std::move(answered)](
            const Verdict& verdict, const cs_alliance_boss_auction_goods_list& list) {
            if (const auto state = self.lock(); state && verdict.done()) state->take(type, list);
            // Whatever the server's reason, the player is told that the page did not come.
            if (answered)
                answered(verdict.done() ? verdict : Verdict(Refusal(auctionWords, std::string("fetchFailed"))));
        });
}

void AllianceBossAuctionState::take(Type type, const cs_alliance_boss_auction_goods_list& list) {
    // The lots are replaced, not merged. The page number and count are the server's, which need
    // not repeat the number asked for.
    goodsL_.clear();
    for (const cs_alliance_boss_auction_goods& record : list.list)
        goodsL_.push_back(std::make_shared<AllianceBossAuctionGoods>(ps_, record, type));
    curPageNum_ = list.page_num;
    pageCnt_ = list.page_cnt;
}

}  // namespace legions
