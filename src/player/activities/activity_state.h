#pragma once

#include <optional>

#include "base/containers/ordered_map.h"
#include "core/time/server_timer.h"
#include "player/state/player_state.h"
#include "tables/rows/activity.h"

namespace legions {

/// The clock and the reward set of one type of timed activity. The feature that runs on it keeps the progress.
class ActivityState {
public:
    explicit ActivityState(const g_activity_type& stat) : stat_(stat) {}

    const g_activity_type& Stat() const { return stat_; }
    E_g_activity_type Type() const { return E_g_activity_type{stat_.id}; }
    const std::string& Name() const { return stat_.name; }
    const std::string& Desc() const { return stat_.desc; }
    const std::string& Title() const { return stat_.title; }
    const std::string& Icon() const { return stat_.icon; }

    /// They end when the run starts and when it ends. None before the first run and after a close.
    const std::optional<ServerTimer>& StartTimer() const { return startTimer_; }
    const std::optional<ServerTimer>& EndTimer() const { return endTimer_; }

    uint32_t Weight() const { return weight_; }
    uint32_t Advertisement_weightWeight() const { return advertisementWeight_; }
    uint32_t SetId() const { return setId_; }
    const std::string& ImageDownloadUrl() const { return imageDownloadUrl_; }

    /// A run is on now.
    bool IsStart() const;

    /// Whether progress recorded at this stamp belongs to the present run; both ends are outside.
    bool InActivity(uint32_t stamp) const;

    void update(const cs_activity& run);
    void close();

private:
    const g_activity_type& stat_;
    std::optional<ServerTimer> startTimer_;
    std::optional<ServerTimer> endTimer_;
    uint32_t weight_ = 0;
    uint32_t advertisementWeight_ = 0;
    uint32_t setId_ = 0;
    std::string imageDownloadUrl_;
};

/// One state for each type of activity that the server opens and closes.
class Activities {
public:
    static constexpr StatePlace place = readsNoState;
    Activities(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<E_g_activity_type, std::shared_ptr<ActivityState>>& ActivityStates() const { return states_; }

    /// Null for a type without a state.
    std::shared_ptr<ActivityState> find(E_g_activity_type type) const;
    bool isRunning(E_g_activity_type type) const { return find(type) && find(type)->IsStart(); }

    void ActivityNew(const cs_activity& run);
    void ActivityClose(E_g_activity_type type);

    /// A fresh run begins, so progress starts over; before `eventActivityNew`.
    Event<E_g_activity_type> eventStateActivityNew;
    Event<E_g_activity_type> eventActivityNew;
    Event<E_g_activity_type> eventActivityClose;

private:
    OrderedMap<E_g_activity_type, std::shared_ptr<ActivityState>> states_;
};

}  // namespace legions
