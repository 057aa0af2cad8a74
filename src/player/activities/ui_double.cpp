/*
 * Shows or hides a badge by whether its activity is running, asked on each update and once more
 * after a delay when that activity is announced.
 */
#include "player/activities/ui_double.h"

#include "engine/tween/tween.h"
#include "player/activities/activity_state.h"

namespace legions {

void UIDouble::onCreate() {
    PlayerState::current().feature<Activities>().eventActivityNew.subscribe(this, &UIDouble::Double);
}

void UIDouble::update() {
    if (type_ != E_g_activity_type{}) showDouble();
}

void UIDouble::Double(E_g_activity_type opened) {
    // The state is read when the delay ends, so a close in between is respected.
    if (opened == type_) callLater(*this, 1, [this] { showDouble(); });
}

bool UIDouble::isStart() const {
    return PlayerState::current().feature<Activities>().isRunning(type_);
}

LEGIONS_COMPONENT(UIDouble);

}  // namespace legions
