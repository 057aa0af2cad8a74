#pragma once

#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/routine.h"

namespace legions {

/// The red envelopes sold for money, one a day, each opening into an amount that the server draws.
class ExpansionRedEnvelopeState : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    ExpansionRedEnvelopeState(PlayerState& player, const cs_player_state& snapshot);

    uint8_t purchasedRedPacketId() const { return state_.id; }
    /// Bought at or after today's midnight.
    bool purchasedToday() const;
    /// The largest amount that the envelope can give; none for an envelope without a row.
    static uint32_t GetMaxNum(uint8_t id);

    /// The order, which the caller hands to the platform.
    void Buy(uint8_t id, VerdictWith<cs_ulong> answered) const;
    void Record(VerdictWith<cs_expansion_record_list> answered) const;

    void UpdateState(const cs_expansion_red_envelope& record);
    Event<> UpdateEvent;

private:
    PlayerState& player_;
    cs_expansion_red_envelope state_;
};

}  // namespace legions
