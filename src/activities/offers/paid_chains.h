#pragma once

#include "base/text/enum_names.h"
#include "player/identity/player_info.h"
#include "player/pay/pay_records.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The flash sale: one discounted bundle at a time, the next step of the chain once the server has rewarded the last.
class CheapPayState : public Owner {
public:
    static constexpr StatePlace place = after<MineInfo, PayRecords>();
    LEGIONS_MEMBER_ENUM(SecKill, int, none, firstKill, secondKill, thirdKill);

    CheapPayState(PlayerState& player, const cs_player_state& snapshot);

    uint8_t getRewardCount() const { return getRewardCount_; }
    /// The bundle on offer: none before the first payment below the function's level, nor once the chain has ended.
    const g_cheap_pay* record() const;
    const g_cheap_pay* getReward() const { return record(); }

    void update(uint8_t count);
    /// Asks for an order of the bundle on offer and hands it to the platform; `done` hears the server's code.
    void requestBuy(Answer answered) const;

private:
    PlayerState& ps_;
    uint8_t getRewardCount_ = 0;
};

/// The offers of the first-pay window after the first payment, one step at a time.
class SubsequentPayState : public Owner {
public:
    static constexpr StatePlace place = after<MineInfo, PayRecords>();

    SubsequentPayState(PlayerState& player, const cs_player_state& snapshot);

    uint8_t getRewardCount() const { return getRewardCount_; }
    /// None before the first payment, nor once the chain has ended.
    const g_sub_pay* record() const;
    const g_sub_pay* getReward() const { return record(); }

    /// Tells the first-pay window and its button, through the records' event.
    void update(uint8_t count);
    /// Buys the offer of the first-pay window, which closes once the order goes to the platform; a refusal is told.
    void requestBuy() const;

private:
    PlayerState& ps_;
    uint8_t getRewardCount_ = 0;
};

}  // namespace legions
