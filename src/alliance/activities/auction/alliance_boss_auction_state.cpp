#include "alliance/activities/auction/alliance_boss_auction_state.h"

#include <algorithm>
#include <optional>

#include "alliance/economy/alliance_member_data.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"

namespace legions {
namespace {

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
    if (buyType == BuyType::bid && bidPrice() >= price) return E_CanBuy::NeedMore;
    if (type_ == Type::alliance) {
        if (timer_.isTimeout()) return E_CanBuy::AlreadyTimeout;
        if (allianceInDebt(ps_)) return E_CanBuy::NotEnoughFunds;
    }
    if (type_ == Type::world && !AllianceBossAuctionState::isOpenWorld(ps_.curHour())) return E_CanBuy::NotOpenWorld;
    if (buyType == BuyType::fix) return ps_.diamondReal() < fixPrice() ? E_CanBuy::NotEnoughRes : E_CanBuy::OK;
    if (buyType == BuyType::bid) {
        if (ps_.diamondReal() < price) return E_CanBuy::NotEnoughRes;
        return isMineBidMax() ? E_CanBuy::BidMax : E_CanBuy::OK;
    }
    return E_CanBuy::OK;
}

void AllianceBossAuctionGoods::buy(
    BuyType buyType, uint32_t price,
    std::function<void(cs_error, const cs_alliance_boss_auction_buy_resp&)> answered) const {
    if (canBuy(buyType, price) != E_CanBuy::OK) return answered(cs_error::invalid_xxx, {});
    request<cs_request_type::alliance_boss_auction_buy>(
        {.id = id(), .type = type_, .buy_type = buyType, .price = price}, std::move(answered));
}

AllianceBossAuctionState::AllianceBossAuctionState(PlayerState& player, const cs_player_state&) : ps_(player) {}

bool AllianceBossAuctionState::isOpenWorld(uint8_t hour) {
    return std::ranges::any_of(g_alliance_boss_auction_open_k, [hour](const g_alliance_boss_auction_open& row) {
        return row.begin_time <= hour && hour < row.end_time;
    });
}

bool AllianceBossAuctionState::isOpenWorld() const {
    return isOpenWorld(ps_.curHour());
}

uint8_t AllianceBossAuctionState::nextWorldHour(uint8_t hour) {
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

void AllianceBossAuctionState::get(Type type, uint32_t page, std::function<void(bool)> done,
                                   cs_alliance_auction_goods_type kind) {
    if (canGet(type) != E_CanGet::OK) return done(false);
    request<cs_request_type::alliance_boss_auction_goods>(
        {.type = type, .look_type = kind, .page = page},
        [this, type, done = std::move(done)](cs_error error, const cs_alliance_boss_auction_goods_list& list) {
            if (error != cs_error::ok) return done(false);
            goodsL_.clear();
            for (const cs_alliance_boss_auction_goods& record : list.list)
                goodsL_.push_back(std::make_shared<AllianceBossAuctionGoods>(ps_, record, type));
            curPageNum_ = list.page_num;
            pageCnt_ = list.page_cnt;
            done(true);
        });
}

}  // namespace legions
