#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "base/events/hook.h"
#include "base/log.h"
#include "core/reports/report_form.h"
#include "engine/object/component.h"
#include "protocol/codec/record.h"

namespace legions {

/// Posts every error in the log, from any thread, to the log server: at most 50 in a run.
class ReportManager final : public Component {
public:
    struct AssetBundleAccessRecord {
        std::string assetBundleName;
        std::string assetName;
        std::string otherInfo;
        std::string dateTime{};
        bool finished = false;
        std::string finished_datetime{};
    };
    using AccessRecord = std::shared_ptr<AssetBundleAccessRecord>;

    static void createInstance();
    static Ref<ReportManager> inst();

    /// Notes the start of an asset's load. The last three go into reports about broken assets.
    AccessRecord assetBundleAccessed(std::string assetBundleName, std::string assetName, std::string otherInfo);
    void assetBundleAccessed_finished(const AccessRecord& record);
    std::string getAssetBundleAccessInfo();

    /// Posts the statistics beacon.
    static void Report_click_log();

private:
    void onCreate() override;
    void onDestroy() override;
    void update() override;

    bool countReport();
    void errorLogged(std::string message);
    void ReportLog(const std::string& message, const std::string& stack) const;
    void OnMessageBoxClosed();

    ReportForm baseForm_;
    std::string uniqueDeviceId_;
    std::atomic<int> reportTimes_ = 0;
    bool wantsMessageBox_ = false;
    bool isShowingMessageBox_ = false;
    std::mutex lock_recentBundleAccess_;
    std::deque<AccessRecord> assetBundleAccessRecordList_;
    std::unique_ptr<LogSink> sink_;
};

/// What reports need of the layers above; all are asked on the main thread only.
namespace ReportHooks {

/// Shows the text of a key in the dialogs' box, which calls `closed`; false while there are no dialogs.
LEGIONS_HOOK(showErrorBox, bool(const std::string& key, std::function<void()> closed));
/// The same in the box of the updater's screen, which stands before the dialogs exist; false when it cannot be shown.
LEGIONS_HOOK(showUpdaterBox, bool(const std::string& key, std::function<void()> closed));
LEGIONS_PLATFORM_HOOK(openLogViewer, void());
/// The context of the last loading screen, and when it was shown.
LEGIONS_HOOK(lastLoadingScreen, std::pair<std::string, std::string>());
/// The encoded `cs_battle_replay_info` of the running battle so far; empty outside a battle.
LEGIONS_HOOK(currentBattleField, Bytes());

}  // namespace ReportHooks
}  // namespace legions
