/*
 * Sends and fetches pictures over HTTP and reports each outcome as a verdict to a callback.
 * `Upload` and `Download` first run their local check and only then start a routine that waits for
 * the transfer.
 */
#include "resources/pictures/file_manager.h"

#include "base/log.h"
#include "core/config/server_params.h"
#include "engine/routines/routine.h"
#include "resources/pictures/file_uploader.h"
#include "tables/table_util.h"

namespace legions::FileManager {
namespace {

Routine upload(std::string picture, std::function<void(const Verdict&)> done) {
    using FileUploader::FileParameter;
    // The global variable picks the form's field name, file name and content type together, so the
    // three must change together.
    const bool oldForm = TableUtil::GetGlobalVarInt(E_g_global_var::use_old_icon_code) == 1;
    const std::string url = ServerParams::fileUploadUrl();
    if (isDebugBuild()) logInfo("Upload Url: {}", url);
    const FileParameter file{std::move(picture), oldForm ? "_CType" : "icon",
                             oldForm ? "multipart/form-data" : "image/png"};
    const HttpTransfer transfer(FileUploader::formRequest(url, {{oldForm ? "_FieldName" : "FileContent", file}}));
    co_await transfer;
    const HttpResponse& reply = transfer.response();
    if (!reply.ok()) logWarning("Upload Error: {}", reply.error);
    // The old form accepts any reply that is ok, while the new one also demands status 200. A 204
    // that counts as ok would thus pass only in the old form.
    const bool taken = reply.ok() && (oldForm || reply.status == 200);
    done(Verdict::of(taken ? E_CanUpload::OK : E_CanUpload::Error, E_CanUpload::OK, pictureWords));
}

Routine download(std::string url, std::function<void(const Verdict&, const std::string&)> done) {
    if (isDebugBuild()) logInfo("Download Url: {}", url);
    const HttpTransfer transfer({.url = url});
    co_await transfer;
    const HttpResponse& reply = transfer.response();
    if (reply.ok()) co_return done(Verdict(), reply.body);
    if (isDebugBuild()) logInfo("Download Error: {}", reply.error);
    // Whatever made the transfer fail, the caller gets this one code; the actual error goes only
    // to the debug log.
    done(Refusal(pictureWords, E_CanDownload::NotFound_404), "");
}

}  // namespace

E_CanUpload CanUpload(std::string_view buffer) {
    if (buffer.empty()) return E_CanUpload::BufferError;
    // The limit itself is allowed: 65536 bytes pass and 65537 are refused.
    if (buffer.size() <= CustonHeadIconFileLength) return E_CanUpload::OK;
    logError("[FileManager] File TOO LARGE, length:{}", buffer.size());
    return E_CanUpload::DataTooLarge;
}

void Upload(std::string buffer, std::function<void(const Verdict&)> done) {
    logInfo("[FileManager] Upload. File length is:{}", buffer.size());
    // A refusal calls `done` before this function returns, so callers must be ready for the
    // callback at once.
    if (const Verdict check = Verdict::of(CanUpload(buffer), E_CanUpload::OK, pictureWords); check.refused())
        return done(check);
    startRoutine(engineOwner(), upload(std::move(buffer), std::move(done)));
}

E_CanDownload CanDownload(uint8_t iconIndex) {
    return iconIndex == 0 ? E_CanDownload::WasDefault : E_CanDownload::OK;
}

void Download(uint32_t playerId, uint8_t iconIndex, std::function<void(const Verdict&, const std::string&)> done) {
    // Index 0 ends here with empty bytes and no request.
    if (const Verdict check = Verdict::of(CanDownload(iconIndex), E_CanDownload::OK, pictureWords); check.refused())
        return done(check, "");
    startRoutine(engineOwner(), download(ServerParams::fileDownloadUrl(playerId, iconIndex), std::move(done)));
}

}  // namespace legions::FileManager
