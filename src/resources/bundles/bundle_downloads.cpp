/*
 * Downloads the bundles of a manifest a few at a time, as a routine that looks at the transfers
 * once per frame. Each download moves from the running list to the succeeded or failed one, and
 * the failures make up the manifest of the next pass. Progress is summed over all three lists and
 * reported about once a second.
 */
#include "resources/bundles/bundle_downloads.h"

#include "base/containers/sort.h"
#include "base/log.h"
#include "base/text/format_text.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

constexpr size_t maxDownloadingCount = 4;
// Passes after the first, so a file is tried at most four times.
constexpr int kRetries = 3;

}  // namespace

Routine BundleDownloads::run(BundleManifest needDownload) {
    byteCount_total_ = totalByteCount(needDownload);
    logInfo("downloadAssetBundles_threaded byteCount_total is: {}", byteCount_total_);
    for (int retryTimes = kRetries;; --retryTimes) {
        // The exchange leaves the manifest empty, ready to be refilled with just the failures.
        co_await pass(std::exchange(needDownload, {}), retryTimes);
        if (successful() || retryTimes < 1) co_return;
        logInfo("AssetBundles download retry, current retryTimes is {0}, after this retry retryTimes is {1}",
                retryTimes, retryTimes - 1);
        for (const DownloadingInfo& info : failed_) needDownload.push_back(info.ht);
        // Emptied so that the next pass counts its own failures; the bytes these downloads had
        // received leave the sum as well.
        failed_.clear();
    }
}

Routine BundleDownloads::pass(BundleManifest needDownload, int retryTimes) {
    const double began = Time::realNow();
    // Earlier passes' successes are still in the sum, so the starting value is subtracted later to
    // get this pass's own bytes.
    const int64_t before = accountedBytes_ = byteCount_downloaded();
    accountingTime_ = 0;
    // Goes on until nothing is left to start and nothing is running. The manifest is a by-value
    // parameter, so the iterator survives the waits between frames.
    for (auto next = needDownload.begin(); next != needDownload.end() || !running_.empty();) {
        while (next != needDownload.end() && running_.size() < maxDownloadingCount)
            running_.emplace_back(*next++, rootUri_, folder_);
        co_await nextFrame();
        collectFinished();
        account();
    }
    const int64_t bytes = byteCount_downloaded() - before;
    const double usedTime = Time::realNow() - began;
    logInfo(
        "AssetBundles download finish. successCount is {0}, failedCount is {1}, byteCount_downloaded is {2}, usedTime "
        "is {3}, averageDownloadSpeed_total is {4}, retryTimes left is {5}",
        needDownload.size() - failed_.size(), failed_.size(), bytes, usedTime,
        usedTime > 0 ? static_cast<double>(bytes) / usedTime : 0, retryTimes);
}

void BundleDownloads::collectFinished() {
    for (auto next = running_.begin(); next != running_.end();) {
        // Stepped forward before the splice, which carries the element into another list, where
        // the iterator would otherwise continue. Splicing moves the node itself, so references to
        // the download stay valid.
        const auto info = next++;
        const DownloadFile& download = info->download;
        if (!download.finished()) continue;
        if (download.successful()) {
            logInfo("Download AssetBundle success~~~ {0}, result is {1}.", rootUri_ + info->ht.name,
                    download.logInfo());
        } else {
            logInfo("Download AssetBundle failed!!! {0}, result is {1}.", rootUri_ + info->ht.name, download.logInfo());
            logInfo("exception is: {}", download.exceptionInfo());
        }
        std::list<DownloadingInfo>& outcome = download.successful() ? succeeded_ : failed_;
        outcome.splice(outcome.end(), running_, info);
    }
}

void BundleDownloads::account() {
    if ((accountingTime_ += Time::realDelta()) < 1) return;
    const int64_t downloaded = byteCount_downloaded();
    const int64_t growth = std::max<int64_t>(downloaded - std::exchange(accountedBytes_, downloaded), 0);
    // Divided by the time really gathered, not by one second: 5000000 new bytes in 1.25 seconds
    // are reported as 4000000 per second. Both exchanges start the next interval.
    report_(downloaded, byteCount_total_, static_cast<float>(growth) / std::exchange(accountingTime_, 0.0f));
}

int64_t BundleDownloads::byteCount_downloaded() const {
    int64_t bytes = 0;
    for (const auto* group : {&running_, &succeeded_, &failed_}) {
        for (const DownloadingInfo& info : *group)
            bytes += std::min(info.download.contentLength_readedFromStream(), info.ht.byteCount);
    }
    return bytes;
}

std::string BundleDownloads::logInfo_download() const {
    std::vector<const DownloadFile*> slowest;
    double totalTime = 0;
    // A sum over downloads that may have overlapped, so it can exceed the time that passed.
    for (const DownloadingInfo& info : succeeded_) totalTime += slowest.emplace_back(&info.download)->totalTime();
    stableSort(slowest, [](const auto* a, const auto* b) { return a->totalTime() > b->totalTime(); });
    std::string text =
        formatText("Download result({0}):\n", slowest.size()) + formatText("TotalTime: {0}\n", totalTime);
    for (size_t i = 0; i < slowest.size() && i < 5; ++i) text += slowest[i]->logInfo(true);
    return text;
}

}  // namespace legions
