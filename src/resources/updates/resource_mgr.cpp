/*
 * Keeps the local resource tree current: it unpacks the shipped package when there is no tree,
 * asks the server whether an update is due, and downloads and installs one. Both kinds of package
 * go through `install`, which unpacks into a staging folder and then swaps the result in.
 * `CheckUpdate` must have reported `NeedUpdate` before `UpdateResource` is called, since it stores
 * the address and size that the download uses.
 */
#include "resources/updates/resource_mgr.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>

#include <cstdio>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "core/config/client_build.h"
#include "core/config/client_settings.h"
#include "core/config/server_params.h"
#include "core/http/http_transfer.h"
#include "core/util/workers.h"
#include "resources/archives/unzip.h"
#include "resources/downloads/download_file.h"
#include "resources/updates/md5_digests.h"

namespace legions {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kTreeName = "resources";

fs::path getZipFilePath() {
    return ResourceMgr::ResourceDirectory().string() + ".zip";
}

// Lies beside the tree, so that moving the unpacked tree into place can be a plain rename.
fs::path stagingFolder() {
    return ResourceMgr::ResourceDirectory().string() + ".new";
}

// Accepts a package only if it unpacked to exactly one directory with the tree's name; anything
// else throws before the present tree is touched.
void swapInStagedTree() {
    const fs::path staged = stagingFolder() / kTreeName;
    const fs::path tree = ResourceMgr::ResourceDirectory();
    for (const fs::directory_entry& entry : fs::directory_iterator(stagingFolder())) {
        if (entry.path() != staged) fail("the package holds {} beside its tree", entry.path().filename().string());
    }
    if (!fs::is_directory(staged)) fail("the package holds no tree");
    // The exchange is one step, so there is no moment without a tree. The old tree lands in the
    // staging folder, which `install` deletes afterwards.
    if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, tree.c_str(), RENAME_EXCHANGE) == 0) return;
    // There is no tree yet, or the file system cannot exchange; a missing tree is unpacked anew at the next start.
    if (fs::exists(tree)) fs::rename(tree, stagingFolder() / "old");
    // The old tree has to be out of the way by now, because a directory cannot be renamed onto one
    // that is not empty.
    fs::rename(staged, tree);
}

// Lets the server send a value quoted or bare: "2" and 2 both become the text 2, and a bare true
// becomes "true".
std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A missing key or a number that cannot be parsed throws, which `readCheckReply` turns into
// `Exception`.
ResourceMgr::Notice readNotice(const Json& notice) {
    return {static_cast<ResourceMgr::Notice::Type>(parseInteger(textOf(notice.at("type"))).value()),
            textOf(notice.at("title")), textOf(notice.at("content")),
            static_cast<uint32_t>(parseInteger(textOf(notice.at("ts"))).value())};
}

// A missing or unreadable tree is logged instead of thrown, so the check can still go to the
// server.
std::string digestOrNone(const fs::path& tree) {
    try {
        return Md5Calculator::getDirMd5(tree);
    } catch (const std::exception& failure) {
        logWarning("{}", failure.what());
        return "";
    }
}

const auto updatedTree = ClientBuild::updatedResourceDirectory.fill([] {
    return !ClientSettings::current().dataFolder.empty() && fs::exists(ResourceMgr::ResourceDirectory() / "tables")
               ? ResourceMgr::ResourceDirectory()
               : fs::path();
});

}  // namespace

ResourceMgr::ResourceMgr() = default;

ResourceMgr::~ResourceMgr() = default;

ResourceMgr& ResourceMgr::Inst() {
    static Ref<ResourceMgr> live;
    if (!live) {
        live = Node::create("ResourceUpdateMgr").add<ResourceMgr>();
        live->Init();
    }
    return *live;
}

fs::path ResourceMgr::ResourceDirectory() {
    return ClientSettings::current().dataFolderInUse() / kTreeName;
}

void ResourceMgr::Init() {
    // Only a missing directory triggers the copy; an existing tree is left to the update check.
    if (!fs::exists(ResourceDirectory())) start(copyInPackageResource());
    logInfo("ResourceMgr init finish");
}

Routine ResourceMgr::copyInPackageResource() {
    const fs::path shipped = packedContentFolder() / "resources.zip";
    isCopying_ = true;
    logInfo("ResourceMgr.copyInPackageResource() begin.");
    logInfo("inPackageResourceZipFileURL: {}", shipped.string());
    if (isDebugBuild()) logInfo("ResourceMgr.copyInPackageResource() Unzip begin.");
    std::string error;
    co_await install(shipped, 1024, error);
    if (!error.empty())
        logError("ResourceMgr.copyInPackageResource() copy failed, unzip failed. exception is: {}", error);
    if (isDebugBuild()) logInfo("{}", unzip_->getUnzipLog(3));
    // Cleared after a failed copy as well, because `doCheckUpdate` waits for it and would
    // otherwise never go on.
    isCopying_ = false;
    logInfo("ResourceMgr.copyInPackageResource() end.");
}

// Unpacks a package and makes it the current tree. `error` is a reference into the caller's
// routine, which must stay suspended on this one until it ends; it receives the text of an
// unpacking or swapping failure.
Routine ResourceMgr::install(fs::path package, size_t bufferSize, std::string& error) {
    std::error_code ignored;
    // Leftovers of an interrupted install would otherwise mix with the new files or make the swap
    // refuse the package.
    fs::remove_all(stagingFolder(), ignored);
    // Held as a member so that `DecompressionSize` can follow the unpacking while it runs.
    unzip_ = std::make_shared<Unzip>();
    unzip_->unzip_async(package, stagingFolder(), bufferSize);
    co_await unzip_;
    error = unzip_->exceptionInfo();
    try {
        if (unzip_->successful()) swapInStagedTree();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    fs::remove_all(stagingFolder(), ignored);
}

void ResourceMgr::CheckUpdate(std::function<void(ResourceCheckResult)> done) {
    start(doCheckUpdate(std::move(done)));
}

Routine ResourceMgr::doCheckUpdate(std::function<void(ResourceCheckResult)> done) {
    state_ = ResourceUpdateState::Check;
    // A digest taken during the first copy would describe a tree that is not there yet.
    co_await until([this] { return !isCopying_; });
    // Digesting the whole tree is slow, so it runs as a job, with the path fixed beforehand.
    Job<std::string> digest([tree = ResourceDirectory()] { return digestOrNone(tree); });
    co_await digest;
    const std::string url = ServerParams::getURL_resource(digest.take());
    logInfo("Start check resources. URL is: {}", url);
    const HttpTransfer check({.url = url});
    co_await check;
    const auto result = check.response().ok() ? readCheckReply(check.response().body) : ResourceCheckResult::Exception;
    if (result != ResourceCheckResult::NeedUpdate) co_return done(result);
    const HttpTransfer head({.url = updateUrl_, .method = "HEAD"});
    co_await head;
    // A negative length counts as 0, so a reply giving -1 stores 0 as the size.
    downloadedResSize_ = std::max<int64_t>(head.response().contentLength, 0);
    done(head.response().ok() ? ResourceCheckResult::NeedUpdate : ResourceCheckResult::Exception);
}

ResourceCheckResult ResourceMgr::readCheckReply(const std::string& body) {
    try {
        const Json reply = Json::parse(body);
        const std::string result = textOf(reply.at("result"));
        logInfo("Result:{}", result);
        // Notices are read before the result is judged, so they are collected even when no update
        // is needed.
        for (const Json& notice : reply.at("notices")) notices_.push_back(readNotice(notice));
        if (result == "ok") return ResourceCheckResult::NoNeed;
        // Any result other than "ok" means an update and must bring an address; without one the
        // reply counts as malformed.
        updateUrl_ = textOf(reply.at("download_url"));
        logInfo("UpateUrl:{}", updateUrl_);
        if (reply.contains("show_update")) showUpdate_ = textOf(reply["show_update"]) == "true";
        return ResourceCheckResult::NeedUpdate;
    } catch (const std::exception& failure) {
        logWarning("the reply to the resource check is malformed: {}", failure.what());
        return ResourceCheckResult::Exception;
    }
}

void ResourceMgr::UpdateResource(std::function<void(bool)> done) {
    start(doUpdateResource(std::move(done)));
}

Routine ResourceMgr::doUpdateResource(std::function<void(bool)> done) {
    state_ = ResourceUpdateState::Download;
    downloader_ = std::make_unique<DownloadFile>(updateUrl_, getZipFilePath(), downloadedResSize_);
    co_await *downloader_;
    // Holds the download's error for now; after a successful download `install` overwrites it with
    // its own outcome.
    std::string error = downloader_->exceptionInfo();
    if (downloader_->successful()) {
        state_ = ResourceUpdateState::Decompression;
        co_await install(getZipFilePath(), 8192, error);
    }
    if (!error.empty()) logWarning("the resources could not be updated: {}", error);
    // Reset before the callback, so that `done` already finds the manager idle.
    state_ = ResourceUpdateState::None;
    done(error.empty());
}

int64_t ResourceMgr::DecompressionSize() const {
    // Reads 0 until something has been unpacked; afterwards the last unpacking keeps its position
    // until the next one begins.
    return unzip_ ? unzip_->position() : 0;
}

float ResourceMgr::Progress() const {
    return downloader_ ? downloader_->downloadPercent() : 0;
}

}  // namespace legions
