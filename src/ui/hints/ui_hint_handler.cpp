/*
 * Switches an icon with the hint node handed to ListenHint. The node is stored there but
 * subscribed to in Appear, which also redraws at once and so catches up with the node's present
 * state.
 */
#include "ui/hints/ui_hint_handler.h"

#include "ui/hints/hint_system.h"

namespace legions {

LEGIONS_COMPONENT(UIHintHandler);

void UIHintHandler::describe(Fields& f) {
    f.optional("HintIcon", hintIcon_);
}

void UIHintHandler::onCreate() {
    // A node that was given before creation keeps the icon as it is.
    if (!hintSystem_) targetIcon().setActive(false);
}

void UIHintHandler::ListenHint(std::shared_ptr<HintSystem> hintSystem) {
    TryClear();
    MarkBeReady();
    hintSystem_ = std::move(hintSystem);
    if (!hintIcon_) setActive(true);  // Its own icon, once hidden, would never appear again.
    TryListen();
}

void UIHintHandler::RemoveListenHint() {
    ClearState();
}

void UIHintHandler::Appear() {
    EventBehaviour::Appear();
    if (hintSystem_) listen(hintSystem_->OnHintStateChange, &UIHintHandler::OnHintStateChange);
    OnHintStateChange();
}

void UIHintHandler::OnHintStateChange() {
    targetIcon().setActive(hintSystem_ && hintSystem_->IsHint);
}

}  // namespace legions
