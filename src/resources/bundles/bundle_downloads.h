#pragma once

#include <list>

#include "engine/routines/routine.h"
#include "resources/bundles/bundle_manifest.h"
#include "resources/downloads/download_file.h"

namespace legions {

/// Fetches bundles, four at a time, with up to three further passes over those that failed.
class BundleDownloads {
public:
    /// Called once a second: bytes so far, bytes in all, and bytes a second.
    using Report = std::function<void(int64_t downloaded, int64_t total, float speed)>;

    BundleDownloads(std::string rootUri, std::filesystem::path folder, Report report)
        : rootUri_(std::move(rootUri)), folder_(std::move(folder)), report_(std::move(report)) {}

    Routine run(BundleManifest needDownload);
    bool successful() const { return failed_.empty(); }

    /// On the slowest downloads.
    std::string logInfo_download() const;

private:
    struct DownloadingInfo {
        DownloadingInfo(const Md5HashInfo& bundle, const std::string& rootUri, const std::filesystem::path& folder)
            : ht(bundle), download(rootUri + bundle.name, folder / bundle.name, bundle.byteCount, bundle.md5) {}

        Md5HashInfo ht;
        DownloadFile download;
    };

    Routine pass(BundleManifest needDownload, int retryTimes);
    void collectFinished();
    void account();
    int64_t byteCount_downloaded() const;

    std::string rootUri_;
    std::filesystem::path folder_;
    Report report_;
    std::list<DownloadingInfo> running_;
    std::list<DownloadingInfo> succeeded_;
    std::list<DownloadingInfo> failed_;
    int64_t byteCount_total_ = 0;
    int64_t accountedBytes_ = 0;
    float accountingTime_ = 0;
};

}  // namespace legions
