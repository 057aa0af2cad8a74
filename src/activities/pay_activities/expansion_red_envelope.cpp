/*
 * Holds the player's latest envelope record, replaced whole by each push, and sends the purchase
 * and history requests without changing that record itself.
 */
#include "activities/pay_activities/expansion_red_envelope.h"

#include <algorithm>

#include "activities/pay_activities/pay_activity_words.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using State = ExpansionRedEnvelopeState;

const PlayerFeature<State> envelopes;

const FeaturePush<cs_s_push_type::update_expansion_red_envelope> handle_update(&State::UpdateState);

}  // namespace

State::ExpansionRedEnvelopeState(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), state_(snapshot.expansion_red_envelope) {}

bool State::purchasedToday() const {
    // A zero stamp means no purchase. With midnight at 5000, a stamp of 5000 counts as today and
    // 4999 does not.
    return state_.buy_ts != 0 && state_.buy_ts >= player_.zeroTS();
}

uint32_t State::GetMaxNum(uint8_t id) {
    const g_expansion_red_envelope* row = g_expansion_red_envelope_k.find(id);
    if (!row) return 0;
    // The largest single item over all groups of the row's system, not a sum: groups whose best
    // items are 20 and 50 give 50. It stays 0 when there are no items.
    uint32_t most = 0;
    for (const auto* group : g_rewards_groupedRandom_k.rowsOf(static_cast<uint16_t>(row->system_id)))
        for (const auto* item : g_rewards_groupedRandom_items_k.rowsOf(group->group_id))
            most = std::max(most, item->reward_num);
    return most;
}

void State::Buy(uint8_t id, VerdictWith<cs_ulong> answered) const {
    request<cs_request_type::buy_expansion_red_envelope>({id}, std::move(answered), payActivityWords);
}

void State::Record(VerdictWith<cs_expansion_record_list> answered) const {
    request<cs_request_type::get_expansion_red_envelope_record>({}, std::move(answered), payActivityWords);
}

void State::UpdateState(const cs_expansion_red_envelope& record) {
    state_ = record;
    UpdateEvent.raise();
}

}  // namespace legions
