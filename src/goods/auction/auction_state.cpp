#include "goods/auction/auction_state.h"

#include "core/session/svr_push_msg.h"
#include "goods/auction/auction_words.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "player/functions/function_state.h"
#include "player/items/items.h"
#include "player/pay/pay_records.h"
#include "player/pay/privilege_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

const PlayerFeature<AuctionState> auctionState;

const SvrPushMsg<Push::auction_sell_create> handle_sell_res_create([](const cs_auction_sell& record) {
    AuctionState::current().AddMineSell(record, true);
});
const FeaturePush<Push::auction_sell_delete> handle_sell_res_destroy(&AuctionState::DelMineSell);
const FeaturePush<Push::auction_goods_update> handle_auction_goods_update(&AuctionState::UpdateMineSellStatus);

}  // namespace

AuctionState::AuctionState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_auction_sell& record : snapshot.auction_sell_list) AddMineSell(record, false);
}

AuctionState& AuctionState::current() {
    return PlayerState::current().feature<AuctionState>();
}

uint8_t AuctionState::MaxHeroSellCount() {
    uint8_t most = 0;
    for (const g_vip& row : g_vip_k) most = std::max(most, row.auction_cell_cnt);
    return most;
}

uint8_t AuctionState::UnlockHeroCount() const {
    return g_vip_k.at(ps_.vip()).auction_cell_cnt;
}

uint32_t AuctionState::SaleMoney() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::auction_submit_need_money));
}

float AuctionState::SaleFee() {
    return g_vip_k.at(PlayerState::current().vip()).auction_tax_percent;
}

uint32_t AuctionState::feeOn(uint32_t amount) {
    return static_cast<uint32_t>(std::max(1.0f, SaleFee() * static_cast<float>(amount)));
}

bool AuctionState::mayTrade() const {
    const auto needed = static_cast<uint64_t>(TableUtil::GetGlobalVarInt(E_g_global_var::auction_rmb_unlock));
    return ps_.feature<PrivilegeState>().IsUnlimitedAmount() || ps_.feature<PayRecords>().RealRecharge >= needed;
}

void AuctionState::AddMineSell(const cs_auction_sell& record, bool raise) {
    const auto sale = std::make_shared<AuctionSellState>(ps_, record);
    if (mineSellStates_.emplace(record.guid, sale).second && raise) OnMineSellAdd.raise(sale);
}

void AuctionState::DelMineSell(const cs_auction_sell& record) {
    if (!mineSellStates_.contains(record.guid)) return;
    const SalePtr sale = mineSellStates_.at(record.guid);
    mineSellStates_.erase(record.guid);
    OnMineSellDel.raise(sale);
}

void AuctionState::UpdateMineSellStatus(const cs_auction_sell& record) {
    if (mineSellStates_.contains(record.guid)) mineSellStates_.at(record.guid)->updateGoods(record, true);
}

void AuctionState::UpdateAuctionList(const cs_auction_list& list) {
    auctionList_ = list;
    curPageSells_.clear();
    for (const cs_auction_sell& record : list.auction_sells)
        curPageSells_.emplace(record.guid, std::make_shared<AuctionSellState>(ps_, record));
    OnSellListUpdate.raise();
}

void AuctionState::SearchPage(Answer answered, const cs_auction_search& query) {
    request<Request::auction_type_of_list>(
        query,
        [answered = std::move(answered)](const Verdict& verdict, const cs_auction_list& list) {
            if (answered) answered(verdict);
            // The state outlives no session: the page goes to the one that is there.
            if (verdict.done()) current().UpdateAuctionList(list);
        },
        auctionWords);
}

void AuctionState::SearchPage(Answer answered, cs_auction_sell_type type, cs_auction_sort sort, bool isSortReverse,
                              cs_auction_hero_color heroColor, uint8_t itemType, cs_auction_hero_filter filter,
                              uint8_t soldierType, uint16_t pageNum) {
    SearchPage(std::move(answered), {.search_type = type,
                                     .search_hero_color = heroColor,
                                     .search_hero_filter = filter,
                                     .search_soldier_type = soldierType,
                                     .search_item_tag = itemType,
                                     .search_sort = sort,
                                     .search_sort_reverse = isSortReverse,
                                     .search_page_num = pageNum != 0 ? pageNum : CurPageNum()});
}

void AuctionState::RecommendPirce(uint64_t heroGuid, VerdictWith<cs_ulong> answered) {
    request<Request::auction_recommend_price>({heroGuid}, std::move(answered), auctionWords);
}

AuctionState::E_CanSubmit AuctionState::CanSumbit(const cs_auction_submit& offer) const {
    if (!FuncIsOpen(ps_, E_g_function::auction)) return E_CanSubmit::UnlockAuction;
    if (ps_.playerMoney() < SaleMoney()) return E_CanSubmit::NotEnoughMoney;
    if (offer.sell_type == cs_auction_sell_type::hero) return canSubmitHero(offer);
    if (offer.sell_type == cs_auction_sell_type::item &&
        ps_.feature<Items>().count(offer.sell_item_id) < offer.sell_cnt)
        return E_CanSubmit::NotEnoughItem;
    return E_CanSubmit::OK;
}

AuctionState::E_CanSubmit AuctionState::canSubmitHero(const cs_auction_submit& offer) const {
    const HeroPtr hero = ps_.feature<HeroRoster>().find(offer.sell_hero);
    if (!hero) return E_CanSubmit::InvalidHeroGuid;
    if (!hero->isNormal()) return E_CanSubmit::NoNormal;
    if (!hero->growth<HeroTraining>().CanDelete()) return E_CanSubmit::CanNotSell;
    if (hero->isLock() && offer.single_price <= hero->heroStat().auction_lockHero_extra) return E_CanSubmit::PriceError;
    return hero->freeze_timeout() ? E_CanSubmit::OK : E_CanSubmit::HeroFreeze;
}

Verdict AuctionState::maySubmit(const cs_auction_submit& offer) const {
    const E_CanSubmit check = CanSumbit(offer);
    if (check == E_CanSubmit::NotEnoughMoney) return Refusal::lacking(E_g_res_type::money);
    // Two refusals keep the words that the listing has always told them in.
    if (check == E_CanSubmit::PriceError) return Refusal(auctionTexts, std::string("ui_failTips_auction_pieceError"));
    if (check == E_CanSubmit::HeroFreeze) return Refusal(auctionTexts, std::string("ui_failTips_auction_Freeze"));
    return Verdict::of(check, E_CanSubmit::OK, auctionWords);
}

void AuctionState::SubmitGoods(Answer answered, const cs_auction_submit& offer) const {
    requestIf<Request::auction_sell_submit>(maySubmit(offer), offer, std::move(answered), auctionWords);
}

void AuctionState::SubmitGoods(Answer answered, uint64_t heroGuid, uint32_t singlePrice) const {
    SubmitGoods(std::move(answered),
                {.sell_type = cs_auction_sell_type::hero, .sell_hero = heroGuid, .single_price = singlePrice});
}

void AuctionState::SubmitGoods(Answer answered, uint16_t itemId, uint32_t itemCount, uint32_t singlePrice) const {
    SubmitGoods(std::move(answered), {.sell_type = cs_auction_sell_type::item,
                                      .sell_item_id = itemId,
                                      .sell_cnt = itemCount,
                                      .single_price = singlePrice});
}

}  // namespace legions
