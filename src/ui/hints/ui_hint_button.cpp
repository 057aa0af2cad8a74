/*
 * Ties a red dot, and an optional count, to the hint node that the manager holds for one function.
 * Initialize finds the node, draws its present state and then subscribes, after which ForceRefresh
 * runs on the node's change events.
 */
#include "ui/hints/ui_hint_button.h"

#include "engine/text/label.h"
#include "ui/hints/hint_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_HintButton);

void UI_HintButton::describe(Fields& f) {
    f.field("reddot", reddot_);
    f.optional("num", num_);
    f.field("hideButton", hideButton_);
    f.optional("Highlight", highlight_);
    f.optional("HideGameObject", hideGameObject_);
}

void UI_HintButton::Initialize(E_g_function function) {
    // Must come before the node is replaced, or the old one would go on calling this button.
    if (hintSystem_) hintSystem_->OnHintStateChange.unsubscribe(this);
    function_ = function;
    hintSystem_ = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem(function) : nullptr;
    if (!hintSystem_) return;
    ForceRefresh();
    hintSystem_->OnHintStateChange.subscribe(this, &UI_HintButton::ForceRefresh);
}

void UI_HintButton::ForceRefresh() {
    if (!hintSystem_) return;
    if (hideButton_) hideGameObject_->setActive(hintSystem_->IsHint);
    // The mall goes by its count: a lit node with HintNum 0 shows no dot there.
    reddot_->setActive(function_ == E_g_function::mall ? hintSystem_->HintNum > 0 : hintSystem_->IsHint);
    if (num_) showCount();
}

void UI_HintButton::showCount() {
    num_->setActive(hintSystem_->HintNum > 0);
    if (hintSystem_->HintNum < 1) return;
    num_->setText(std::to_string(hintSystem_->HintNum));
    if (highlight_) highlight_->setActive(hintSystem_->IsHint);
}

}  // namespace legions
