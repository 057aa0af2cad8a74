#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/routines/routine.h"

namespace legions {

class HttpTransfer;

/// Downloads one large file beside its destination, and goes on where an earlier attempt stopped if the server takes
/// ranges and still has the same file. Only a complete file reaches the destination.
class HttpBPRDownloader {
public:
    HttpBPRDownloader();
    ~HttpBPRDownloader();

    /// Asks the server for the file's size and version. After it the caller may ask the player.
    Routine StartDownload(std::string url, std::filesystem::path fileName);

    /// The whole file's size; 0 when the server did not tell.
    int64_t needDownloadLength() const { return needDownloadLength_; }

    /// The transfer itself.
    Routine ContinueDownload();
    void CancelDownload();

    /// Over the whole file, the resumed part included.
    float Progress() const;

    /// Empty unless the last transfer failed.
    const std::string& error() const { return error_; }

private:
    struct Receiver;

    std::filesystem::path tempFileName() const { return fileName_.string() + ".tmp"; }
    std::filesystem::path tempFileInfoName() const { return fileName_.string() + ".tmp.info"; }
    void PreCheck(const HttpTransfer& head);
    void OnDownloadFully() const;

    std::string url_;
    std::filesystem::path fileName_;
    std::string etag_;
    std::string error_;
    int64_t needDownloadLength_ = 0;
    std::shared_ptr<Receiver> receiver_;
    std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace legions
