/*
 * Sends requests through the client's HTTP transfer to a local server and checks streaming,
 * ranges, failures, cancelling, uploads and the addresses the client builds. Most tests go through
 * fetch(), which starts a transfer, lets exchange() carry the traffic and returns the response.
 * Tests that look at a transfer before its end build one themselves. Registering "/file" again
 * changes what the next fetch() receives.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "core/config/client_settings.h"
#include "core/config/server_params.h"
#include "core/http/http_transfer.h"
#include "core/net/address_family.h"
#include "localserver/features/servers/pictures.h"
#include "localserver/world/player.h"
#include "support/session/client_rig.h"

namespace legions {
namespace {

using localserver::HttpHost;
using testing::HasSubstr;

class Http : public testing::Test, public ClientRig {
protected:
    // The body can use file although it is declared further down, because members are initialized
    // before the constructor's body runs.
    Http() { server.route("/file", {.body = file, .headers = {{"ETag", "\"v1\""}}}); }

    // A request without an address means the test file. The address has to be filled in before the
    // request is moved into the transfer, and progress is kept because the transfer ends with this
    // call.
    HttpResponse fetch(HttpRequest request) {
        if (request.url.empty()) request.url = server.url(HttpHost::Entry, "/file");
        const HttpTransfer transfer(std::move(request));
        exchange();
        progress = transfer.progress();
        return transfer.response();
    }

    // 19,997 letters and the three of "end" make 20,000 bytes, so a range from 19997 returns just
    // "end".
    const std::string file = std::string(19'997, 'a') + "end";
    float progress = 0;
};

TEST_F(Http, StreamsABodyInPiecesAfterItsHead) {
    std::string received;
    int64_t announced = 0;
    const HttpResponse response = fetch({.onHead = [&](const HttpResponse& head) { announced = head.contentLength; },
                                         .onData =
                                             [&](std::string_view piece) {
                                                 // If a piece came before the head, announced would
                                                 // still be 0 here. With at most 8192 bytes a piece,
                                                 // the file needs three or more.
                                                 EXPECT_EQ(announced, 20'000);
                                                 EXPECT_LE(piece.size(), 8192);
                                                 received += piece;
                                             }});
    EXPECT_TRUE(response.ok());
    // What goes to onData is not kept in the response as well.
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(received, file);
    EXPECT_EQ(progress, 1);
}

TEST_F(Http, AsksForAHeadOrARange) {
    const HttpResponse head = fetch({.method = "HEAD"});
    // The length comes from the headers alone: no body follows, so progress stays at 0. The header
    // is found although the route spells it "ETag".
    EXPECT_EQ(head.contentLength, 20'000);
    EXPECT_EQ(head.header("etag"), "\"v1\"");
    EXPECT_EQ(progress, 0);

    const HttpResponse tail = fetch({.headers = {{"Range", "bytes=19997-"}}});
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "end");
}

TEST_F(Http, EveryFailureEndsInAnError) {
    // What the handler throws does not leave the transfer; it becomes the error of the response.
    EXPECT_THAT(fetch({.onData = [](std::string_view) { fail("disk full"); }}).error, HasSubstr("disk full"));
    EXPECT_FALSE(fetch({.url = "file:///etc/passwd"}).ok());

    // The connection ends after 100 of the 20,000 bytes, and a body cut short is a failure even
    // with a good status.
    server.route("/file", {.body = file, .cutAfter = 100});
    EXPECT_FALSE(fetch({}).ok());

    // Kept in memory, a body must say how long it is; streamed, it may end where the connection does.
    server.route("/file", {.body = file, .announcesLength = false});
    EXPECT_THAT(fetch({}).error, HasSubstr("announces no length"));
    std::string streamed;
    EXPECT_TRUE(fetch({.onData = [&](std::string_view piece) { streamed += piece; }}).ok());
    EXPECT_EQ(streamed, file);

    server.route("/file", {.body = "gone", .status = 404});
    const HttpResponse missing =
        fetch({.onData = [](std::string_view) { ADD_FAILURE() << "an error page is no body"; }});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.ok());
}

// An answer that has come before the frame that sent the request looks again is seen in the next frame, as one that
// comes later is: the course of the game does not hang on how fast the machine answered.
TEST_F(Http, AnAnswerIsSeenFromTheFrameAfterTheRequestWhateverTheMachinesSpeed) {
    const HttpTransfer transfer({.url = server.url(HttpHost::Entry, "/file")});
    // This carries the traffic without counting as the next frame for the transfer, so response()
    // is ready while isDone() still says no.
    exchange();
    EXPECT_FALSE(transfer.isDone());
    EXPECT_TRUE(transfer.response().ok()) << "the answer is there, for whoever asks for it";
    runFrames();
    EXPECT_TRUE(transfer.isDone());
}

TEST_F(Http, ASilentServerCanBeCancelled) {
    // Port 0 lets the system pick a free one. The listener takes connections but nothing answers
    // them, so the transfer would stay open without the cancel.
    const localserver::TcpListener silent(0);
    HttpTransfer transfer({.url = fmt::format("http://127.0.0.1:{}/", silent.port())});
    // Asking for the response too early throws; after the cancel and an exchange it holds an error
    // instead.
    EXPECT_THROW(transfer.response(), std::runtime_error);
    transfer.cancel();
    exchange();
    EXPECT_THAT(transfer.response().error, HasSubstr("cancelled"));
}

TEST_F(Http, APictureGoesToTheFileServerAndComesBack) {
    // The boundary "b" must match the one in the Content-Type header below, and the content
    // between the blank line and the closing boundary is "PNG".
    const std::string form =
        "--b\r\nContent-Disposition: form-data; name=\"f\"; filename=\"icon\"\r\n\r\nPNG\r\n--b--\r\n";
    // As the game server allows it when the player asks.
    const uint32_t owner = server.with([](localserver::World& world) {
        localserver::allowPictureUpload(world.player("veteran"));
        return world.player("veteran").id();
    });
    EXPECT_TRUE(fetch({.url = server.url(HttpHost::File, fmt::format("/file_server/upload?player_id={}", owner)),
                       .method = "POST",
                       .headers = {{"Content-Type", "multipart/form-data; boundary=b"}},
                       .body = form})
                    .ok());
    EXPECT_EQ(fetch({.url = ServerParams::fileDownloadUrl(owner, 2)}).body, "PNG");
    // The next player id has no picture, which shows that the upload was stored under its owner
    // alone.
    EXPECT_EQ(fetch({.url = ServerParams::fileDownloadUrl(owner + 1, 2)}).status, 404);
}

TEST_F(Http, EntryAddressesEscapeWhatComesFromOutside) {
    // The space becomes %20, the ampersand %26 and the Chinese character its three UTF-8 bytes E4
    // B8 AD. Left as it is, the ampersand would cut the user id short and begin another parameter.
    EXPECT_THAT(ServerParams::getURL_serverList("a b&中"),
                testing::AllOf(
                    HasSubstr("/entry_server/server_list?version=0.9.1&channel=7&userid=a%20b%26%E4%B8%AD&device_id=&"),
                    testing::EndsWith("&platform=qor_android&isdebug=False")));
    EXPECT_THAT(ServerParams::ReqEntryUpdateBundleUrl(), HasSubstr("?version=0.9.1&device=ANDROID&channel=7&"));
    server.player();  // who has played on the server before
    EXPECT_THAT(fetch({.url = ServerParams::getURL_serverList("veteran")}).body, HasSubstr(R"("role_name":"Veteran")"));
}

// The steps build on each other: with nothing set there is no host, a probe host is used when
// named, an entry host goes before it, and a debug build gives none even with both set.
TEST_F(Http, NoOtherHostIsProbedUnlessTheSettingsNameOne) {
    EXPECT_EQ(addressProbeHost(), "");
    ClientSettings::current().addressProbeHost = "probe.example";
    EXPECT_EQ(addressProbeHost(), "probe.example");
    ClientSettings::current().entryHost = "entry.example";
    EXPECT_EQ(addressProbeHost(), "entry.example");
    setDebugBuild(true);
    EXPECT_EQ(addressProbeHost(), "");

    // With a host name the IPv6 address in front decides, but a host written as an IPv4 address
    // stays IPv4.
    EXPECT_EQ(checkIpV6("::1", "game.example"), AddressFamily::IPv6);
    EXPECT_EQ(checkIpV6("::1", "127.0.0.1"), AddressFamily::IPv4);
}

}  // namespace
}  // namespace legions
