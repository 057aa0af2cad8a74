/*
 * Offers the gift bags of the run's current set, with one shared item object for each table row of
 * this channel and set. The state owns the items and the purchases by bag index, and the items ask
 * it for the run, the time and their purchases. build replaces the items and empties the purchases
 * together, either on the activity event or when the item list is read after the set has changed.
 */
#include "activities/pay_activities/new_micropayments.h"

#include <algorithm>

#include "activities/pay_activities/pay_activity_words.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/pay_records.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using State = NewMicropaymentsActivityState;
using Item = NewMicropaymentsActivityStateItem;

const PlayerFeature<State> newMicropayments;

const FeaturePush<cs_s_push_type::new_micropayments_activity_update> handle_update(&State::update);

GiftBagRow bagOf(const g_new_micropayments_reward& row) {
    return {row.id,
            row.micropayments_index,
            row.is_moth != 0,
            row.reward_id,
            row.times,
            row.icon,
            row.title,
            row.desc,
            row.channelItemId,
            row.system_id,
            row.price,
            row.currency_symbol,
            row.use_voucher};
}

}  // namespace

// The item keeps a reference to the state that made it. A caller may hold the shared item beyond
// the next build, but must not use it after the state is gone.
Item::NewMicropaymentsActivityStateItem(const GiftBagRow& row, const NewMicropaymentsActivityState& state)
    : row_(row), state_(state), reward_(RwdUtil::GetAllGroupRandomRwds(row.systemId)) {}

bool Item::IsShow() const {
    return IsMoth() == holdsMonthCard();
}

int Item::reward_type_buy_times() const {
    const auto* purchases = state_.purchasesOf(row_.slot);
    // No entry for the index means that nothing was bought, which counts as 0.
    return purchases ? purchasesCounted(*purchases, state_.Run(), state_.now()) : 0;
}

// A bag of the other variant than the player's card is refused: it is not the one offered.
Item::can_buy_reward_type Item::can_buy_reward() const {
    if (!state_.MicropaymentsIsOpen()) return can_buy_reward_type::Not_open;
    if (reward_type_buy_times() >= row_.times) return can_buy_reward_type::Not_times;
    if (!IsShow()) return can_buy_reward_type::Not_moth_card;
    // A caller may still hold an item from before the last build. Such an item is no longer in the
    // list and gets Unknown_error, even if its row is on sale again.
    return state_.holds(*this) ? can_buy_reward_type::ok : can_buy_reward_type::Unknown_error;
}

void Item::Request_buy_reward(bool withVouchers, Answer answered) const {
    buyGiftBag<cs_request_type::buy_new_micropayments_reward>(row_, cs_pay_type::new_micropayments, withVouchers,
                                                              std::move(answered));
}

State::NewMicropaymentsActivityState(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), run_(player, E_g_activity_type::new_micropayments) {
    // Subscribed before the early return, so a state made while no run is on still builds its bags
    // when the event comes.
    player.feature<Activities>().eventStateActivityNew.subscribe(this, &State::reset_activity);
    if (!run_.isStart()) return;
    build();
    // Must follow build, which empties timesList_.
    for (const cs_new_micropayments& purchase : snapshot.activity_new_micropayments_list.times_list)
        timesList_[purchase.index].push_back(purchase);
}

const State::Items& State::NewMicropaymentsActivityStateItemL() const {
    // If the bags were built for set 3 and the run now has set 4, they are rebuilt here. The
    // returned reference stays good, but its contents change with the next build.
    if (setId_ != run_.setId()) build();
    return items_;
}

bool State::holds(const Item& item) const {
    // Compares addresses, not rows: an equal bag from an earlier build does not count as held.
    return std::ranges::any_of(items_, [&](const auto& held) { return held.get() == &item; });
}

const std::vector<cs_new_micropayments>* State::purchasesOf(uint8_t index) const {
    const auto found = timesList_.find(index);
    // The pointer leads into timesList_ and is valid only until the next build clears the map.
    return found == timesList_.end() ? nullptr : &found->second;
}

void State::build() const {
    // The const getter calls this, which is why the set id, the items and the purchases are
    // mutable.
    setId_ = run_.setId();
    items_.clear();
    timesList_.clear();
    for (const g_new_micropayments_reward& row : g_new_micropayments_reward_k)
        if (row.channe == ForSDK::PayChannel && row.set_id == setId_)
            items_.push_back(std::make_shared<Item>(bagOf(row), *this));
}

void State::reset_activity(E_g_activity_type type) {
    // Rebuilds even if the set id is unchanged, so purchases from before the event are dropped.
    if (type == run_.type()) build();
}

void State::update(const cs_new_micropayment_buy_result& result) {
    timesList_[result.micropayment_info.index].push_back(result.micropayment_info);
}

}  // namespace legions
