/*
 * Guards the way into alliance windows: a route runs its opener only after the membership check
 * and, unless told otherwise, the debt check; a failed check shows its message instead.
 */
#include "alliance/economy/economy_routes.h"

#include "alliance/state/alliance_home.h"
#include "player/functions/func_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

bool inAnAlliance() {
    if (allianceOf(PlayerState::current())) return true;
    UIDlgMgr::showMessage("ui_groupchat_nouniontips");
    return false;
}

}  // namespace

bool fundsAllowIt() {
    if (!inAnAlliance()) return false;
    // `inAnAlliance` has just ruled out a null alliance, so the result can be dereferenced.
    if (!allianceOf(PlayerState::current())->notEnoughFunds()) return true;
    UIDlgMgr::showMessage("ui_alliance_tips_notEnoughFunds");
    return false;
}

AllianceRoute::AllianceRoute(E_g_function function, const char* window, bool evenInDebt)
    : AllianceRoute(function, [window] { UIWindowMgr::open(window); }, evenInDebt) {}

AllianceRoute::AllianceRoute(E_g_function function, std::function<void()> open, bool evenInDebt) {
    FunctionRoute(function, [open = std::move(open), evenInDebt] {
        if (evenInDebt ? inAnAlliance() : fundsAllowIt()) open();
    });
}

}  // namespace legions
