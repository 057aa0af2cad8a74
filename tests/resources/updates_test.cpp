/*
 * Takes resource updates, resumable downloads, picture transfers and the icon cache through the
 * local server, and checks the digest, manifest, form and compression helpers directly. An update
 * has two steps: CheckUpdate compares the tree on disk with what the server offers, then
 * UpdateResource replaces the tree. Tests steer the outcome by changing the server's routes or the
 * files in the tree before the check. The fixture's helpers run the client until a callback or
 * routine has finished, so the tests read as a plain sequence.
 */
#include <gmock/gmock.h>

#include "base/system/files.h"
#include "base/text/strings.h"
#include "core/config/client_build.h"
#include "localserver/features/servers/pictures.h"
#include "resources/archives/zip_handler.h"
#include "resources/bundles/bundle_manifest.h"
#include "resources/downloads/http_bpr_downloader.h"
#include "resources/pictures/file_manager.h"
#include "resources/pictures/file_uploader.h"
#include "resources/pictures/player_icon_cache_mgr.h"
#include "resources/updates/resource_mgr.h"
#include "support/base/expected_error.h"
#include "support/session/client_rig.h"
#include "support/session/zip_bytes.h"

namespace legions {
namespace {

using localserver::HttpHost;
using localserver::HttpReply;

class Updates : public testing::Test, public ClientRig {
protected:
    // Turns a callback call into a blocking one. The first argument of the callback is kept and
    // further ones are dropped. The callback refers to a local variable, so it must not be called
    // again after this has returned.
    template <class Result, class Start>
    Result await(Start start) {
        std::optional<Result> result;
        start([&](Result given, auto&&...) { result = given; });
        runUntil([&] { return result.has_value(); });
        return *result;
    }

    ResourceCheckResult check() {
        return await<ResourceCheckResult>([](auto done) { ResourceMgr::Inst().CheckUpdate(done); });
    }
    bool update() {
        return await<bool>([](auto done) { ResourceMgr::Inst().UpdateResource(done); });
    }

    void offerPackage(HttpReply package) {
        const std::string url = server.url(HttpHost::Entry, "/resources.zip");
        // The check reply points at the route set below, so both must be in place before check().
        // A later offer takes the place of an earlier one.
        server.route("/entry_server/check_resources",
                     HttpReply{R"({"result":"update","notices":[],"download_url":")" + url + "\"}"});
        server.route("/resources.zip", std::move(package));
    }

    void run(Routine routine) {
        // The handle is polled while the client runs, as the routine advances only with it.
        const RoutineHandle handle = startRoutine(engineOwner(), std::move(routine));
        runUntil([&] { return handle.isDone(); });
    }

    /// Gives the error.
    std::string downloadLargeFile(std::string body, std::string etag, long cutAfter = -1) {
        // With cutAfter at -1 the body is sent whole; 20000 ends it after that many bytes. The
        // ETag lets the downloader tell whether a part it already has still belongs to the file.
        server.route("/large", HttpReply{.body = std::move(body),
                                         .headers = {{"ETag", std::move(etag)}, {"Accept-Ranges", "bytes"}},
                                         .cutAfter = cutAfter});
        // Each call uses a new downloader, so a resumed download can build only on what the
        // earlier one left on disk.
        HttpBPRDownloader downloader;
        run(downloader.StartDownload(server.url(HttpHost::Entry, "/large"), dataFolder() / "large"));
        run(downloader.ContinueDownload());
        return downloader.error();
    }

    // Relies on ClientRig being constructed first, as a base class is.
    const std::filesystem::path tree = dataFolder() / "resources";
};

TEST_F(Updates, TheShippedPackageIsUnpackedAndFoundCurrent) {
    EXPECT_EQ(check(), ResourceCheckResult::NoNeed);
    EXPECT_EQ(ClientBuild::resourceDirectory(), tree);
    EXPECT_EQ(ResourceMgr::Inst().Notices().size(), 3u);
    // No request for the package was made, so the tree came from the package shipped with the
    // client.
    EXPECT_TRUE(server.httpCalls("/resources.zip").empty());
}

TEST_F(Updates, AnOutdatedTreeIsReplacedOnce) {
    // One additional file is enough to make the tree differ from the package.
    writeFile(tree / "tables/stale.bytes", "old");
    ASSERT_EQ(check(), ResourceCheckResult::NeedUpdate);
    EXPECT_GT(ResourceMgr::Inst().ResourcesPackageSize(), 0);
    EXPECT_TRUE(update());
    EXPECT_EQ(ResourceMgr::Inst().Progress(), 1);
    // The old tree is replaced and not merged, or the stale file would survive.
    EXPECT_FALSE(exists(tree / "tables/stale.bytes"));
    EXPECT_EQ(check(), ResourceCheckResult::NoNeed);
}

TEST_F(Updates, AFailedUpdateLeavesTheOldTreeWhole) {
    const std::string good = zipBytes({{"resources/a", "the new content"}});
    // In turn: a package cut short, one with altered content, one with a path that climbs out, one
    // with a file beside the resources folder, and one that is no archive. The altered text has
    // the same 11 characters' length as the original, so sizes and offsets still fit and the
    // checksum has to reveal it.
    const HttpReply packages[] = {
        {.body = good, .cutAfter = 40},
        {replaceAll(good, "new content", "bad content")},
        {zipBytes({{"resources/a", "x"}, {"../preferences.json", "x"}})},
        {zipBytes({{"resources/a", "x"}, {"preferences.json", "x"}})},
        {"no archive"},
    };
    // The good package and most of the others carry this file too, so a partial unpacking into the
    // tree would show in its content.
    writeFile(tree / "a", "old");
    for (const HttpReply& package : packages) {
        offerPackage(package);
        ASSERT_EQ(check(), ResourceCheckResult::NeedUpdate);
        EXPECT_FALSE(update());
        EXPECT_EQ(readFile(tree / "a"), "old");
        EXPECT_NE(readFile(dataFolder() / "preferences.json"), "x");
    }
    // What a client killed while unpacking leaves behind.
    writeFile(dataFolder() / "resources.new/resources/half", "x");
    // The update has to clear the leftover folder before it unpacks, or the half file would move
    // into the tree with the new content.
    offerPackage({good});
    EXPECT_TRUE(update());
    EXPECT_EQ(readFile(tree / "a"), "the new content");
    EXPECT_FALSE(exists(tree / "half"));
}

TEST_F(Updates, AMalformedCheckReplyIsAnException) {
    // In turn: no JSON, a reply without notices, an update without a download address, and a
    // notice without its fields.
    for (const char* body :
         {"<html>", R"({"result":"ok"})", R"({"result":"update","notices":[]})", R"({"result":"ok","notices":[{}]})"}) {
        server.route("/entry_server/check_resources", HttpReply{body});
        EXPECT_EQ(check(), ResourceCheckResult::Exception) << body;
    }
}

TEST_F(Updates, ACutDownloadResumesUnlessTheFileHasChanged) {
    // The halves differ, and the cut at 20000 falls within the first. A resumed download must add
    // 10000 more of the one letter and 30000 of the other, so a wrong offset would show.
    const std::string first = std::string(30000, 'a') + std::string(30000, 'b');
    EXPECT_NE(downloadLargeFile(first, "\"1\"", 20000), "");
    // The file gets its final name only once it is complete.
    EXPECT_FALSE(exists(dataFolder() / "large"));
    EXPECT_EQ(downloadLargeFile(first, "\"1\""), "");
    EXPECT_EQ(server.httpCalls("/large").back().headers["range"], "bytes=20000-");
    EXPECT_TRUE(readFile(dataFolder() / "large") == first);
    EXPECT_FALSE(exists(dataFolder() / "large.tmp.info"));

    const std::string second(60000, 'c');
    EXPECT_NE(downloadLargeFile(first, "\"1\"", 20000), "");
    // The tag has changed, so the 20000 bytes kept from the first file must be thrown away and not
    // continued with bytes of the second.
    EXPECT_EQ(downloadLargeFile(second, "\"2\""), "");
    EXPECT_TRUE(readFile(dataFolder() / "large") == second);
}

TEST_F(Updates, APictureTravelsToTheFileServerAndBack) {
    using namespace FileManager;
    openSession("veteran");
    // The code of a refusal, empty when done.
    const auto codeOf = [](const Verdict& verdict) {
        // The refusal is read only when the verdict is not done.
        return verdict.done() ? std::string() : verdict.refusal().code();
    };
    const auto upload = [&](std::string picture) {
        return codeOf(await<Verdict>([&](auto done) { Upload(picture, done); }));
    };
    EXPECT_EQ(upload(""), "BufferError");
    {
        const ExpectedError tooLarge("65537");
        // One byte above the limit; 65536 bytes are accepted further down.
        EXPECT_EQ(upload(std::string(65537, 'x')), "DataTooLarge");
    }
    EXPECT_EQ(upload(std::string(100, 'x')), "Error") << "the file server takes it only when told to";
    server.with([](localserver::World& world) { localserver::allowPictureUpload(world.player("veteran")); });
    EXPECT_EQ(upload(std::string(65536, 'x')), "");
    std::string received;
    // The bytes are the second argument, which await would drop, so this call keeps them itself.
    Download(server.player().id(), 1, [&](const Verdict&, const std::string& bytes) { received = bytes; });
    runUntil([&] { return received.size() == 65536; });
    EXPECT_EQ(codeOf(await<Verdict>([](auto done) { Download(999, 1, done); })), "NotFound_404");
    // Version 0 yields a code of its own, not the one of a picture that was not found.
    EXPECT_EQ(codeOf(await<Verdict>([](auto done) { Download(999, 0, done); })), "WasDefault");
}

TEST_F(Updates, TheIconCacheDropsTheOldestAndTheUnused) {
    startManager();
    PlayerIconCacheMgr::createInstance();
    // Caches 51 pictures, one more than the cache keeps, so that of player 0 has to go.
    for (uint32_t player = 0; player <= 50; ++player) PlayerIconCacheMgr::cache(player, 1, "picture");
    EXPECT_FALSE(PlayerIconCacheMgr::get(0, 1));
    runFor(200);
    // This use renews the picture. At the last checks it has been idle for 120, while that of
    // player 2 has been idle for 320 and is dropped.
    EXPECT_TRUE(PlayerIconCacheMgr::get(1, 1));
    runFor(120);
    EXPECT_TRUE(PlayerIconCacheMgr::get(1, 1));
    EXPECT_FALSE(PlayerIconCacheMgr::get(2, 1));
}

// A file part carries a file name and a content type, a plain field only its name. The line break
// before each later boundary belongs to the boundary and not to the value, and the last one ends
// with two dashes.
TEST(MultipartForm, HasTheLayoutThatTheFileServerReads) {
    EXPECT_EQ(FileUploader::GetMultipartFormData(
                  {{"FileContent", FileUploader::FileParameter{"PNG", "icon", "image/png"}}, {"k", "v"}}, "B"),
              "--B\r\nContent-Disposition: form-data; name=\"FileContent\"; filename=\"icon\"\r\nContent-Type: "
              "image/png\r\n\r\nPNG"
              "\r\n--B\r\nContent-Disposition: form-data; name=\"k\"\r\n\r\nv\r\n--B--\r\n");
}

TEST(FolderDigest, DependsOnContentsAlone) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "svn-home/a/one", "1");
    writeFile(folder.path() / "svn-home/a/version.xml", "x");
    writeFile(folder.path() / "svn-home/a/.svn/entries", "x");
    writeFile(folder.path() / "b/deep/renamed", "1");
    // The digest is taken over the digests of the files. Version.xml and the .svn folder are left
    // out, while a parent folder that merely has svn in its name does no harm.
    EXPECT_EQ(Md5Calculator::getDirMd5(folder.path() / "svn-home/a"), calcByteArrayMd5(calcByteArrayMd5("1")));
    EXPECT_EQ(Md5Calculator::getDirMd5(folder.path() / "b"), calcByteArrayMd5(calcByteArrayMd5("1")));
}

TEST(FolderDigest, FollowsAFileThatChangesAfterItWasRead) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "tables/one";
    writeFile(file, "1");
    EXPECT_EQ(Md5Calculator::getDirMd5(folder.path()), calcByteArrayMd5(calcByteArrayMd5("1")));
    writeFile(file, "22");
    // The size has grown from one byte to two, which gives the change away.
    EXPECT_EQ(Md5Calculator::getDirMd5(folder.path()), calcByteArrayMd5(calcByteArrayMd5("22")));
    // Of the same size, changed later.
    const auto changed = std::filesystem::last_write_time(file);
    writeFile(file, "33");
    // The size stays at two bytes, so only the time can tell. It is set a second ahead because two
    // quick writes might get the same time.
    std::filesystem::last_write_time(file, changed + std::chrono::seconds(1));
    EXPECT_EQ(Md5Calculator::getDirMd5(folder.path()), calcByteArrayMd5(calcByteArrayMd5("33")));
}

TEST(BundleManifests, RefuseNamesThatAreNoPlainFileNames) {
    const auto entry = [](const std::string& name) { return R"({"md5":"AB","byteCount":"1","name":")" + name + "\"}"; };
    // The digest is lowered on reading, so it can be compared with computed ones as text.
    EXPECT_EQ(parseBundleManifest("[" + entry("a") + "]").at(0).md5, "ab");
    // In turn: a name that climbs out, an absolute path, an empty name, and the same name twice.
    for (const std::string& bad : {entry("../a"), entry("/etc/a"), entry(""), entry("a") + "," + entry("a")}) {
        EXPECT_ANY_THROW(parseBundleManifest("[" + bad + "]")) << bad;
    }
    // Sizes are rounded down: 1048575 is one byte short of 1024 times 1024, so it is still 1023KB.
    EXPECT_EQ(sizeText(1048575), "1023KB");
    EXPECT_EQ(sizeText(1048576), "1MB");
}

TEST(ZipHandler, RoundTripsAndRefusesACutStream) {
    using namespace MyZlibs::ZipHandler;
    for (const std::string& plain : {std::string(), std::string(100000, 'z')})
        EXPECT_TRUE(deCompressBytes(compressBytes(plain)) == plain);
    // Six bytes are too few for the whole stream, and a cut stream must throw instead of giving a
    // shorter text.
    EXPECT_ANY_THROW(deCompressBytes(compressBytes("some text").substr(0, 6)));
}

}  // namespace
}  // namespace legions
