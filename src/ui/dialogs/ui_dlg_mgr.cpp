/*
 * Gives the rest of the program static calls for boxes, overlays, the loading screen and short
 * messages, and passes each to the component that does the work. All go through one instance,
 * which `onCreate` registers when the "Canvas_Init" template comes to life, so `createInstance`
 * has to come before the first call that should have an effect. Panels added by features are not
 * known by type here: they are found by template name and driven through their described methods.
 */
#include "ui/dialogs/ui_dlg_mgr.h"

#include "core/game_mgr.h"
#include "engine/object/easy_caller.h"
#include "engine/templates/template.h"
#include "ui/dialogs/floating_message.h"
#include "ui/dialogs/loading_screen.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/waiting_overlay.h"
#include "ui/interface_panel.h"

namespace legions {
namespace {

// Set by `onCreate` alone and tested before each use, because calls may come before the manager
// exists.
Ref<UIDlgMgr> inst;

}  // namespace

LEGIONS_COMPONENT(UIDlgMgr);

void UIDlgMgr::describe(Fields& f) {
    f.field("Panels", panels_);
    f.field("Message", message_);
    f.field("Loading", loading_);
    f.field("NetWaiting", netWaiting_);
    f.field("LoadWaiting", loadWaiting_);
    f.field("NormalBox", mbNormal_);
    f.field("IgnorableBox", mbNormalWithIgnore_);
    f.field("ImportantBox", mbImportant_);
    f.field("SystemBox", mbSystem_);
}

Ref<UIDlgMgr> UIDlgMgr::Inst() {
    return inst;
}

void UIDlgMgr::createInstance() {
    if (!inst) Assets::load<Template>("Canvas_Init")->instantiate().setName("Canvas_Init");
}

void UIDlgMgr::onCreate() {
    // Registered before the panels are made, so that a panel can already reach the manager while
    // it is being created.
    inst = this;
    InterfacePanel::createAll(InterfacePanel::Host::Dialogs, *panels_);
}

// The box turns the text and arguments into markup during the call, so the view `c` need not
// outlive it; only the callback is kept.
void UIDlgMgr::messageBox(Confirmed cb, std::string_view c, bool isLoc, const Args& args) {
    if (inst) inst->mbNormal_->Show(std::move(cb), {c, isLoc, args});
}

void UIDlgMgr::messageBoxYN(Answered cb, std::string_view c, bool isLoc, const Args& args) {
    if (inst) inst->mbNormal_->ShowYesOrNo(std::move(cb), {c, isLoc, args});
}

// The result tells whether there was a manager to take the box. On false nothing is shown and `cb`
// will not run.
bool UIDlgMgr::MessageBoxImportant(Confirmed cb, std::string_view c, bool isLoc, const Args& args) {
    if (inst) inst->mbImportant_->Show(std::move(cb), {c, isLoc, args});
    return static_cast<bool>(inst);
}

void UIDlgMgr::MessageBoxYNImportant(Answered cb, std::string_view c, bool isLoc, const Args& args) {
    if (inst) inst->mbImportant_->ShowYesOrNo(std::move(cb), {c, isLoc, args});
}

void UIDlgMgr::MessageBoxSystem(Confirmed cb, std::string_view c, bool isLoc, const Args& args) {
    if (inst) inst->mbSystem_->Show(std::move(cb), {c, isLoc, args});
}

void UIDlgMgr::MessageBoxYNSystem(Answered cb, std::string_view c, bool isLoc, const Args& args) {
    if (inst) inst->mbSystem_->ShowYesOrNo(std::move(cb), {c, isLoc, args});
}

// This box has a slot of its own, so it does not replace a plain one. Without a manager the
// callback does not run, even for a type that is switched off.
void UIDlgMgr::messageBoxWithIgnore(Confirmed callback, DlgTypeWithIgnore type, std::string_view content,
                                    bool translate, bool isYN, const Args& args) {
    if (inst) inst->mbNormalWithIgnore_->ShowWithIgnore(std::move(callback), type, {content, translate, args}, isYN);
}

void UIDlgMgr::hideMessageBox() {
    if (inst) inst->mbNormal_->Hide();
}

void UIDlgMgr::HideMessageBoxImportant() {
    if (inst) inst->mbImportant_->Hide();
}

void UIDlgMgr::HideMessageBoxSystem() {
    if (inst) inst->mbSystem_->Hide();
}

void UIDlgMgr::HideMessageBoxWithIgnore() {
    if (inst) inst->mbNormalWithIgnore_->Hide();
}

// `Continue` does nothing on a box that is not shown, so whichever is up gets answered. The
// manager is tested again because the first answer runs a callback.
void UIDlgMgr::CloseNormalMessageBox() {
    if (inst) inst->mbNormal_->Continue();
    if (inst) inst->mbNormalWithIgnore_->Continue();
}

void UIDlgMgr::CloseImportantMessageBox() {
    if (inst) inst->mbImportant_->Continue();
}

// Counts a box that is still fading out, so this can be true just after an answer.
bool UIDlgMgr::isOpenMessageBox() {
    return inst && (inst->mbNormal_->isOnScreen() || inst->mbNormalWithIgnore_->isOnScreen() ||
                    inst->mbImportant_->isOnScreen() || inst->mbSystem_->isOnScreen());
}

void UIDlgMgr::showWaiting(bool isDelay, float delayTime) {
    if (inst) inst->netWaiting_->ShowWaiting(isDelay, delayTime);
}

void UIDlgMgr::hideWaiting() {
    if (inst) inst->netWaiting_->HideWaiting();
}

void UIDlgMgr::ShowLoadWaiting(bool isDelay, float delayTime) {
    if (inst) inst->loadWaiting_->ShowWaiting(isDelay, delayTime);
}

void UIDlgMgr::HideLoadWaiting() {
    if (inst) inst->loadWaiting_->HideWaiting();
}

// The two overlays are switched separately, so hiding one leaves this true while the other still
// waits.
bool UIDlgMgr::isWaiting() {
    return inst && (inst->netWaiting_->waiting() || inst->loadWaiting_->waiting());
}

// The strings are taken by value, since the coroutine can be suspended after the caller's own have
// gone. Context and time are noted before the wait, and even when the screen is up already.
Routine UIDlgMgr::showLoading(std::string context, std::string forceLoadingImg) {
    if (!inst) co_return;
    showLoadingContext = std::move(context);
    showLoadingContext_dateTime = GameMgr::getCurrentLocalDateTime();
    co_await showLoading1(std::move(forceLoadingImg));
}

Routine UIDlgMgr::showLoading1(std::string forceLoadingImg) {
    if (inst) co_await inst->loading_->show(std::move(forceLoadingImg));
}

void UIDlgMgr::hideLoading() {
    if (inst) inst->loading_->hide();
}

bool UIDlgMgr::isLoading() {
    return inst && inst->loading_->node().activeInTree();
}

void UIDlgMgr::showMessage(std::string_view content, bool translate, const Args& args) {
    if (inst) inst->message_->show(content, translate, args);
}

// Goes at once, without the fade that ends a message by itself.
void UIDlgMgr::hideMessage() {
    if (inst) inst->message_->setActive(false);
}

// Questions hidden here go unanswered, so code that waits for a callback will not hear from them.
void UIDlgMgr::hideAll() {
    hideMessage();
    hideMessageBox();
    HideMessageBoxImportant();
    HideMessageBoxSystem();
    HideMessageBoxWithIgnore();
    hideWaiting();
    HideLoadWaiting();
}

// Looks among the children of `panels_`, which `onCreate` fills; callers must test the result
// before using it.
Ref<Node> UIDlgMgr::panel(std::string_view templateName) {
    return inst ? inst->panels_->findChild(templateName) : nullptr;
}

Ref<Node> UIDlgMgr::TodayActivity() {
    return panel("UIDlgMgr_TodayActivity");
}

// Called by method name, so this code needs no header of the panel; the name must match what its
// component describes.
void UIDlgMgr::ShowTodayActivity(bool isFunc) {
    if (const Ref<Node> today = TodayActivity()) EasyCaller::CallMethod(*today, "Show", {isFunc});
}

void UIDlgMgr::HideTodayActivity() {
    if (const Ref<Node> today = TodayActivity()) EasyCaller::CallMethod(*today, "Hide");
}

void UIDlgMgr::showResetWorldBossCD() {
    if (const Ref<Node> reset = panel("UI_WorldBoss_ResetCD")) reset->setActive(true);
}

}  // namespace legions
