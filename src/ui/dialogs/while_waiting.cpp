/*
 * Ties the network waiting overlay to a scope and turns refusals into tips or boxes. A scope
 * remembers the number of the showing it began, so that its destructor can tell whether that
 * showing is still up. The check helpers all end in `tell`, which picks the message and its place.
 */
#include "ui/dialogs/while_waiting.h"

#include "ui/dialogs/waiting_overlay.h"
#include "ui/player_hooks.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

int currentShowing() {
    const Ref<UIDlgMgr> dialogs = UIDlgMgr::Inst();
    return dialogs && dialogs->NetWaiting() ? dialogs->NetWaiting()->showing() : 0;
}

}  // namespace

WaitingScope::WaitingScope(bool isDelay) {
    const bool wasUp = currentShowing() != 0;
    UIDlgMgr::showWaiting(isDelay, 1);
    // Has to follow showWaiting, as the number belongs to the new showing. If the overlay was
    // already up, 0 stays and the destructor leaves it alone.
    if (!wasUp) showing_ = currentShowing();
}

// A request that is dropped must not lower the overlay of another that is still on its way.
WaitingScope::~WaitingScope() {
    if (showing_ != 0 && showing_ == currentShowing()) UIDlgMgr::hideWaiting();
}

void WaitingScope::end() {
    // Leaves the destructor nothing to do after an explicit end.
    showing_ = 0;
    UIDlgMgr::hideWaiting();
}

void tell(const Refusal& refusal, FailureAs as) {
    if (refusal.isCommonTip()) return;
    // A lacking currency or a locked function has a tip of its own, whatever `as` asks for.
    if (const auto currency = refusal.lackingCurrency()) return UITools::NotEnoughTipsRes(*currency);
    if (const auto function = refusal.lockedFunction()) return playerHooks::showFunctionLockTip(*function);
    const std::string key = refusalKey(refusal);
    if (as == FailureAs::Tip) {
        UIDlgMgr::showMessage(key, true, refusal.arguments());
    } else {
        UIDlgMgr::messageBox(nullptr, key, true, refusal.arguments());
    }
}

void tell(const Refusal& refusal, std::function<void()> confirmed) {
    UIDlgMgr::messageBox(std::move(confirmed), refusalKey(refusal), true, refusal.arguments());
}

bool allowed(const Verdict& verdict, FailureAs as) {
    if (verdict.refused()) tell(verdict.refusal(), as);
    return verdict.done();
}

bool succeeded(cs_error error, RefusalWords words, FailureAs as) {
    return allowed(Verdict::of(error, words), as);
}

}  // namespace legions
