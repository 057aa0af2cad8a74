#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/runtime/battle_data.h"
#include "battle/runtime/battle_launch.h"
#include "player/state/daily_counters.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/story.h"
#include "tables/rows_fwd.h"

namespace legions {

class TrialState;

/// One difficulty of a trial: fought once to pass it, then swept.
class TrialData {
public:
    LEGIONS_MEMBER_ENUM(E_CanStart, int, OK, InvalidBattleArray, notOpen, notEnoughLevel, notEnoughTimes, NotPassedLast,
                        NotPassed);

    TrialData(PlayerState& player, const g_trial& row, TrialState& owner)
        : ps_(player), trialInfo_(row), trialState_(owner) {}

    const g_trial& trialInfo() const { return trialInfo_; }
    TrialState& trialState() const { return trialState_; }
    uint8_t diff() const;
    /// Null, with an error in the log, when the table lacks it.
    const g_battle* battleInfo() const;
    BattleData EnemyLegion() const;
    /// The most that a pass can give: the base rewards and every step of the score box.
    cs_rewards rewardsInfo() const;

    bool isEnoughLevel() const;
    /// The difficulty below is passed; always for the first.
    bool isPassedLast() const;
    bool isPassed() const;
    /// The start check without the line-up.
    E_CanStart isLock() const;
    E_CanStart canStart(const cs_ba& ba) const;
    E_CanStart canSweep() const;

    /// Asks for the battle: `answered` hears its record, or a refusal of the checks or of the server.
    void start(const cs_ba& ba, VerdictWith<cs_battle_field_info> answered) const;
    /// The rewards of a sweep; blank, with a failure, when it was refused here or by the server.
    void TrialSweep(VerdictWith<cs_rewards> answered) const;

private:
    cs_trial record() const;

    PlayerState& ps_;
    const g_trial& trialInfo_;
    TrialState& trialState_;
};

/// One type of trial: its difficulties, the days it opens, today's attempts and the difficulties passed.
class TrialState {
public:
    TrialState(PlayerState& player, const g_trial_type& row);
    TrialState(const TrialState&) = delete;

    const std::vector<std::shared_ptr<TrialData>>& trials() const { return trials_; }
    const g_trial_type& trialTypeInfo() const { return trialTypeInfo_; }
    const std::vector<uint8_t>& passedIndexL() const { return passedIndexL_; }

    uint8_t maxTimes() const;
    uint8_t times() const;
    bool isEnoughTimes() const { return times() < maxTimes(); }
    /// Open on the weekday that the device shows, whatever the server's day.
    bool isOpenDay() const;
    /// The number of difficulties passed, which is also the highest passed.
    uint8_t recordIndex() const { return static_cast<uint8_t>(passedIndexL_.size()); }
    /// The open weekdays, 1 Monday to 7 Sunday.
    std::vector<uint8_t> GetOpenTimeList() const;
    /// Those days by their names, in the order of the week: "Tuesday, Thursday, Sunday". A refusal and a door tell
    /// them alike.
    std::string openDaysText() const;

    /// A difficulty passed again changes nothing.
    void newPassedTrial(uint8_t diff);
    Event<> event_updatePassedIndex;

private:
    PlayerState& ps_;
    const g_trial_type& trialTypeInfo_;
    std::vector<std::shared_ptr<TrialData>> trials_;
    std::vector<uint8_t> passedIndexL_;
};

/// Every type of trial of the tables, by type.
class TrialStates {
public:
    static constexpr StatePlace place = after<BattleArrays, DailyCounters>();
    TrialStates(PlayerState& player, const cs_player_state& snapshot);

    /// Throws for a type that the tables lack.
    TrialState& of(E_g_trial_type type) const;
    const OrderedMap<E_g_trial_type, std::unique_ptr<TrialState>>& trial() const { return trial_; }

    void newPassedTrial(const cs_trial& record);

private:
    OrderedMap<E_g_trial_type, std::unique_ptr<TrialState>> trial_;
};

}  // namespace legions
