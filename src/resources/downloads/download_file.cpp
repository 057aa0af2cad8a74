/*
 * Runs an HTTP download on a worker and lets the owning thread poll it. The two sides share one
 * Transfer: the worker streams the body to disk, checks the digest and sets the finished flag
 * last. Progress can be read at any time, but the response and the total time only once that flag
 * is set.
 */
#include "resources/downloads/download_file.h"

#include "base/log.h"
#include "base/system/stopwatch.h"
#include "base/text/format_text.h"
#include "base/text/strings.h"
#include "core/http/http.h"
#include "core/util/workers.h"
#include "resources/downloads/file_sink.h"
#include "resources/updates/md5_digests.h"

namespace legions {

struct DownloadFile::Transfer {
    std::string uri;
    std::filesystem::path file;
    int64_t expectedLength = 0;
    std::string md5;

    HttpProgress progress;
    std::atomic<bool> finished = false;  ///< Set last; it publishes the rest.
    HttpResponse response;
    double totalTime = 0;

    void run() {
        const Stopwatch stopwatch;
        // Whatever fetch or verify throws becomes response.error, which exceptionInfo returns. It
        // must not leave run, or finished would never be set.
        try {
            fetch();
            if (response.ok() && md5 != kNoMd5) verify();
        } catch (const std::exception& failure) {
            response.error = failure.what();
        }
        if (!response.ok()) logWarning("{}", response.error);
        // The time includes the digest check, so averageDownloadSpeed comes out a little below the
        // network's rate.
        totalTime = stopwatch.seconds();
        finished = true;
    }

    void fetch() {
        FileSink sink;
        response = performHttp({.url = uri,
                                .onHead = [&](const HttpResponse&) { sink.open(file, false); },
                                .onData = [&](std::string_view bytes) { sink.write(bytes); }},
                               progress);
        // Closing flushes the last buffered bytes, which verify needs since it reads the file
        // back. If no head arrived, the sink was never opened; close then passes and the error in
        // the response stands.
        sink.close();
    }

    void verify() const {
        const Md5HashInfo found = getFileMd5HashInfo("", file);
        // Only the digest decides. The byte counts are there to make the message useful.
        if (found.md5 != toLower(md5))
            fail("{} is damaged: expected {} bytes with MD5 {}, received {} with MD5 {}", uri, expectedLength, md5,
                 found.byteCount, found.md5);
    }
};

DownloadFile::DownloadFile(std::string uri, std::filesystem::path file, int64_t expectedLength, std::string md5)
    : transfer_(new Transfer{std::move(uri), std::move(file), expectedLength, std::move(md5)}) {
    // The worker holds its own reference, so the Transfer outlives a DownloadFile that is dropped
    // halfway.
    Workers::run([transfer = transfer_] { transfer->run(); });
}

DownloadFile::~DownloadFile() {
    transfer_->progress.cancelled = true;
}

bool DownloadFile::finished() const {
    return started_.hasPassed() && transfer_->finished;
}

float DownloadFile::downloadPercent() const {
    // This is the length known to the transfer, not the caller's expectedLength. The result is a
    // fraction: 50 of 200 bytes give 0.25, and an unknown length gives 0.
    const int64_t expected = transfer_->progress.expected;
    return expected > 0 ? static_cast<float>(contentLength_readedFromStream()) / static_cast<float>(expected) : 0;
}

int64_t DownloadFile::contentLength_readedFromStream() const {
    return transfer_->progress.received;
}

bool DownloadFile::successful() const {
    // Asking finished() first keeps this from reading the response while the worker may still be
    // writing it.
    return finished() && transfer_->response.ok();
}

const std::string& DownloadFile::exceptionInfo() const {
    return transfer_->response.error;
}

double DownloadFile::totalTime() const {
    return transfer_->totalTime;
}

float DownloadFile::averageDownloadSpeed() const {
    return totalTime() > 0 ? static_cast<float>(static_cast<double>(contentLength_readedFromStream()) / totalTime())
                           : 0;
}

std::string DownloadFile::logInfo(bool withException) const {
    const HttpResponse& response = transfer_->response;
    std::string text = "\nDownloadFile result:\n";
    const auto line = [&](const char* format, const FormatArg& value) {
        text += "  " + formatText(format, value) + "\n";
    };
    line("downloadURI_: {0}", transfer_->uri);
    line("fileSavePath_: {0}", transfer_->file.string());
    line("finished_: {0}", finished());
    line("successful_: {0}", successful());
    if (withException) line("exceptionInfo_: {0}", exceptionInfo());
    line("totalTime_: {0}", totalTime());
    line("contentType_: {0}", response.header("Content-Type").value_or(""));
    // This is the length the caller expected, not the one in the reply's headers.
    line("contentLength_: {0}", transfer_->expectedLength);
    line("contentLength_readedFromStream_: {0}", contentLength_readedFromStream());
    line("averageDownloadSpeed: {0}", averageDownloadSpeed());
    line("contentEncoding_: {0}", response.header("Content-Encoding").value_or(""));
    line("statusCode_: {0}", response.status);
    return text;
}

}  // namespace legions
