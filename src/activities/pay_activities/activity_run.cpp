/*
 * Looks up the type's state once, at construction, and answers from it. The getters return
 * references, so a static empty value stands in when there is no state and no caller gets a
 * dangling one.
 */
#include "activities/pay_activities/activity_run.h"

namespace legions {

ActivityRun::ActivityRun(const PlayerState& player, E_g_activity_type type)
    : type_(type), state_(player.feature<Activities>().find(type)) {}

bool ActivityRun::isEnd() const {
    const auto& end = endTimer();
    return end && end->isTimeout();
}

const std::optional<ServerTimer>& ActivityRun::startTimer() const {
    static const std::optional<ServerTimer> none;
    return state_ ? state_->StartTimer() : none;
}

const std::optional<ServerTimer>& ActivityRun::endTimer() const {
    static const std::optional<ServerTimer> none;
    return state_ ? state_->EndTimer() : none;
}

const std::string& ActivityRun::desc() const {
    static const std::string none;
    return state_ ? state_->Desc() : none;
}

}  // namespace legions
