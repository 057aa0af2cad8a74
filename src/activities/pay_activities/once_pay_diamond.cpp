/*
 * Tracks the diamond packages of the once pay: how often each was claimed and how many claims are
 * open. build makes the items from the table rows of the run's set that this channel sells, and
 * update then applies the server's records to them. Two activity events can cause a rebuild, which
 * starts with fresh items, so records must be applied after it. Claims go out for one package or
 * for all at once, each with a verdict worked out from the items and the run.
 */
#include "activities/pay_activities/once_pay_diamond.h"

#include <algorithm>

#include "activities/pay_activities/pay_activity_words.h"
#include "platform/sdk/for_sdk.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using State = ActivityOncePayDiamondState;

const PlayerFeature<State> oncePayDiamond;

const FeaturePush<cs_s_push_type::update_activity_once_pay_diamond> handle_update(&State::update);

const g_pay_diamond_real* packageOf(const g_activity_once_pay_diamond& row) {
    // The two tables share their ids; null when the package table has no such row.
    return g_pay_diamond_real_k.find(row.id);
}

}  // namespace

ActivityOncePayDiamondItem::ActivityOncePayDiamondItem(const g_activity_once_pay_diamond& row, const ActivityRun& run)
    : row_(&row), run_(run) {}

uint8_t ActivityOncePayDiamondItem::PayId() const {
    return row_->id;
}

uint32_t ActivityOncePayDiamondItem::SetId() const {
    return row_->set_id;
}

uint32_t ActivityOncePayDiamondItem::Maxtime() const {
    return row_->times;
}

uint32_t ActivityOncePayDiamondItem::Reward() const {
    return row_->reward_id;
}

uint32_t ActivityOncePayDiamondItem::RemainingTimes() const {
    // Compared first because the values are unsigned. With a limit of 3, one claim leaves 2, while
    // a count of 5 gives 0 instead of wrapping round to a huge number.
    return Maxtime() > CurrentTimes() ? Maxtime() - CurrentTimes() : 0;
}

uint32_t ActivityOncePayDiamondItem::DiamondReal() const {
    const g_pay_diamond_real* package = packageOf(*row_);
    return package ? package->diamond_real : 0;
}

ActivityOncePayDiamondItem::canGetRewards ActivityOncePayDiamondItem::canGet() const {
    if (!run_.isStart()) return canGetRewards::activity_is_timeout;
    // The limit is checked before the open claims: with a limit of 3 and 3 claimed, the answer is
    // not_times even if can_get_times is 1.
    if (item_.times >= Maxtime()) return canGetRewards::not_times;
    if (item_.can_get_times == 0) return canGetRewards::not_have_times;
    return canGetRewards::ok;
}

void ActivityOncePayDiamondItem::GetRewards(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::request_get_activity_once_pay_diamond_reward>(
        Verdict::of(canGet(), canGetRewards::ok, payActivityWords), {PayId()}, std::move(answered), payActivityWords);
}

ActivityOncePayDiamondState::ActivityOncePayDiamondState(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::activity_once_pay_diamond) {
    Activities& activities = player.feature<Activities>();
    // Both subscriptions come before the early return, so a run that the snapshot does not list
    // can still get its packages later.
    activities.eventStateActivityNew.subscribe(this, &State::resetActivity);
    activities.eventActivityNew.subscribe(this, &State::runBegan);
    // A run that the snapshot lists has its packages, whether it is on or yet to begin: one that begins later does so
    // without a word from the server.
    const bool listed = std::ranges::any_of(snapshot.activities, [&](const cs_activity& listedRun) {
        return listedRun.type == static_cast<uint16_t>(run_.type());
    });
    if (!listed) return;
    build();
    // Comes after build, since update finds its item in the list that build fills.
    for (const auto& record : snapshot.once_pay_diamond.iteml) update(record);
}

// Only the packages that this channel sells, of the run's set.
void ActivityOncePayDiamondState::build() {
    // Tells a list that was built, even an empty one, from one never built; builtSet_ alone could
    // not.
    built_ = true;
    builtSet_ = run_.setId();
    itemL_.clear();
    for (const g_activity_once_pay_diamond& row : g_activity_once_pay_diamond_k) {
        const g_pay_diamond_real* package = packageOf(row);
        // A row without a package has no channel to compare and is left out, so the null check
        // must come before the channel.
        if (row.set_id == builtSet_ && package && package->pay_channel == ForSDK::PayChannel)
            itemL_.push_back(std::make_shared<ActivityOncePayDiamondItem>(row, run_));
    }
    updateEvent.raise();
}

ActivityOncePayDiamondState::canOneKeyReward ActivityOncePayDiamondState::can_one_key_reward() const {
    if (!run_.isStart()) return canOneKeyReward::activity_is_timeout;
    // One claimable package is enough for the request, which names no package.
    const bool any = std::ranges::any_of(
        itemL_, [](const auto& item) { return item->canGet() == ActivityOncePayDiamondItem::canGetRewards::ok; });
    return any ? canOneKeyReward::ok : canOneKeyReward::not_have_item;
}

void ActivityOncePayDiamondState::GetOneKeyRewards(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::request_one_key_activity_once_pay_diamond_reward>(
        Verdict::of(can_one_key_reward(), canOneKeyReward::ok, payActivityWords), {}, std::move(answered),
        payActivityWords);
}

void ActivityOncePayDiamondState::update(const cs_activity_once_pay_diamond_item& record) {
    const auto item = std::ranges::find_if(
        itemL_, [&](const auto& item) { return item->PayId() == record.pay_id && item->SetId() == record.set_id; });
    if (item != itemL_.end()) (*item)->apply(record);
    // Raised even when no item matched.
    updateEvent.raise();
}

void ActivityOncePayDiamondState::resetActivity(E_g_activity_type type) {
    // Rebuilds without comparing sets, so the counts of the previous items go even if the set id
    // is the same.
    if (type == run_.type()) build();
}

void ActivityOncePayDiamondState::runBegan(E_g_activity_type type) {
    // Skips the rebuild when the items already belong to this set. A run listed in the snapshot
    // before it began was built in the constructor, and building again here would lose the records
    // applied then.
    if (type == run_.type() && (!built_ || builtSet_ != run_.setId())) build();
}

}  // namespace legions
