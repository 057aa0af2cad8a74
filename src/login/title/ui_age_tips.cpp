/*
 * Passes its accept event on to EventAcceptAction, and does nothing while that is unset.
 */
#include "login/title/ui_age_tips.h"

namespace legions {

LEGIONS_COMPONENT(UI_AgeTips);

void UI_AgeTips::describe(Fields& f) {
    f.method("EventAccept", &UI_AgeTips::EventAccept);
}

void UI_AgeTips::EventAccept() {
    if (EventAcceptAction) EventAcceptAction();
}

}  // namespace legions
