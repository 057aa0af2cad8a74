#pragma once

#include <cstdint>
#include <vector>

#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The growth gift: a reward taken once, greater on each day of its period; the level battle pass unlocks it.
class GrowthGiftState : public Owner {
public:
    static constexpr StatePlace place = readsNoState;
    /// `LessThanOneDays` is never given.
    LEGIONS_MEMBER_ENUM(EnumCanGetGrowthGiftReward, int, AlreadyGet, LessThanOneDays, Ok);

    GrowthGiftState(PlayerState& player, const cs_player_state& snapshot);

    /// Runs over the growth period from the unlock on.
    const ServerTimer& timer() const { return timer_; }
    bool IsGet() const { return isGet_; }

    /// The day of the period, from 1; the last day once the period is over.
    uint8_t CurrentDay() const;
    static uint8_t getMaxdDay();
    static std::vector<const g_growth_gift_item*> GGrowthGiftItems();

    EnumCanGetGrowthGiftReward CanGetGrowthGiftReward() const;
    /// The gift of the day; one taken already is refused at once.
    void GetGrowthGiftReward(VerdictWith<cs_rewards> answered) const;

    void newGrowthGift(const cs_growth_gift_state& record);
    void updateGrowthGiftState(const cs_growth_gift_state& record);
    Event<> EventNewGrowthGift;
    Event<> EventUpdateGrowthGiftState;

private:
    void replace(const cs_growth_gift_state& record);

    ServerTimer timer_;
    bool isGet_ = false;
};

}  // namespace legions
