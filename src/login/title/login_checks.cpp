// The login's first half: is the client current, are its resources, and then the tables.
#include "base/log.h"
#include "core/config/server_params.h"
#include "core/game_mgr.h"
#include "core/util/log_util.h"
#include "login/title/entry_reply.h"
#include "login/title/ui_login.h"
#include "platform/sdk/for_sdk.h"
#include "resources/pictures/player_icon_cache_mgr.h"
#include "resources/updates/resource_mgr.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

// The step travels as its number, along with a flag that is true for each of them.
void reportUpdate(JapanStatsEvent_UpdateGame step) {
    ForSDK::Japan_Stats_Event(JapanStatsEvent::update_game, {static_cast<int>(step), true});
}

}  // namespace

// "ok" goes on to the resources, "error" ends in leaving for a newer client, and anything else,
// including a failed request, offers the check again.
Routine UI_Login::doCheckClientVersion() {
    UIDlgMgr::showWaiting();
    logInfo("Start check client version. URL is: {}", ServerParams::getURL_version());
    const HttpTransfer request({.url = ServerParams::getURL_version()});
    co_await request;
    UIDlgMgr::hideWaiting();

    JsonMembers reply = membersOf(request);
    const std::string result = reply["result"];
    if (result == "ok") co_return checkResourcesVersion();
    if (result == "error") {
        // With "error", the reason holds the address to open. It is copied into the action,
        // because the reply is gone once the routine ends, before the player presses.
        UIDlgMgr::MessageBoxImportant([address = reply["reason"]] { leaveForNewClient(address); },
                                      "ui_failTips_login_version_error");
        co_return;
    }
    // membersOf() has already logged a failed request; this covers a reply that came but had an
    // unexpected result.
    if (request.response().ok()) logError("Check client version result error！！！");
    offer("ui_failTips_disconnect", &UI_Login::checkClientVersion);
}

void UI_Login::checkResourcesVersion() {
    LogUtil::LogDebug("Start check Resources version.");
    resourcesUpdatePanel_->setActive(true);
    ResourceMgr::Inst().CheckUpdate(whileAlive(this, [this](ResourceCheckResult result) {
        switch (result) {
            case ResourceCheckResult::Exception:
                return offer("ui_failTips_disconnect", &UI_Login::checkResourcesVersion);
            case ResourceCheckResult::NeedUpdate: return offerResourceUpdate();
            case ResourceCheckResult::NoNeed: return initGame();
        }
    }));
}

// Either asks the player, naming the size, or updates unasked behind the waiting display.
void UI_Login::offerResourceUpdate() {
    const ResourceMgr& resources = ResourceMgr::Inst();
    if (resources.ShowUpdate()) {
        // Bytes to megabytes: 52428800 / 1024 / 1024 is 50, shown as "50.00".
        const float megabytes = static_cast<float>(resources.ResourcesPackageSize()) / 1024 / 1024;
        return offer("ui_login_needUpdateResources", &UI_Login::updateResources, {formatText("{0:0.00}", megabytes)});
    }
    UIDlgMgr::showWaiting();
    resourcesUpdatePanel_->setActive(false);
    updateResources();
}

void UI_Login::updateResources() {
    reportUpdate(JapanStatsEvent_UpdateGame::update_start);
    ResourceMgr::Inst().UpdateResource(whileAlive(this, [this](bool ok) {
        // Takes down the display raised by offerResourceUpdate() when it updates unasked.
        UIDlgMgr::hideWaiting();
        LogUtil::LogDebug(formatText("Update resources result: {0}", ok));
        // Each new try reports update_start again, while update_end is reported only after a
        // success.
        if (!ok) return offer("ui_failTips_disconnect", &UI_Login::updateResources);
        reportUpdate(JapanStatsEvent_UpdateGame::update_end);
        initGame();
    }));
}

void UI_Login::initGame() {
    resourcesUpdatePanel_->setActive(false);
    LogUtil::LogDebug("Start game.");
    // The touch prompt comes last, once the tables are loaded and the texts refreshed, so the
    // player cannot go on before them.
    GameMgr::inst()->initGame(whileAlive(this, [this] {
        reportUpdate(JapanStatsEvent_UpdateGame::load_table);
        Localization::refresh();
        PlayerIconCacheMgr::createInstance();
        showUI_touchStart();
    }));
}

}  // namespace legions
