#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "tables/rows_fwd.h"

namespace legions {

class SevenDayActivitiesState;
class StoryBattleState;

/// One day of the seven: its row and how many of its half-price offers have been bought.
class SevenDayState : public Owner {
public:
    SevenDayState(SevenDayActivitiesState& mgr, const cs_sevenDay& record) : mgr_(mgr), sevenDay_(record) {}

    uint8_t day() const { return sevenDay_.day; }
    uint8_t discountBuyTimes() const { return sevenDay_.discount_buy_times; }
    const g_sevenDay& sta() const;

    void Update(const cs_sevenDay& record);
    /// Purchases are left of the day's limit; says nothing of whether the day has come.
    bool CanBuyDiscount() const;
    /// The purchase count changes only by the day's push.
    void BuyDiscount(Answer answered) const;

    Event<SevenDayState&> eventUpdate;

private:
    Verdict mayBuy() const;

    SevenDayActivitiesState& mgr_;
    cs_sevenDay sevenDay_;
    mutable const g_sevenDay* sta_ = nullptr;
};

/// One task of a day, claimed once.
class SevenDayActivityState : public Owner {
public:
    SevenDayActivityState(SevenDayActivitiesState& mgr, const cs_sevenDay_activity& record, bool isGet)
        : mgr_(mgr), activity_(record), isGet_(isGet) {}

    E_g_sevenDay_activity_type type() const { return E_g_sevenDay_activity_type{activity_.type}; }
    uint8_t index() const { return activity_.index; }
    uint32_t needValue() const;
    bool isGet() const { return isGet_; }
    const g_sevenDay_activities& sta() const;

    /// The server's word that the task is claimed, for good.
    void Update(const cs_sevenDay_activity& record);
    /// The claimed flag changes only by the task's push.
    void GetReward(Answer answered) const;

    Event<SevenDayActivityState&> eventUpdate;

private:
    Verdict mayClaim() const;

    SevenDayActivitiesState& mgr_;
    cs_sevenDay_activity activity_;
    bool isGet_;
    mutable const g_sevenDay_activities* sta_ = nullptr;
};

/// A count that the server keeps for a kind of task, such as diamonds spent.
class SevenDayActivityValue : public Owner {
public:
    explicit SevenDayActivityValue(const cs_sevenDay_activity_value& record)
        : type_(E_g_sevenDay_activity_type{record.type}), value_(record.value), index_(record.index) {}

    E_g_sevenDay_activity_type type() const { return type_; }
    uint32_t curValue() const { return value_; }
    uint8_t activityIndex() const { return index_; }

    /// Takes the value only; the type and index stay.
    void Update(const cs_sevenDay_activity_value& record);

    Event<SevenDayActivityValue&> eventUpdate;

private:
    E_g_sevenDay_activity_type type_;
    uint32_t value_;
    uint8_t index_;
};

/// The seven days of a new role: each day's tasks under their labels and its half-price offer. The server keeps the
/// claims and some counts; the other tasks' values are worked out from the player's state.
class SevenDayActivitiesState : public Owner {
public:
    static constexpr StatePlace place = after<Activities>();

    enum class TaskState { CanGet = 0, Go = 1, End = 2 };

    SevenDayActivitiesState(PlayerState& player, const cs_player_state& snapshot);

    PlayerState& player() const { return ps_; }

    bool IsStart() const;
    bool IsEnd() const;
    bool IsOpen() const { return IsStart() && !IsEnd(); }
    /// The day last told, and the next once that day is over.
    uint8_t curDay() const;

    const ServerTimer& startTimer() const { return startTimer_; }
    const ServerTimer& endTimer() const { return endTimer_; }
    const ServerTimer& dayTimer() const { return dayTimer_; }

    const std::map<uint8_t, std::shared_ptr<SevenDayState>>& sevenDayState() const { return sevenDayState_; }
    const OrderedMap<uint64_t, std::shared_ptr<SevenDayActivityState>>& sevenDayActivityState() const {
        return sevenDayActivityState_;
    }
    const std::vector<std::shared_ptr<SevenDayActivityValue>>& sevenDayActivityValues() const {
        return sevenDayActivityValues_;
    }
    /// Null for a day or task without a record.
    std::shared_ptr<SevenDayState> findDay(uint8_t day) const;
    std::shared_ptr<SevenDayActivityState> findTask(E_g_sevenDay_activity_type type, uint8_t index) const;

    /// Per day from 1 to the current one: whether its half-price offer has been looked at. Grows with the day.
    const std::map<int32_t, bool>& dic_halfPriceIsLook() const;

    /// The activity's times and day, from the push of a new role.
    void update_senenDay(const cs_sevenDay_activities& record);
    void ActivityValueUpdate(const cs_sevenDay_activity_value& record);
    void dayUpdate(const cs_sevenDay& record);
    void activityUpdate(const cs_sevenDay_activity& record);

    using ValueListener = std::function<void(SevenDayActivityValue&)>;
    /// Listens to the counts of this type that exist now, for as long as `owner` lives or until deleted.
    void addGetValueListen(E_g_sevenDay_activity_type type, const Owner* owner, ValueListener listener);
    void deleteValueListen(E_g_sevenDay_activity_type type, const Owner* owner);

    // The tasks' values, which task can be claimed and where it is listed: seven_day_task_values.cpp.

    uint32_t GetCurTaskValue(E_g_sevenDay_activity_type type, uint8_t index) const;
    /// Says nothing of the claim or the task's day.
    bool CanReward(E_g_sevenDay_activity_type type, uint8_t index) const;
    /// Whether a value meets a task's target: a rank at or above it, any other value at or past it.
    static bool ReachesTarget(E_g_sevenDay_activity_type type, uint32_t value, uint32_t need);
    /// Whether the function that a task of this type needs is unlocked; with `showTip`, its lock is told.
    bool CheckFunctionIsOpen(E_g_sevenDay_activity_type type, bool showTip) const;
    TaskState GetTastState(const g_sevenDay_activities& row) const;
    /// The count of exactly that type and index, or 0.
    uint32_t GetCurVaue(E_g_sevenDay_activity_type type, uint8_t index) const;
    std::shared_ptr<SevenDayActivityValue> findActivityValue(E_g_sevenDay_activity_type type, uint8_t index) const;
    static const g_sevenDay_activities* find_g_sevenDay_activities(E_g_sevenDay_activity_type type, uint8_t index);

    /// The types whose value the server counts.
    static const std::vector<E_g_sevenDay_activity_type>& GetValuesType();
    static bool isCounted(E_g_sevenDay_activity_type type);

private:
    void addDays(const cs_sevenDay_activities& record);
    void addTasks(const cs_sevenDay_activities& record);
    void addValues(const cs_sevenDay_activities& record);
    uint32_t counterValue(E_g_sevenDay_activity_type type) const;
    uint32_t storyValue(bool elite) const;
    const std::vector<std::shared_ptr<StoryBattleState>>& list_StoryBattleStates() const;

    PlayerState& ps_;
    std::map<uint8_t, std::shared_ptr<SevenDayState>> sevenDayState_;
    OrderedMap<uint64_t, std::shared_ptr<SevenDayActivityState>> sevenDayActivityState_;
    std::vector<std::shared_ptr<SevenDayActivityValue>> sevenDayActivityValues_;
    ServerTimer startTimer_, endTimer_;
    uint8_t cur_day_ = 0;
    ServerTimer dayTimer_;
    mutable std::map<int32_t, bool> dic_halfPriceIsLook_;
    mutable std::optional<std::vector<std::shared_ptr<StoryBattleState>>> list_StoryBattleStates_;
};

}  // namespace legions
