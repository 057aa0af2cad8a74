/*
 * Checks the client version, fetches the bundle list, downloads the bundles needed and loads them
 * all before the login scene. The steps are coroutines in one chain: version, address, manifest
 * and check, download if needed, loading. They hand data on through assetBundleRoot_, manifest_
 * and needDownload_, which are filled again when the chain restarts from the address. A failure
 * ends the running step, and the OK of a box starts the chain again.
 */
#include "base/log.h"
#include "base/system/files.h"
#include "base/system/stopwatch.h"
#include "core/config/client_settings.h"
#include "core/config/server_params.h"
#include "core/game_mgr.h"
#include "core/http/http_transfer.h"
#include "core/util/workers.h"
#include "engine/runtime/scenes.h"
#include "login/starters/updater_screen.h"
#include "login/title/entry_reply.h"
#include "platform/sdk/for_sdk.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/bundles/asset_bundle.h"
#include "resources/bundles/bundle_downloads.h"

namespace legions {
namespace {

constexpr const char* AssetBundlesDirectoryName = "AssetBundles";
constexpr const char* JsonManiFestFileName = "JsonManiFest.json";

/// The first scene of the edition that keeps its assets current through bundles. Each step starts the next, or shows
/// a box whose OK starts an earlier one again.
class BundleUpdater final : public Component {
public:
    void describe(Fields& f) override { f.field("screen", screen_); }

private:
    using Step = Routine (BundleUpdater::*)();

    void onCreate() override {
        logInfo("AssetBundleMgr Awake.");
        // The manifest and the bundles are written into this folder, so it has to exist before the
        // first download.
        create_directories(folder_);
        GameMgr::setBasicGameConfig();
        GameMgr::createInstance();
        GameMgr::loadBuildInLocTextAsset();
        ForSDK::start();
        // Started after the built-in texts are loaded, since the first step already shows a
        // translated line.
        start(doCheckVersionsInfo());
        logInfo("AssetBundleMgr Awake Finish.");
    }

    // This only shows the box and returns, so a caller must end its own step afterwards; otherwise
    // two steps could run at once.
    void offer(std::string_view key, Step step, std::vector<FormatArg> arguments = {}) {
        screen_->showMessageBox(key, whileAlive(this, [this, step] { start((this->*step)()); }), true,
                                std::move(arguments));
    }

    void failDownload(std::string_view reason) {
        logWarning("{}", reason);
        // A retry goes back to the address request, so address and manifest are fetched afresh and
        // not only the file that failed.
        offer("ui_DownloadFile_failed", &BundleUpdater::getCDNAddressFromEntry_);
    }

    Routine doCheckVersionsInfo() {
        screen_->task_start_ckeckClientVersion();
        logInfo("Start check client version. URL is: {}", ServerParams::getURL_version());
        const HttpTransfer request({.url = ServerParams::getURL_version()});
        for (; !request.isDone(); co_await nextFrame()) screen_->task_updateProgress(request.progress());
        JsonMembers reply = membersOf(request);
        // With "error", the reason holds the address of the new client. A result that is neither
        // "error" nor "ok" is treated as a lost connection.
        if (reply["result"] == "error") co_return updateClient(reply["reason"]);
        if (reply["result"] != "ok") co_return offer("ui_failTips_disconnect", &BundleUpdater::doCheckVersionsInfo);
        co_await getCDNAddressFromEntry_();
    }

    void updateClient(const std::string& address) {
        // No step is offered again here, so an outdated client does not get past this box. The
        // address is copied because the reply it refers to ends with the calling routine.
        screen_->showMessageBox("ui_failTips_login_version_error", [address] { leaveForNewClient(address); });
    }

    Routine getCDNAddressFromEntry_() {
        screen_->task_start_checkAssetBundle();
        logInfo("Start getCDNAddressFromEntry. URL is: {}", ServerParams::ReqEntryUpdateBundleUrl());
        const HttpTransfer request({.url = ServerParams::ReqEntryUpdateBundleUrl()});
        co_await request;
        JsonMembers reply = membersOf(request);
        if (reply["result"] != "ok") co_return offer("ui_failTips_disconnect", &BundleUpdater::getCDNAddressFromEntry_);
        assetBundleRoot_ = reply["asset_bundles_url"];
        co_await checkAssetBundleFileVersionAndIntegrity_();
    }

    Routine checkAssetBundleFileVersionAndIntegrity_() {
        // The name is appended with nothing between, so the root address must bring its own final
        // separator.
        const DownloadFile download(assetBundleRoot_ + JsonManiFestFileName, folder_ / JsonManiFestFileName);
        co_await download;
        if (!download.successful())
            co_return failDownload(formatText("Download JsonManifest failed, result is {0}.", download.logInfo(true)));
        try {
            manifest_ = parseBundleManifest(readFile(folder_ / JsonManiFestFileName).value_or(""));
        } catch (const std::exception& failure) {
            // A manifest that cannot be parsed leads to the same box as a failed download.
            co_return failDownload(failure.what());
        }
        // The job works on copies of the list and the folder, so it shares no member with this
        // component while it runs.
        Job<BundleCheck> job([manifest = manifest_, folder = folder_] { return BundleCheck(manifest, folder); });
        co_await job;
        const BundleCheck check = job.take();
        logInfo("{}", check.report());
        screen_->task_updateProgress(1);
        needDownload_ = check.needDownload();
        // Nothing to fetch leads straight to loading; otherwise the player sees the total size,
        // and the download waits for OK.
        if (needDownload_.empty()) co_return co_await loadAllAssetBundles_FormPersistDataPath_();
        offer("ui_assetBundle_needUpdateAssetBundle", &BundleUpdater::downloadAssetBundles_threaded,
              {sizeText(totalByteCount(needDownload_))});
    }

    Routine downloadAssetBundles_threaded() {
        screen_->task_start_downloadAssetBundle();
        // The progress callback belongs to the screen, so it is bound to the screen's life and not
        // to this component's.
        BundleDownloads downloads(assetBundleRoot_, folder_,
                                  whileAlive(screen_.get(), &UpdaterScreen::task_updateDownload));
        co_await downloads.run(needDownload_);
        if (!downloads.successful()) co_return failDownload("some bundles could not be downloaded");
        logInfo("{}", downloads.logInfo_download());
        co_await loadAllAssetBundles_FormPersistDataPath_();
    }

    Routine loadAllAssetBundles_FormPersistDataPath_() {
        screen_->task_start_loadAssetBundle();
        logInfo("loadAllAssetBundles_FormPersistDataPath_() begin----------");
        // A retry after a failed load would otherwise add the bundles of the earlier round a
        // second time.
        AssetBundleMgr::clearBundles();
        // One bundle is loaded per frame so that the bar can be redrawn. With four bundles it
        // shows 0.25, 0.5, 0.75 and 1; with none the loop and its division are skipped.
        for (size_t loaded = 0; loaded < manifest_.size(); co_await nextFrame()) {
            // loadBundle has already offered the box, so there is only the step to end.
            if (!loadBundle(manifest_[loaded++].name)) co_return;
            screen_->task_updateProgress(static_cast<float>(loaded) / static_cast<float>(manifest_.size()));
        }
        logInfo("loadAllAssetBundles_FormPersistDataPath_() end----------");
        enterLogin();
    }

    /// The login takes two frames to come, and the screen stays until then: it is cleared first.
    void enterLogin() {
        screen_->clear();
        Scenes::load("login");
    }

    bool loadBundle(const std::string& name) {
        const Stopwatch stopwatch;
        const std::filesystem::path file = folder_ / name;
        const std::shared_ptr<AssetBundle> bundle = AssetBundle::open(file);
        if (!bundle) {
            logWarning("Failed to load AssetBundle: {}", file.string());
            offer("ui_bundle_loadAssetBundle_failed", &BundleUpdater::getCDNAddressFromEntry_, {file.string()});
            return false;
        }
        AssetBundleMgr::addBundle(bundle);
        logInfo("AssetBundle name: {0}, load time: {1};", name, stopwatch.seconds());
        return true;
    }

    Ref<UpdaterScreen> screen_;
    std::filesystem::path folder_ = ClientSettings::current().dataFolderInUse() / AssetBundlesDirectoryName;
    std::string assetBundleRoot_;
    BundleManifest manifest_;
    // Only what the check found wanting; loading goes through the whole of manifest_.
    BundleManifest needDownload_;
};
LEGIONS_COMPONENT(BundleUpdater);

}  // namespace
}  // namespace legions
