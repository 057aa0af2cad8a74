/*
 * Hands each of the two answers to the callback set for it; an answer whose callback is not set
 * does nothing, where calling an empty std::function would throw.
 */
#include "login/title/ui_protocol.h"

namespace legions {

LEGIONS_COMPONENT(UI_Protocol);

void UI_Protocol::describe(Fields& f) {
    f.method("EventAccept", &UI_Protocol::EventAccept);
    f.method("EventRefuse", &UI_Protocol::EventRefuse);
}

void UI_Protocol::EventAccept() {
    if (EventAcceptAction) EventAcceptAction();
}

void UI_Protocol::EventRefuse() {
    if (EventRefuseAction) EventRefuseAction();
}

}  // namespace legions
