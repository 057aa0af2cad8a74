/*
 * Keeps the player's limited-time boxes in a map by box id and joins each server record with its
 * row in the box table and, where there is one, a price row for this payment channel. The map is
 * filled from the login snapshot and refilled whole by requestLimitTimeBoxState, while server
 * pushes add or update single boxes and then raise an event with the id. Boxes are handed out as
 * shared pointers, so a holder keeps its box alive even after the map has dropped it. Purchases
 * start from the box itself, either with a game resource or through a platform payment.
 */
#include "activities/offers/limit_time_boxes.h"

#include "base/log.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/pay_records.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<LimitTimeBoxes> boxes;

const FeaturePush<Push::new_limit_time_box> handle_new_limit_time_box(&LimitTimeBoxes::newLimitBox);
const FeaturePush<Push::limit_time_box_update> handle_limit_time_box_update(&LimitTimeBoxes::updateLimitBox);
const FeaturePush<Push::medic_box_buy_finish> handle_medic_box_buy_finish(&LimitTimeBoxes::medicBoxBuyFinish);

/// Of two rows for the same box and channel, the later one sells it.
const g_medicbox* priceRowOf(const g_limit_time_box& box) {
    // The loop runs to the end without a break, which is what lets a later match replace an
    // earlier one. Null remains when no row fits both the box's pay_id and the channel.
    const g_medicbox* found = nullptr;
    for (const g_medicbox& row : g_medicbox_k)
        if (row.index == box.pay_id && row.pay_channel == ForSDK::PayChannel) found = &row;
    return found;
}

}  // namespace

// Both places that build a box look its id up in the table first, so the row exists by the time it
// is fetched here.
LimitTimeBox::LimitTimeBox(const cs_limit_time_box& record)
    : state_(record), endTimer_(record.timer), gBox_(&g_limit_time_box_k.at(record.box_id)), r_(priceRowOf(*gBox_)) {}

// The table row and the price row stay as they were: updateLimitBox finds the box by the record's
// own id, so its kind cannot change here.
void LimitTimeBox::update(const cs_limit_time_box& record) {
    state_ = record;
    endTimer_ = ServerTimer(record.timer);
}

E_g_limit_time_box LimitTimeBox::Id() const {
    return E_g_limit_time_box{gBox_->id};
}

uint8_t LimitTimeBox::Stage() const {
    return gBox_->stage;
}

uint16_t LimitTimeBox::Index() const {
    return gBox_->index;
}

uint32_t LimitTimeBox::ContinueTs() const {
    return gBox_->continue_ts;
}

E_g_res_type LimitTimeBox::ResType() const {
    return E_g_res_type{gBox_->res_type};
}

const std::string& LimitTimeBox::Desc() const {
    return gBox_->desc;
}

uint32_t LimitTimeBox::Price() const {
    return r_ ? r_->sum : 0;
}

std::string LimitTimeBox::CurrencySymbol() const {
    return r_ ? r_->currency_symbol : std::string();
}

uint32_t LimitTimeBox::DiscountPrice() const {
    return r_ ? r_->currency : gBox_->price;
}

std::vector<g_rewards_separateRandom> LimitTimeBox::separateRandomInfo() const {
    std::vector<g_rewards_separateRandom> drops;
    for (const g_rewards_separateRandom& row : g_rewards_separateRandom_k)
        if (row.id == gBox_->limit_time_box_reward_id) drops.push_back(row);
    return drops;
}

// The second field is 0 here, where the purchase for money sends the id of its price row.
void LimitTimeBox::requestBuyBox(VerdictWith<cs_rewards> answered) const {
    request<cs_request_type::buy_limit_time_box>({state_.box_id, 0}, std::move(answered));
}

void LimitTimeBox::requestBuyMedicBox(VerdictWith<cs_ulong> answered) const {
    // Without a payable platform or a price row the caller is answered at once, and no request is
    // sent.
    if (!ForSDK::canPay() || !r_) return answered(Verdict::of(cs_error::limit_time_box_not_find, commonWords), {});
    // The row and the id are copied for the callback, since this box may be replaced or dropped
    // while the answer is on its way.
    const g_medicbox row = *r_;
    const uint8_t boxId = state_.box_id;
    request<cs_request_type::buy_limit_time_box, cs_ulong>(
        {boxId, row.id}, [row, boxId, answered = std::move(answered)](const Verdict& verdict, const cs_ulong& order) {
            // The caller hears the verdict first, refused or not; only an order that was not
            // refused goes on to the platform.
            answered(verdict, order);
            if (verdict.refused()) return;
            startPlatformPayment({order.ul, cs_pay_type::medicbox, row.currency, boxId, row.item_id,
                                  StringUtil::ToLocal(row.name), StringUtil::ToLocal(row.desc)});
        });
}

LimitTimeBoxes::LimitTimeBoxes(PlayerState&, const cs_player_state& snapshot) {
    replaceAll(snapshot.limit_time_box_list);
}

std::shared_ptr<LimitTimeBox> LimitTimeBoxes::find(E_g_limit_time_box id) const {
    const auto box = limitTimeBox_.find(id);
    return box == limitTimeBox_.end() ? nullptr : box->second;
}

std::shared_ptr<LimitTimeBox> LimitTimeBoxes::offered(E_g_limit_time_box id) const {
    auto box = find(id);
    return box && box->isOffered() ? box : nullptr;
}

void LimitTimeBoxes::replaceAll(const std::vector<cs_limit_time_box>& records) {
    // Whatever the list does not name is gone after this. A record without a table row is logged
    // and skipped, and of two records with one id the later stays.
    limitTimeBox_.clear();
    for (const cs_limit_time_box& record : records) {
        if (!g_limit_time_box_k.find(record.box_id)) {
            logError("g_limit_time_box not find key:{}", record.box_id);
            continue;
        }
        limitTimeBox_[E_g_limit_time_box{record.box_id}] = std::make_shared<LimitTimeBox>(record);
    }
}

void LimitTimeBoxes::requestLimitTimeBoxState(Answer answered) {
    // The callback looks the player up again instead of capturing this object, which may not
    // outlive the request.
    request<cs_request_type::get_limit_time_box_state>(
        {}, [answered = std::move(answered)](const Verdict& verdict, const cs_limit_time_box_list& list) {
            // The player may have left before the answer.
            const auto player = GameMgr::findPlayerState();
            // A failed answer leaves the boxes held so far untouched. No box event is raised for a
            // refill, so the caller learns of it through its own callback.
            if (verdict.done() && player) player->feature<LimitTimeBoxes>().replaceAll(list.box_list);
            if (answered) answered(verdict);
        });
}

/// A box granted again replaces the one of its kind.
void LimitTimeBoxes::newLimitBox(const cs_limit_time_box& record) {
    if (!g_limit_time_box_k.find(record.box_id)) return logError("g_limit_time_box not find key:{}", record.box_id);
    const E_g_limit_time_box id{record.box_id};
    // The new box is stored before the event, so a listener that calls find gets the new one.
    // Pointers taken earlier still lead to the old box, which receives no more updates.
    limitTimeBox_[id] = std::make_shared<LimitTimeBox>(record);
    EventNewLimitBox.raise(id);
}

void LimitTimeBoxes::updateLimitBox(const cs_limit_time_box& record) {
    const E_g_limit_time_box id{record.box_id};
    const auto box = find(id);
    // An update for a box that is not held is dropped without an event; only newLimitBox and
    // replaceAll add boxes.
    if (!box) return;
    // The box is changed in place, so everyone who holds its pointer sees the new record and
    // timer.
    box->update(record);
    eventLimitBoxUpdate.raise(id);
}

void LimitTimeBoxes::medicBoxBuyFinish(const cs_rewards& rewards) {
    MedicBoxBuyFinishEvent.raise(rewards);
}

}  // namespace legions
