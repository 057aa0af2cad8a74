/*
 * Keeps one gift per hero, pairing the server's count and timer with the table row for this pay
 * channel. The snapshot and the new-gift push create gifts, while the update push only changes
 * those already held. The lists filter by CanBuy at the time of the call, so an ended or sold-out
 * gift stays in the map but is not handed out as buyable.
 */
#include "activities/pay_activities/hero_gifts.h"

#include "activities/pay_activities/pay_activity_words.h"
#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/platform_order.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<HeroRMBGifts> heroGifts;

const FeaturePush<Push::new_hero_rmb_gift> handle_new(&HeroRMBGifts::newHeroRMBGift);
const FeaturePush<Push::update_hero_rmb_gift> handle_update(&HeroRMBGifts::updateHeroRMBGift);

/// Of two rows for the same hero and channel, the later one sells it.
const g_hero_rmb_gift* rowOf(uint32_t heroId) {
    // The loop runs to the end instead of stopping at the first match, which is what lets a later
    // row win.
    const g_hero_rmb_gift* found = nullptr;
    for (const g_hero_rmb_gift& row : g_hero_rmb_gift_k)
        if (row.hero_id == heroId && row.pay_channel == ForSDK::PayChannel) found = &row;
    return found;
}

}  // namespace

std::shared_ptr<HeroRMBGiftRewrds> HeroRMBGiftRewrds::of(const cs_hero_rmb_gift& record) {
    const g_hero_rmb_gift* row = rowOf(record.hero_id);
    // Null when this channel has no row for the hero. Both callers test for it, so the map holds
    // no null and its readers need no test.
    return row ? std::make_shared<HeroRMBGiftRewrds>(record, *row) : nullptr;
}

HeroRMBGiftRewrds::HeroRMBGiftRewrds(const cs_hero_rmb_gift& record, const g_hero_rmb_gift& row)
    : row_(&row), buyNumber_(record.buy_number), endTimer_(record.end_timer) {}

uint32_t HeroRMBGiftRewrds::HeroId() const {
    return row_->hero_id;
}

cs_rewards HeroRMBGiftRewrds::Rewards() const {
    return RwdUtil::RwdId2CSRwds(row_->rewards_id);
}

uint8_t HeroRMBGiftRewrds::MaxBuyNumber() const {
    return row_->limit_number;
}

HeroRMBGiftRewrds::E_CanBuy HeroRMBGiftRewrds::CanBuy() const {
    // The order decides which reason is told: a gift both ended and sold out reads as ended. With
    // a limit of 2, one purchase passes the second test and two do not.
    if (endTimer_.isTimeout()) return E_CanBuy::ended;
    if (buyNumber_ >= MaxBuyNumber()) return E_CanBuy::soldOut;
    if (!ForSDK::canPay()) return E_CanBuy::cannotPay;
    return E_CanBuy::ok;
}

void HeroRMBGiftRewrds::RequestBuy(Answer answered) const {
    // Nothing is sent when the check fails. `answered` is called without a test here and in the
    // reply, so it must not be empty.
    if (const E_CanBuy check = CanBuy(); check != E_CanBuy::ok)
        return answered(Verdict::of(check, E_CanBuy::ok, payActivityWords));
    // Copied so that the reply depends neither on this gift, which a new push may have replaced by
    // then, nor on its row pointer.
    const g_hero_rmb_gift row = *row_;
    request<cs_request_type::buy_hero_rmb_gift>(
        {row.id},
        [row, answered = std::move(answered)](const Verdict& verdict, const cs_ulong& order) {
            // The caller hears the verdict first; the platform gets the order only after an
            // accepted one.
            answered(verdict);
            if (verdict.refused()) return;
            handToThePlatform({order.ul, cs_pay_type::hero_rmb_gift, row.currency, static_cast<uint8_t>(row.id),
                               row.item_id, StringUtil::ToLocal(row.name), StringUtil::ToLocal(row.desc)});
        },
        payActivityWords);
}

// The row stays the one found at creation; only the count and the timer follow the server. Both
// are set before the event, so listeners see the new state.
void HeroRMBGiftRewrds::Update(const cs_hero_rmb_gift& record) {
    buyNumber_ = record.buy_number;
    endTimer_ = ServerTimer(record.end_timer);
    RewardUpdateEvent.raise();
}

HeroRMBGifts::HeroRMBGifts(PlayerState&, const cs_player_state& snapshot) {
    // Records without a row are skipped. If two name the same hero, the later one stays.
    for (const cs_hero_rmb_gift& record : snapshot.hero_rmb_gift_list)
        if (auto gift = HeroRMBGiftRewrds::of(record)) gifts_[record.hero_id] = std::move(gift);
}

std::map<uint32_t, std::shared_ptr<HeroRMBGiftRewrds>> HeroRMBGifts::HeroRMBGiftList() const {
    std::map<uint32_t, std::shared_ptr<HeroRMBGiftRewrds>> buyable;
    for (const auto& [hero, gift] : gifts_)
        if (gift->IsCanBuy()) buyable.emplace(gift->HeroId(), gift);
    return buyable;
}

std::shared_ptr<HeroRMBGiftRewrds> HeroRMBGifts::buyable(uint32_t heroId) const {
    const auto found = gifts_.find(heroId);
    return found != gifts_.end() && found->second->IsCanBuy() ? found->second : nullptr;
}

void HeroRMBGifts::newHeroRMBGift(const cs_hero_rmb_gift& record) {
    auto gift = HeroRMBGiftRewrds::of(record);
    if (!gift) return;
    // A gift already held for the hero is replaced by a new object, so whoever kept the old
    // pointer gets no more of its updates.
    gifts_[record.hero_id] = gift;
    newHeroRMBGiftEvent.raise(gift);
}

void HeroRMBGifts::updateHeroRMBGift(const cs_hero_rmb_gift& record) {
    // An update for a hero without a gift is ignored and does not create one.
    if (const auto found = gifts_.find(record.hero_id); found != gifts_.end()) found->second->Update(record);
}

}  // namespace legions
