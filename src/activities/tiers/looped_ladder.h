#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_totals.h"
#include "protocol/messages/rewards.h"

namespace legions {

template <class Kind>
class LoopedLadder;

/// One tier of the current group of a looped ladder: reached by what counts toward the group, claimed once.
template <class Kind>
class LoopedTier {
public:
    using Row = typename Kind::Row;

    LoopedTier(const Row& row, const LoopedLadder<Kind>& activity) : gReward_(&row), activity_(activity) {}

    uint32_t Id() const;
    uint32_t SetId() const;
    const std::string& Desc() const;
    /// What the group's count must reach.
    uint32_t NeedValue() const;
    cs_rewards Reward() const;

    bool IsGet() const;
    /// Not once the run has ended, nor before the group's count has reached the need, nor claimed.
    bool CanGet() const;
    /// `activity_already_end` once the run has ended, else `activity_already_get` when claimed, else `ok`.
    cs_error error() const;
    /// Refused at once, and nothing is sent, while `error` is not `ok`; the server judges the amount.
    void GetReward(VerdictWith<cs_rewards> answered) const;

    void Update(bool isGet) { is_get_ = isGet; }

private:
    const Row* gReward_;
    const LoopedLadder<Kind>& activity_;
    bool is_get_ = false;
};

/// A ladder of tiers that comes round again, of top-ups or of spending: the tiers of one group at a time, opened by
/// what counts toward the group; once the server moves the player on, the next group's tiers take their place. The
/// server keeps the amounts and the group, and tells them by pushes. `Kind` says where a ladder keeps what:
///
///     struct LoopedPay {
///         using Record = cs_activity_loop_accumulate_pay;            // the player's amounts and group
///         using Row = g_activity_loop_accumulate_pay_award;          // a tier of a group of a set
///         using Tier = ActivityLoopAccumulatePayReward;              // a LoopedTier<LoopedPay>, named by its ladder
///         static constexpr auto type = E_g_activity_type::cycle_pay;
///         static constexpr auto getRewards = cs_request_type::activity_loop_accumulate_pay_get_rewards;
///         static constexpr auto getAllRewards = cs_request_type::activity_loop_accumulate_pay_get_all_rewards;
///         static constexpr auto notReached = cs_error::activity_loop_accumulate_pay_enough;
///         /// Whether the count needs the run to have started, or only the record to be stamped inside it.
///         static constexpr bool countsOnceStarted = true;
///         /// The tiers of the group, of every set, in the table's order: `rowsOfGroup` over its table.
///         static std::vector<const Row*> group(uint32_t id);
///     };
template <class KindOf>
class LoopedLadder : public Owner {
public:
    using Kind = KindOf;
    using Record = typename Kind::Record;
    using Tier = typename Kind::Tier;
    static constexpr StatePlace place = after<Activities>();

    LoopedLadder(PlayerState& player, const Record& record,
                 const std::vector<cs_loop_accumulate_activity_reward>& list);

    /// The run has started, the record is stamped inside it, and the ladder is there.
    bool IsVaild() const { return present_ && run_.isStart() && run_.inRun(state_.ts); }
    /// The record's group while it is of the run; the first otherwise.
    uint32_t GroupId() const { return IsVaild() ? state_.group_id : 1; }
    uint32_t TS() const { return state_.ts; }
    const std::string& Desc() const { return run_.desc(); }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    bool IsEnd() const { return run_.isEnd(); }
    bool IsOpen() const { return present_ && run_.isStart() && !run_.isEnd(); }

    /// The count of rounds that the description shows.
    uint16_t Number() const { return run_.inRun(state_.ts) ? state_.number : 0; }
    /// What counts toward the current group.
    uint32_t ActivityResidueNumber() const;

    /// The current group's tiers of the run's set.
    std::vector<std::shared_ptr<Tier>> Rewards() const;
    bool IsCanGetAllRewards() const;
    /// Refused at once, and nothing is sent, unless some tier can be claimed while the run is open.
    void RequestGetAllRewards(VerdictWith<cs_rewards> answered) const;

    /// A new record: nothing is rebuilt.
    void Update(const Record& record);
    /// The group is the one of the record held: the update that names it comes first.
    void NextGroup(const cs_loop_accumulate_activity_reward_list& list);
    void UpdateReward(const cs_loop_accumulate_activity_reward& record);

    Event<> eventStart;
    Event<> eventUpdate;
    Event<> eventNextGroupReward;
    Event<> eventUpdateReward;

protected:
    /// A start that builds the tiers of the group that the record names.
    void restart(const Record& record, const std::vector<cs_loop_accumulate_activity_reward>& list);
    /// A start that takes the record and marks the tiers held, which stay until a new group replaces them.
    void refresh(const Record& record, const std::vector<cs_loop_accumulate_activity_reward>& list);
    /// Whether the ladder is there: an end push takes it away until the next start.
    void setPresent(bool present) { present_ = present; }
    bool isPresent() const { return present_; }
    const Record& record() const { return state_; }

private:
    void initRewards(const std::vector<cs_loop_accumulate_activity_reward>& list);
    void applyReward(const cs_loop_accumulate_activity_reward& record);

    ActivityRun run_;
    Record state_{};
    bool present_ = true;
    OrderedMap<uint32_t, std::shared_ptr<Tier>> reward_;
};

/// A ladder's push handler as one of the state that derives it, the feature that the player holds.
template <class State, class Ladder, class Record>
constexpr auto handlerOf(void (Ladder::*handler)(const Record&)) {
    return static_cast<void (State::*)(const Record&)>(handler);
}

}  // namespace legions
