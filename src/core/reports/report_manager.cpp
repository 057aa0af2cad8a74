/*
 * Turns error lines of the log into form posts to the log server, and posts a separate click
 * beacon. A log sink hands each error to errorLogged, which takes a place in the run's quota, adds
 * context to some messages and passes the text to ReportLog. Errors arrive on any thread, so what
 * may be asked only on the main thread is replaced by a stored or fixed value elsewhere, and the
 * recent asset loads are guarded by a mutex. In debug builds an error on the main thread also sets
 * a flag, which the next update turns into a message box.
 */
#include "core/reports/report_manager.h"

#include <ctime>

#include "core/config/client_build.h"
#include "core/config/server_params.h"
#include "core/game_mgr.h"
#include "core/http/http_transfer.h"
#include "core/http/json_members.h"
#include "core/platform_hooks.h"
#include "core/session/session_identity.h"
#include "core/util/digests.h"
#include "core/util/system_util.h"
#include "engine/runtime/scenes.h"
#include "engine/services/device.h"

namespace legions {
namespace {

constexpr int maxReportTimes_ = 50;
constexpr size_t AssetBundleAccessRecordListMaxCount_ = 3;
constexpr std::chrono::seconds kPostTimeout(20);

// Empty until createInstance has run, so inst() can hand out an empty reference before that.
Ref<ReportManager> inst_;

/// A failure is only a warning, as an error would be reported in its turn.
void SendReport(std::string url, const char* contentType, std::string body) {
    HttpTransfer::sendAndForget({.url = std::move(url),
                                 .method = "POST",
                                 .headers = {{"Content-Type", contentType}, {"Connection", "close"}},
                                 .body = std::move(body),
                                 .timeout = kPostTimeout,
                                 .onDone = [](const HttpResponse& response) {
                                     if (!response.ok()) logWarning("a report was not delivered: {}", response.error);
                                 }});
}

std::string deviceIdOr(const std::string& fallback) {
    const std::string id = PlatformHooks::device_id();
    return id.empty() ? fallback : id;
}

std::string getShowloadingInfo() {
    const auto [context, dateTime] = ReportHooks::lastLoadingScreen();
    return fmt::format("\nLast showloading context: {0}, datetime: {1}", context, dateTime);
}

}  // namespace

void ReportManager::createInstance() {
    // A second call changes nothing, so there is one node and one sink, and an error is not posted
    // twice.
    if (inst_) return;
    inst_ = Node::create("ReportManager").add<ReportManager>();
    inst_->node().keepAcrossScenes();
}

Ref<ReportManager> ReportManager::inst() {
    return inst_;
}

void ReportManager::onCreate() {
    // Device facts are read once here, because describeDevice is for the main thread only while
    // ReportLog may need them on any thread.
    baseForm_ = describeDevice();
    uniqueDeviceId_ = Device::uniqueId();
    // The sink comes last: from this line on an error may reach ReportLog, which reads the form
    // and the id filled in above.
    sink_ = std::make_unique<LogSink>([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errorLogged(std::string(text));
    });
}

void ReportManager::onDestroy() {
    // The sink's callback holds a bare `this`, so it must go when the component does.
    sink_.reset();
}

/// The box waits for the next frame: the error may have come from the middle of the dialogs' own code. Before the
/// dialogs exist, the updater's screen has a box of its own.
void ReportManager::update() {
    // The flag is cleared even while a box is open, so errors logged meanwhile do not queue
    // another one. Ten errors in one frame lead to one box.
    if (!std::exchange(wantsMessageBox_, false) || isShowingMessageBox_) return;
    const auto closed = whileAlive(this, &ReportManager::OnMessageBoxClosed);
    // The updater's box is tried only when the dialogs decline. If both return false the request
    // is dropped, and a later error may ask again.
    isShowingMessageBox_ = ReportHooks::showErrorBox("ui_exception_quit_ask", closed) ||
                           ReportHooks::showUpdaterBox("ui_exception_quit_ask", closed);
}

void ReportManager::OnMessageBoxClosed() {
    isShowingMessageBox_ = false;
    ReportHooks::openLogViewer();
}

/// Errors come from any thread: the count is taken and raised in one step, so that no two pass the last place.
bool ReportManager::countReport() {
    // A failed exchange reloads `sent`, and the limit is then tested again. With the count at 49
    // and two threads here, one raises it to 50 and returns true, while the other reads 50 and
    // returns false.
    for (int sent = reportTimes_.load(); sent < maxReportTimes_;)
        if (reportTimes_.compare_exchange_weak(sent, sent + 1)) return true;
    return false;
}

void ReportManager::errorLogged(std::string message) {
    const bool onMainThread = GameMgr::isMainThread();
    // The flag is set and read on the main thread alone, so it needs no lock. An error from a
    // worker is posted without raising a box. This comes before the quota, so the box still
    // appears once 50 reports have been counted.
    if (onMainThread && isDebugBuild()) wantsMessageBox_ = true;
    if (!countReport()) return;
    // Only messages with this opening carry the loading context. The loading screen is asked about
    // on the main thread only, whereas the asset list has its own lock and can be read from any
    // thread.
    if (message.starts_with("A scripted object"))
        message += (onMainThread ? getShowloadingInfo() : "") + getAssetBundleAccessInfo();
    ReportLog(message, SystemUtil::stackTrace());
}

void ReportManager::ReportLog(const std::string& message, const std::string& stack) const {
    const bool onMainThread = GameMgr::isMainThread();
    const SessionIdentity identity = SessionIdentity::current();
    // A copy, so the fields below never pile up in the shared base and several threads can build
    // reports at once.
    ReportForm form = baseForm_;
    form.AddField("timestamp", GameMgr::getCurrentLocalDateTime());
    form.AddField("message", message);
    form.AddField("stack", stack);
    form.AddField("playerId", identity.playerId);
    // Without a manager the address and id are sent empty, so that the default id 0 is not
    // mistaken for a real server.
    form.AddField("serverIP", identity.managerExists ? identity.serverAddr + ":" + identity.serverPort : "");
    form.AddField("serverId", identity.managerExists ? std::to_string(identity.serverID) : "");
    // The platform is asked for its id on the main thread only; other threads send the one stored
    // in onCreate.
    form.AddField("deviceUniqueIdentifier", onMainThread ? deviceIdOr(uniqueDeviceId_) : uniqueDeviceId_);
    form.AddField("loadedLevelName", onMainThread ? Scenes::current() : "unknown(worker thread)");
    form.AddField("bf_info", onMainThread ? toBase64(codec::asChars(ReportHooks::currentBattleField())) : "");
    SendReport(ServerParams::logReportAddr(), "application/x-www-from-data", form.text());
}

ReportManager::AccessRecord ReportManager::assetBundleAccessed(std::string assetBundleName, std::string assetName,
                                                               std::string otherInfo) {
    // The record is shared with the caller, so it stays valid for assetBundleAccessed_finished
    // even after the list has dropped it. It is built before the lock is taken, which keeps the
    // locked part short.
    const auto record = std::make_shared<AssetBundleAccessRecord>(AssetBundleAccessRecord{
        std::move(assetBundleName), std::move(assetName), std::move(otherInfo), GameMgr::getCurrentLocalDateTime()});
    const std::scoped_lock guard(lock_recentBundleAccess_);
    // The oldest entry makes room for the new one: after loads A, B, C and D the list holds B, C
    // and D.
    if (assetBundleAccessRecordList_.size() == AssetBundleAccessRecordListMaxCount_)
        assetBundleAccessRecordList_.pop_front();
    return assetBundleAccessRecordList_.emplace_back(record);
}

void ReportManager::assetBundleAccessed_finished(const AccessRecord& record) {
    const std::scoped_lock guard(lock_recentBundleAccess_);
    // Both fields change under the lock that getAssetBundleAccessInfo reads them under, so a
    // report never shows a finished load without its time. The record must not be null.
    record->finished = true;
    record->finished_datetime = GameMgr::getCurrentLocalDateTime();
}

std::string ReportManager::getAssetBundleAccessInfo() {
    const std::scoped_lock guard(lock_recentBundleAccess_);
    std::string info;
    // Newest first. The test comes before the decrement, so three entries give positions 2, 1 and
    // 0, and an empty list gives none, with no wrap of the unsigned counter.
    for (size_t position = assetBundleAccessRecordList_.size(); position-- > 0;) {
        const AssetBundleAccessRecord& record = *assetBundleAccessRecordList_[position];
        info += formatText(
            "\n{0} bundleName: {1}, assetName: {2}, otherInfo: {3}, dateTime: {4}, finished: {5}, finished_datetime: "
            "{6}",
            position, record.assetBundleName, record.assetName, record.otherInfo, record.dateTime, record.finished,
            record.finished_datetime);
    }
    return info;
}

void ReportManager::Report_click_log() {
    // This method is static and asks for the id afresh instead of using the stored one, so it
    // works before createInstance.
    const std::string deviceid = deviceIdOr(Device::uniqueId());
    logInfo("deviceid:{}", deviceid);
    const JsonMembers click = {{"td", DateTime::localFromUnix(std::time(nullptr)).format("yyyy-MM-dd HH:mm:ss")},
                               {"action", "click"},
                               {"game", "velmo"},
                               {"ver", ClientBuild::loginVersion()},
                               {"user_ip", ""},
                               {"deviceid", deviceid},
                               {"platform", kRunningPlatform},
                               {"carrier", ""},
                               {"ua", ""},
                               {"mac_wifi", ""},
                               {"mac_3g", ""},
                               {"net_status", ""}};
    SendReport(ServerParams::tessal_click_log(), "application/json", toBase64(writeJsonMembers(click)));
}

}  // namespace legions
