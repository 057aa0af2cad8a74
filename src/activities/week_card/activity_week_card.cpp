/*
 * Keeps the player's week cards: which are listed, which can be bought, and when a bought one pays
 * out. The list is built from the snapshot and rebuilt when a new run of the activity begins;
 * pushes then update single cards and the purchase history. A card's state rests on two timers
 * that are set only when a server record arrives, so a card without them counts as not bought.
 * Buying and collecting are checked locally first, and a purchase goes on to the platform once the
 * server has given an order number.
 */
#include "activities/week_card/activity_week_card.h"

#include <algorithm>

#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/activities/activity_state.h"
#include "player/pay/pay_records.h"
#include "player/pay/platform_order.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr uint32_t kDay = 86400;

const PlayerFeature<ActivityWeekCard> weekCards;

// Each push type is tied to the member that takes its payload: one renews a card's record, the
// other adds an id to the history.
const FeaturePush<cs_s_push_type::update_week_card> handle_update_week_card(&ActivityWeekCard::update_item);
const FeaturePush<cs_s_push_type::update_week_card_history> handle_update_week_card_history(
    &ActivityWeekCard::updateHistory);

// Rows of other pay channels are left out wherever the list is built.
bool soldHere(const g_activity_pay_week_card& row) {
    return row.pay_channel == ForSDK::PayChannel;
}

// The result may be null, so callers test it before asking whether the run has started.
std::shared_ptr<ActivityState> weekCardActivity(const PlayerState& player) {
    return player.feature<Activities>().find(E_g_activity_type::activity_week_card);
}

}  // namespace

ActivityWeekItem::ActivityWeekItem(ActivityWeekCard& state, const g_activity_pay_week_card& row,
                                   std::optional<cs_activity_week_card> record)
    : data_(&row), state_(state) {
    if (record) update(*record);
}

uint16_t ActivityWeekItem::CardId() const {
    return data_->id;
}

bool ActivityWeekItem::is_already_buy() const {
    return std::ranges::count(state_.BuyHistoryList(), CardId()) != 0;
}

uint32_t ActivityWeekItem::ResidualTimes() const {
    if (!dailyTimer_ || !endTimer_) return 0;
    const uint32_t now = state_.owner().curServerTS();
    // Whole days left until the end, with the comparison guarding the unsigned subtraction. A
    // payout already due adds one: with 216000 seconds left, that is 2 days, or 3 payouts if
    // today's is waiting. The cap matters on a 7-day card with exactly 7 days left and one due,
    // where the sum of 8 becomes 7.
    uint32_t times = now < endTimer_->endTS() ? (endTimer_->endTS() - now) / kDay : 0;
    if (dailyTimer_->isTimeout()) ++times;
    return std::min<uint32_t>(times, data_->days);
}

ActivityWeekItem::can_get_daily_reward ActivityWeekItem::can_get_reward() const {
    if (!dailyTimer_ || !endTimer_) return can_get_daily_reward::Not_open;
    // Here Not_already_buy means that the daily timer is still running, so the next payout is not
    // due yet.
    if (!dailyTimer_->isTimeout()) return can_get_daily_reward::Not_already_buy;
    if (endTimer_->isTimeout()) return can_get_daily_reward::Not_is_timeout;
    return can_get_daily_reward::ok;
}

ActivityWeekItem::can_buy_week_card ActivityWeekItem::can_buy_card() const {
    const auto activity = weekCardActivity(state_.owner());
    if (!activity || !activity->IsStart()) return can_buy_week_card::Not_open;
    // The presence of a timer blocks buying, even one that has run out; the card is for sale again
    // only when resetActivity replaces the item.
    if (is_already_buy() || dailyTimer_ || endTimer_) return can_buy_week_card::Not_already_buy;
    return can_buy_week_card::ok;
}

void ActivityWeekItem::BuyDrawCoin(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::get_week_card_reward>(
        Verdict::of(can_get_reward(), can_get_daily_reward::ok, commonWords), {CardId()}, std::move(answered),
        commonWords);
}

void ActivityWeekItem::Request_buy_reward(Answer answered) const {
    // The answer comes later, so the callback owns a copy of the row and does not depend on this
    // item.
    const g_activity_pay_week_card row = *data_;
    requestIf<cs_request_type::buy_week_card>(
        Verdict::of(can_buy_card(), can_buy_week_card::ok, commonWords), {CardId()},
        [row, answered = std::move(answered)](const Verdict& verdict, const cs_ulong& order) {
            // The caller hears the verdict first, and only an accepted order reaches the platform.
            // Nothing marks the card as bought here: that comes with the pushes.
            answered(verdict);
            if (verdict.refused()) return;
            handToThePlatform({order.ul, cs_pay_type::week_card, row.currency, static_cast<uint8_t>(row.id),
                               row.item_id, StringUtil::ToLocal(row.title), StringUtil::ToLocal(row.desc)});
        },
        commonWords);
}

void ActivityWeekItem::update(const cs_activity_week_card& record) {
    cs_state_ = record;
    dailyTimer_ = ServerTimer(record.reward_timer);
    endTimer_ = ServerTimer(record.end_timer);
    // Raised last, so listeners read the new timers.
    EventUpdate.raise();
}

ActivityWeekCard::ActivityWeekCard(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), buyHistoryList_(snapshot.week_card.buy_history_list) {
    player.feature<Activities>().eventStateActivityNew.subscribe(this, &ActivityWeekCard::resetActivity);
    const auto activity = weekCardActivity(player);
    if (activity && activity->IsStart()) {
        // While the run is on, the table decides what is listed and the records only fill in the
        // cards that have one.
        listSet(activity->SetId(), snapshot.week_card.iteml);
        return;
    }
    // Bought cards stay listed after the activity has ended.
    for (const cs_activity_week_card& record : snapshot.week_card.iteml) {
        const g_activity_pay_week_card* row = g_activity_pay_week_card_k.find(record.id);
        if (row && soldHere(*row)) itemL_.push_back(std::make_shared<ActivityWeekItem>(*this, *row, record));
    }
}

void ActivityWeekCard::listSet(uint32_t setId, const std::vector<cs_activity_week_card>& records) {
    for (const g_activity_pay_week_card& row : g_activity_pay_week_card_k) {
        if (row.set_id != setId || !soldHere(row)) continue;
        const auto record = std::ranges::find(records, row.id, &cs_activity_week_card::id);
        // A row without a record still gets an item, with no timers: that is a card on offer.
        itemL_.push_back(std::make_shared<ActivityWeekItem>(
            *this, row, record == records.end() ? std::nullopt : std::optional(*record)));
    }
}

/// A new run sells its set afresh, and a card bought in an earlier run goes on paying until its end.
void ActivityWeekCard::resetActivity(E_g_activity_type type) {
    // The event tells of every activity type, so others are ignored here.
    if (type != E_g_activity_type::activity_week_card) return;
    const auto activity = weekCardActivity(ps_);
    if (!activity) return;
    // Cards still paying are set aside before the list is replaced. The same objects are kept, so
    // their timers and subscribers survive.
    std::vector<std::shared_ptr<ActivityWeekItem>> running;
    std::ranges::copy_if(itemL_, std::back_inserter(running),
                         [](const auto& card) { return card->Bought() && !card->IsTimerOut(); });
    // is_already_buy reads this list, so without clearing it cards bought in the last run could
    // not be bought in this one.
    buyHistoryList_.clear();
    itemL_ = running;
    for (const g_activity_pay_week_card& row : g_activity_pay_week_card_k) {
        if (row.set_id != activity->SetId() || !soldHere(row)) continue;
        // A running card is not listed twice. If the set has cards 1, 2 and 3 and card 2 is still
        // running, the list becomes 2, 1, 3.
        if (std::ranges::none_of(running, [&row](const auto& card) { return card->CardId() == row.id; }))
            itemL_.push_back(std::make_shared<ActivityWeekItem>(*this, row, std::nullopt));
    }
}

void ActivityWeekCard::update_item(const cs_activity_week_card& record) {
    const auto card = std::ranges::find(itemL_, record.id, &ActivityWeekItem::CardId);
    // A record for an unlisted card changes nothing, though updateEvent is raised all the same.
    if (card != itemL_.end()) (*card)->update(record);
    updateEvent.raise();
}

void ActivityWeekCard::updateHistory(const cs_uint16& id) {
    // A repeated id does no harm, since is_already_buy only asks whether the count is above zero.
    // No event is raised here.
    buyHistoryList_.push_back(id.value);
}

}  // namespace legions
