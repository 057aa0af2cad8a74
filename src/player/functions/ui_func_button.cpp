/*
 * Shows one function as a button and turns clicks into opening its window or walking to its NPC.
 * Initialize has to run first, since the display, the hint and the click all read the function it
 * stores. From then on the hint system calls applyHint at each change.
 */
#include "player/functions/ui_func_button.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "ui/hints/hint_mgr.h"
#include "ui/hints/hint_system.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_FuncButton);

void UI_FuncButton::describe(Fields& f) {
    f.field("Name", Name);
    f.field("Icon", Icon);
    f.field("Backdrop", Backdrop);
    f.field("HintIcon", HintIcon);
    f.field("HintNum", HintNum);
    f.field("ShineEffect", ShineEffect);
    f.field("ShineEffectDuration", ShineEffectDuration);
    f.field("ClickFindNpc", ClickFindNpc);
    f.method("OnClick", &UI_FuncButton::OnClick);
}

void UI_FuncButton::Initialize(E_g_function func) {
    func_ = func;
    SetButtonDisplay();
    listenToHint();
    node().setName(forceGuide::getName_MainButton_Button(func));
}

void UI_FuncButton::SetButtonDisplay() {
    SetButtonName();
    SetButtonIcon();
    SetButtonEffect();
}

// The world map button goes without both name and backdrop.
void UI_FuncButton::SetButtonName() {
    Name->setActive(func_ != E_g_function::worldMap);
    if (func_ == E_g_function::worldMap) return HideBackdrop();
    Name->setText(fmt::format("ui_functionName_{}", enumName(func_)));
}

// The player_info button shows the player's own icon instead of one from the table.
void UI_FuncButton::SetButtonIcon() {
    if (func_ != E_g_function::player_info) return FuncUtil::SetSprite(*Icon, func_);
    Icon->setSprite(Sprite::named(PlayerState::current().playerInfo().icon()));
}

void UI_FuncButton::listenToHint() {
    // Initialize may run again for another function; the button must then stop hearing the old
    // hint system.
    if (hintSystem_) hintSystem_->OnHintStateChange.unsubscribe(this);
    hintSystem_ = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem(func_) : nullptr;
    if (!hintSystem_) return;
    // The event reports only later changes, so the present state is applied by hand.
    applyHint();
    hintSystem_->OnHintStateChange.subscribe(this, &UI_FuncButton::applyHint);
}

// Needs a hint system, which listenToHint makes sure of. Dot and count are independent: a hint
// with a count of 0 shows the dot without a number.
void UI_FuncButton::applyHint() {
    HintIcon->setActive(hintSystem_->IsHint);
    HintNum->setActive(hintSystem_->HintNum >= 1);
    HintNum->setText(hintSystem_->HintNum);
}

// OnClickAction runs in addition to the opening and cannot prevent it.
void UI_FuncButton::OnClick() {
    if (OnClickAction) OnClickAction();
    ClickFindNpc ? FuncUtil::MoveToNpcIfFuncBelongNpc(func_) : FuncUtil::OpenWindowByFunctionType(func_);
}

void UI_FuncButton::Shine(std::function<void()> callback) {
    // Ends a running flash together with its callback.
    stopRoutines();
    if (node().activeInTree()) {
        start(flash(std::move(callback)));
    } else if (callback) {
        // A button that is not active does not flash, but the caller still gets its callback, at
        // once.
        callback();
    }
}

Routine UI_FuncButton::flash(std::function<void()> callback) {
    // Its animation starts over whenever it becomes active.
    ShineEffect->setActive(false);
    ShineEffect->setActive(true);
    co_await seconds(ShineEffectDuration);
    ShineEffect->setActive(false);
    if (callback) callback();
}

}  // namespace legions
