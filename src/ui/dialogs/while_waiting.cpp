#include "ui/dialogs/while_waiting.h"

#include "tables/texts/localization.h"
#include "ui/dialogs/waiting_overlay.h"

namespace legions {
namespace {

int currentShowing() {
    const Ref<UIDlgMgr> dialogs = UIDlgMgr::Inst();
    return dialogs && dialogs->NetWaiting() ? dialogs->NetWaiting()->showing() : 0;
}

std::string failureKey(std::string_view prefix, cs_error error) {
    std::string key = std::string(prefix).append(enumName(error));
    return Localization::containsKey(key) ? key : "ui_failTips_common_" + enumName(error);
}

}  // namespace

WaitingScope::WaitingScope(bool isDelay) {
    const bool wasUp = currentShowing() != 0;
    UIDlgMgr::showWaiting(isDelay, 1);
    if (!wasUp) showing_ = currentShowing();
}

// A request that is dropped must not lower the overlay of another that is still on its way.
WaitingScope::~WaitingScope() {
    if (showing_ != 0 && showing_ == currentShowing()) UIDlgMgr::hideWaiting();
}

void WaitingScope::end() {
    showing_ = 0;
    UIDlgMgr::hideWaiting();
}

void showFailure(std::string_view prefix, std::string_view name, FailureAs as) {
    const std::string key = std::string(prefix).append(name);
    if (as == FailureAs::Tip) {
        UIDlgMgr::showMessage(key);
    } else {
        UIDlgMgr::messageBox(nullptr, key);
    }
}

void showFailure(std::string_view prefix, cs_error error, FailureAs as) {
    if (enumName(error).starts_with("COMMON_TIPS_")) return;
    const std::string key = failureKey(prefix, error);
    if (as == FailureAs::Tip) {
        UIDlgMgr::showMessage(key);
    } else {
        UIDlgMgr::messageBox(nullptr, key);
    }
}

bool succeeded(cs_error error, std::string_view prefix, FailureAs as) {
    if (error == cs_error::ok) return true;
    showFailure(prefix, error, as);
    return false;
}

}  // namespace legions
