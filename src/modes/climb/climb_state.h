#pragma once

#include <functional>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/runtime/battle_launch.h"
#include "player/identity/player_info.h"
#include "player/state/daily_counters.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/story.h"
#include "tables/rows_fwd.h"

namespace legions {

/// A surprise on the tower: a character with a question, whose answer claims a reward.
class ClimbEvent {
public:
    explicit ClimbEvent(const cs_climb_event& record) : state(record) {}

    uint64_t guid() const { return state.guid; }
    const g_climb_event& gEvent() const;

    /// The rewards on success; the event leaves the tower only when the server says so.
    void GetEventRwd(VerdictWith<cs_rewards> answered) const;

    cs_climb_event state;
};

/// The climb tower: the highest floor passed, the day's sweeps and purchases of sweeps, and the surprises that wait.
class ClimbState {
public:
    LEGIONS_MEMBER_ENUM(E_CanClimbBattleStart, int, NotOpen, NotBattle, OK);
    LEGIONS_MEMBER_ENUM(E_CanClimbSweep, int, NotEnoughTimes, CannotSweepClimb, OK);
    LEGIONS_MEMBER_ENUM(E_CanBuyClimbSweepTimes, int, NotEnoughBuyTimes, EnoughSweepTimes, NotEnoughResource, OK);

    static constexpr StatePlace place = after<BattleArrays, DailyCounters, MineInfo>();
    ClimbState(PlayerState& player, const cs_player_state& snapshot);

    uint8_t climb_n() const { return climb_n_; }
    uint8_t climbId() const { return climb_n_; }
    /// The top floor is passed.
    bool isHeighest() const;
    /// The floor that the tower shows as current: the next one, or the top once it is passed.
    uint8_t climbN() const;
    const g_climb& climbInfo() const;

    /// Sweeps left today, and purchases of sweeps left today; neither reads below 0.
    uint8_t sweepTimes() const;
    uint8_t buySweepTimes() const;
    uint8_t buyAllSweepTimes() const;
    /// What the next bought sweep costs in the paying resource.
    uint32_t buySweepPrice() const;
    E_g_res_type buySweepResType() const;

    const OrderedMap<uint64_t, ClimbEvent>& events() const { return events_; }

    E_CanClimbBattleStart canClimbBattleStart() const;
    /// Asks for the battle: `answered` hears its record, or a refusal of the checks or of the server.
    void climbBattleStart(const cs_ba& ba, VerdictWith<cs_battle_field_info> answered) const;

    E_CanClimbSweep canClimbSweep() const;
    /// A refused check sends nothing; the answer carries the refusal, or the rewards of the sweep the server made.
    void ClimbSweep(VerdictWith<cs_rewards_sweep> answered) const;

    E_CanBuyClimbSweepTimes canBuyClimbSweepTimes() const;
    /// True when the server sold the sweep; false, without a request, when the player cannot pay.
    /// Whether a sweep can be bought now, with real diamonds standing in for the price.
    Verdict mayBuySweepTimes() const;
    void buyClimbSweepTimes(Answer answered) const;

    void update(uint8_t floor);
    void EventAdd(const cs_climb_event& record);
    void EventDelete(uint64_t guid);

    Event<ClimbState&> eventUpdate;
    Event<ClimbEvent&> eventClimbEventAdd;
    Event<> eventClimbEventDelete;
    /// A sweep was made, for the seven-day activity that counts them.
    Event<> eventSevenDayClimbSweepUpdate;

private:
    PlayerState& ps_;
    uint8_t climb_n_ = 0;
    OrderedMap<uint64_t, ClimbEvent> events_;
};

/// A page of the tower's ranking.
void requestClimbRanks(uint8_t page, VerdictWith<cs_rank_list> answered);

}  // namespace legions
