// The dialogs through which the session and the error reports reach the player.

#include "core/game_mgr.h"
#include "core/reports/report_manager.h"
#include "core/session/session_hooks.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

const auto commonTips = SessionHooks::showCommonTip.fill([](const std::string& key) { UIDlgMgr::showMessage(key); });

const auto tableProblems =
    GameMgrHooks::showTableProblem.fill([](const std::string& text) { UIDlgMgr::messageBox({}, text, false); });

const auto errorBox = ReportHooks::showErrorBox.fill([](const std::string& key, std::function<void()> closed) {
    return UIDlgMgr::MessageBoxImportant(std::move(closed), key);
});

const auto loadingScreen = ReportHooks::lastLoadingScreen.fill(
    [] { return std::pair(UIDlgMgr::showLoadingContext, UIDlgMgr::showLoadingContext_dateTime); });

}  // namespace
}  // namespace legions
