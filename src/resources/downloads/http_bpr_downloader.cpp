/*
 * Downloads a file in two steps, with the partial bytes in a .tmp file and their ETag in a
 * .tmp.info file. StartDownload sends a HEAD request, and PreCheck decides whether the partial
 * bytes may be kept. ContinueDownload must come after it; it asks for the rest, or for everything,
 * and renames the file once it is complete. After a failed transfer both files can remain for a
 * later attempt.
 */
#include "resources/downloads/http_bpr_downloader.h"

#include "base/log.h"
#include "base/system/files.h"
#include "core/http/http_transfer.h"
#include "resources/downloads/file_sink.h"

namespace legions {
namespace {

namespace fs = std::filesystem;

constexpr int kPartialContent = 206;

int64_t GetFileLength(const fs::path& file) {
    std::error_code absent;
    const auto length = fs::file_size(file, absent);
    return absent ? 0 : static_cast<int64_t>(length);
}

}  // namespace

/// The worker's side of a transfer.
struct HttpBPRDownloader::Receiver {
    fs::path file;
    fs::path infoFile;
    std::string etag;
    // Atomic because begin may reset it on the worker while Progress reads it.
    std::atomic<int64_t> resumefileLength = 0;
    FileSink sink;

    void begin(const HttpResponse& reply) {
        // A reply without an ETag counts as the same file.
        const bool sameFile = reply.header("ETag").value_or(etag) == etag;
        const bool partial = reply.status == kPartialContent;
        // With 1000 bytes on disk the range must start with "bytes 1000-"; any other start would
        // leave a gap or an overlap.
        const bool fits =
            reply.header("Content-Range").value_or("").starts_with(fmt::format("bytes {}-", resumefileLength.load()));
        // Without the recorded ETag, the next PreCheck cannot take these bytes for a known
        // version.
        if (!sameFile || (partial && !fits)) fs::remove(infoFile);
        if (partial && !(sameFile && fits)) fail("the rest that the server sent is not that of this file");
        // The server is sending the whole file, so the sink truncates and Progress must not count
        // the old bytes.
        if (!partial) resumefileLength = 0;
        sink.open(file, partial);
    }
};

HttpBPRDownloader::HttpBPRDownloader() = default;

HttpBPRDownloader::~HttpBPRDownloader() = default;

Routine HttpBPRDownloader::StartDownload(std::string url, fs::path fileName) {
    // Until ContinueDownload makes a new transfer, Progress returns 0 and CancelDownload does
    // nothing.
    transfer_.reset();
    url_ = std::move(url);
    fileName_ = std::move(fileName);
    const HttpTransfer head({.url = url_, .method = "HEAD"});
    co_await head;
    PreCheck(head);
}

void HttpBPRDownloader::PreCheck(const HttpTransfer& head) {
    const HttpResponse& reply = head.response();
    if (!reply.ok()) logWarning("{}: {}", url_, reply.error);
    needDownloadLength_ = reply.ok() ? std::max<int64_t>(reply.contentLength, 0) : 0;
    // The ETag is kept only if the server also accepts ranges. An empty one makes PreCheck discard
    // earlier bytes.
    etag_ =
        reply.ok() && reply.header("Accept-Ranges").value_or("none") != "none" ? reply.header("ETag").value_or("") : "";
    // With a size of 1000, a matching file of 400 bytes is resumed, while one of 1000 or more
    // starts over. An unknown size, held as 0, never resumes.
    if (!etag_.empty() && readFile(tempFileInfoName()) == etag_ && GetFileLength(tempFileName()) < needDownloadLength_)
        return;
    // The old bytes go first, so that they can never stand under the new version's name.
    fs::remove(tempFileName());
    fs::remove(tempFileInfoName());
    if (!etag_.empty()) writeFile(tempFileInfoName(), etag_);
}

Routine HttpBPRDownloader::ContinueDownload() {
    const auto receiver = receiver_ = std::shared_ptr<Receiver>(
        new Receiver{tempFileName(), tempFileInfoName(), etag_, GetFileLength(tempFileName())});
    HttpRequest request{.url = url_,
                        .onHead = [receiver](const HttpResponse& reply) { receiver->begin(reply); },
                        .onData = [receiver](std::string_view bytes) { receiver->sink.write(bytes); }};
    if (receiver->resumefileLength > 0) {
        // If-Range makes the server send the whole file when the ETag no longer matches, instead
        // of a range of different content.
        request.headers = {{"Range", fmt::format("bytes={}-", receiver->resumefileLength.load())}, {"If-Range", etag_}};
        logInfo("ResumeDownload");
    }
    logInfo("start download url :{}", url_);
    logInfo("start download filename : {}", fileName_.string());
    transfer_ = std::make_unique<HttpTransfer>(std::move(request));
    co_await *transfer_;
    error_ = transfer_->response().error;
    try {
        // The close comes before the rename, so a failed last write is caught while the file still
        // has its temporary name.
        receiver->sink.close();
        if (error_.empty()) OnDownloadFully();
    } catch (const std::exception& failure) {
        error_ = failure.what();
    }
    if (!error_.empty()) logWarning("{}: {}", url_, error_);
}

void HttpBPRDownloader::OnDownloadFully() const {
    fs::rename(tempFileName(), fileName_);
    fs::remove(tempFileInfoName());
}

void HttpBPRDownloader::CancelDownload() {
    if (transfer_) transfer_->cancel();
}

float HttpBPRDownloader::Progress() const {
    if (!transfer_ || needDownloadLength_ == 0) return 0;
    // With 400 bytes resumed and 300 received of 1000, this gives 0.7.
    return static_cast<float>(receiver_->resumefileLength + transfer_->received()) /
           static_cast<float>(needDownloadLength_);
}

}  // namespace legions
