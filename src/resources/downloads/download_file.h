#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "core/util/workers.h"

namespace legions {

/// Streams one address into a file, from its start, on a worker. A routine can `co_await` it; dropping it cancels it.
class DownloadFile {
public:
    static constexpr const char* kNoMd5 = "none";

    /// `expectedLength` serves the report only. The digest is compared without regard to case.
    DownloadFile(std::string uri, std::filesystem::path file, int64_t expectedLength = 0, std::string md5 = kNoMd5);
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;

    bool finished() const;
    bool isDone() const { return finished(); }
    float downloadPercent() const;
    int64_t contentLength_readedFromStream() const;

    // These are for when it has finished. After a failure the file holds what had arrived.

    bool successful() const;
    const std::string& exceptionInfo() const;
    double totalTime() const;
    float averageDownloadSpeed() const;
    std::string logInfo(bool withException = false) const;

private:
    struct Transfer;

    StartFrame started_;
    std::shared_ptr<Transfer> transfer_;
};

}  // namespace legions
