#include "goods/auction/auction_sell_state.h"

#include "goods/auction/auction_state.h"
#include "goods/auction/auction_words.h"
#include "heroes/model/hero_state.h"
#include "player/functions/function_state.h"
#include "player/pay/privilege_state.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Goods = cs_auction_sell_goods_status;

uint32_t minusOrZero(uint32_t value, uint32_t taken) {
    return value - std::min(value, taken);
}

}  // namespace

AuctionSellState::AuctionSellState(PlayerState& player, const cs_auction_sell& record)
    : ps_(player), isMineSell_(record.sell_player_id.id == player.playerId()) {
    updateGoods(record, false);
}

void AuctionSellState::updateGoods(const cs_auction_sell& record, bool raise) {
    state_ = record;
    // A total that wrapped round would look like a bargain.
    totalPrice_ =
        static_cast<uint32_t>(std::min<uint64_t>(uint64_t{record.single_price} * record.sell_cnt, UINT32_MAX));
    timer_ = ServerTimer(record.timer);
    cdTimer_ = ServerTimer(ps_.curServerTS(), minusOrZero(record.cd_ts, ps_.curServerTS()));
    if (raise) OnStatusUpdate.raise();
}

const HeroPtr& AuctionSellState::SellHero() const {
    if (!sellHeroState_) sellHeroState_ = std::make_shared<HeroState>(nullptr, state_.sell_hero);
    return sellHeroState_;
}

uint32_t AuctionSellState::surcharge() const {
    return SellType() == cs_auction_sell_type::hero && NeedExtra() ? SellHero()->heroStat().auction_lockHero_extra : 0;
}

uint32_t AuctionSellState::fee() const {
    return AuctionState::feeOn(minusOrZero(totalPrice_, surcharge()));
}

uint32_t AuctionSellState::proceeds() const {
    return minusOrZero(totalPrice_, surcharge() + fee());
}

uint32_t AuctionSellState::RemainTime() const {
    return minusOrZero(timer_.endTS(), ps_.curServerTS());
}

Goods AuctionSellState::Status() const {
    return state_.status == Goods::sell && timer_.isTimeout() ? Goods::time_out : state_.status;
}

bool AuctionSellState::InCD() const {
    return IsGotReward() && ps_.feature<PrivilegeState>().IsUnlimitedAmount() && !cdTimer_.isTimeout();
}

AuctionSellState::E_CanBuy AuctionSellState::CanBuy() const {
    if (Status() != Goods::sell) return E_CanBuy::notSellGoods;
    if (!ps_.isEnoughResource(E_g_res_type::diamond_real, totalPrice_)) return E_CanBuy::notEnoughDiamond;
    if (isMineSell_) return E_CanBuy::isMineItem;
    return FuncIsOpen(ps_, E_g_function::auction) ? E_CanBuy::none : E_CanBuy::UnlockAuction;
}

Verdict AuctionSellState::mayBuy() const {
    const E_CanBuy check = CanBuy();
    if (check == E_CanBuy::notEnoughDiamond) return Refusal::lacking(E_g_res_type::diamond_real);
    return Verdict::of(check, E_CanBuy::none, auctionSaleWords);
}

void AuctionSellState::Buy(VerdictWith<cs_rewards> answered) const {
    const Verdict check = mayBuy();
    const bool sent = check.done();
    requestIf<Request::auction_sell_pay>(
        check, {SellGuid()},
        [&player = ps_, sent, answered = std::move(answered)](const Verdict& verdict, const cs_rewards& rewards) {
            if (sent) player.feature<AuctionState>().OnSellListUpdate.raise();
            answered(verdict, rewards);
        },
        auctionSaleWords);
}

AuctionSellState::E_CanCancel AuctionSellState::CanCancel() const {
    if (Status() != Goods::sell) return E_CanCancel::notSellGoods;
    if (!isMineSell_) return E_CanCancel::notMineGoods;
    return FuncIsOpen(ps_, E_g_function::auction) ? E_CanCancel::none : E_CanCancel::UnlockAuction;
}

void AuctionSellState::Revoke(VerdictWith<cs_rewards> answered) const {
    requestIf<Request::auction_sell_cancel>(Verdict::of(CanCancel(), E_CanCancel::none, auctionSaleWords), {SellGuid()},
                                            std::move(answered), auctionSaleWords);
}

AuctionSellState::E_CanGetTimeOutGoods AuctionSellState::CanGetTimeOutGoods() const {
    return Status() != Goods::time_out && RemainTime() != 0 ? E_CanGetTimeOutGoods::NotTimeOut
                                                            : E_CanGetTimeOutGoods::OK;
}

void AuctionSellState::ReveiveTimeOutGoods(VerdictWith<cs_rewards> answered) const {
    requestIf<Request::auction_get_time_out_goods>(
        Verdict::of(CanGetTimeOutGoods(), E_CanGetTimeOutGoods::OK, auctionSaleWords), {SellGuid()},
        std::move(answered), auctionSaleWords);
}

AuctionSellState::E_CanGetDiamond AuctionSellState::CanGetDiamond() const {
    return Status() == Goods::bought ? E_CanGetDiamond::OK : E_CanGetDiamond::NotBoughtStatus;
}

void AuctionSellState::GetReward(VerdictWith<cs_rewards> answered) const {
    requestIf<Request::auction_get_diamond>(Verdict::of(CanGetDiamond(), E_CanGetDiamond::OK, auctionSaleWords),
                                            {SellGuid()}, std::move(answered), auctionSaleWords);
}

void AuctionSellState::ReSubmit(Answer answered) const {
    request<Request::auction_sell_resubmit>({SellGuid()}, std::move(answered), auctionSaleWords);
}

}  // namespace legions
