/*
 * Runs a view's cycle: it appears at most once until cleared, and `ClearState` also demands a new
 * `MarkBeReady`.
 */
#include "ui/windows/event_behaviour.h"

namespace legions {

void EventBehaviour::TryListen() {
    if (!beReady_ || appeared_ || !node().activeInTree()) return;
    if (!firstAppeared_) FirstAppear();
    Appear();
}

void EventBehaviour::TryClear() {
    if (appeared_) ClearState();
}

void EventBehaviour::ClearState() {
    appeared_ = false;
    beReady_ = false;
    appearance_.cancelOwned();
}

}  // namespace legions
