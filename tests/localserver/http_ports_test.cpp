#include <gmock/gmock.h>
#include <poll.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <array>
#include <fstream>
#include <thread>

#include "localserver/features/servers/pictures.h"
#include "localserver/world/player.h"
#include "support/base/test_deadline.h"
#include "support/server/bare_client.h"
#include "support/server/raw_http.h"

namespace legions::localserver {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Whether the server has closed this end, without waiting.
bool isClosedByServer(const TcpSocket& socket) {
    pollfd watched{socket.descriptor(), POLLRDHUP, 0};
    return ::poll(&watched, 1, 0) > 0;
}

TcpSocket connectTo(int port) {
    return TcpSocket::connect(kLoopback, port, AddressFamily::IPv4);
}

void sendText(TcpSocket& socket, std::string_view text) {
    socket.send(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(HttpPorts, AnswersACallerWhileOthersHoldTheirConnectionsSilentOrSlow) {
    const TestServer server;
    std::vector<TcpSocket> held;
    for (int silent = 0; silent < 10; ++silent) held.push_back(connectTo(server.ports().entry));
    for (int slow = 0; slow < 2; ++slow) {
        sendText(held.emplace_back(connectTo(server.ports().entry)), "GET /entry_server/check_version_update HT");
    }
    const std::string reply =
        exchangeHttp(server.ports().entry, httpRequest("GET", "/entry_server/check_version_update"));
    EXPECT_EQ(statusOf(reply), 200);
    // None of them had to end before the caller was answered.
    for (const TcpSocket& connection : held) EXPECT_FALSE(isClosedByServer(connection));
}

TEST(HttpPorts, CutsOffARequestThatTricklesInPastItsDeadline) {
    HttpListener listener(0, [](const HttpCall&) { return HttpReply{"answered"}; }, {.requestSeconds = 1});
    TcpSocket slow = connectTo(listener.port());
    sendText(slow, "GET / HTTP/1.1\r\nX-Slow: ");
    // A byte now and then, each well within the wait for one read; the whole request never comes.
    bool cut = false;
    while (!cut && !testDeadline::hasGivenUp()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cut = isClosedByServer(slow);
        if (!cut) sendText(slow, "x");
    }
    EXPECT_TRUE(cut);
    EXPECT_EQ(bodyOf(exchangeHttp(listener.port(), httpRequest("GET", "/"))), "answered");
}

/// A port that answers with the size of the body it was given.
HttpListener measuring(HttpListener::Limits limits, HttpListener::Clock clock = {}) {
    return HttpListener(
        0, [](const HttpCall& call) { return HttpReply{std::to_string(call.body.size())}; }, limits, std::move(clock));
}

struct Sent {
    size_t bytes = 0;
    /// Before `most` had gone.
    bool cut = false;
    std::string reply;
};

/// Sends `head`, then `piece` again and again while reading what comes back, until the server cuts the connection
/// off or `most` bytes have gone.
Sent sendUntilCut(int port, const std::string& head, const std::string& piece, size_t most) {
    TcpSocket socket = connectTo(port);
    Sent sent;
    std::string pending = head;
    std::array<uint8_t, 65536> into;
    try {
        while (sent.bytes < most && !testDeadline::hasGivenUp()) {
            if (pending.empty()) pending = piece;
            const size_t count =
                socket.send(std::span(reinterpret_cast<const uint8_t*>(pending.data()), pending.size()));
            pending.erase(0, count);
            sent.bytes += count;
            const std::optional<size_t> got = socket.receive(into);
            if (got == 0u) return {sent.bytes, true, sent.reply};
            if (got) sent.reply.append(into.begin(), into.begin() + static_cast<ptrdiff_t>(*got));
            if (count == 0) {
                pollfd watched{socket.descriptor(), POLLIN | POLLOUT, 0};
                ::poll(&watched, 1, 100);
            }
        }
    } catch (const std::system_error&) {
        sent.cut = true;
    }
    return sent;
}

/// However a body is framed, the port reads no more than its limit allows, and a body that no client of ours sends
/// encoded is refused before it is read.
TEST(HttpPorts, StopsReadingABodyPastItsLimitWhateverItsFraming) {
    constexpr size_t kLimit = 1 << 20;
    HttpListener listener = measuring({.largestBody = kLimit, .requestSeconds = 60});
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 16, std::string(1 << 16, 'x'));
    const std::pair<std::string, std::string> endless[] = {
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
        {"POST / HTTP/1.1\r\nContent-Length: 100000000000\r\n\r\n", std::string(1 << 16, 'x')},
        {"GET / HTTP/1.1\r\n", "X-Padding: " + std::string(4000, 'x') + "\r\n"},
    };
    for (const auto& [head, piece] : endless) {
        SCOPED_TRACE(head);
        // The system's buffers on loopback take some tens of megabytes beyond what the port reads.
        const Sent sent = sendUntilCut(listener.port(), head, piece, 64 * kLimit);
        EXPECT_TRUE(sent.cut) << head;
        if (!sent.reply.empty()) EXPECT_THAT(statusOf(sent.reply), testing::AnyOf(413, 431)) << head;
    }

    std::string chunked = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int count = 0; count < 8; ++count) chunked += chunk;
    EXPECT_EQ(bodyOf(exchangeHttp(listener.port(), chunked + "0\r\n\r\n")), std::to_string(8 << 16));

    // "abc" a thousand times, as gzip writes it: inflated, it would be 3000 bytes.
    const std::string packed(
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xed\xc2\x41\x11\x00\x00\x0c\x02\xa0\xac\x6a\xff\x0e\xab\xb1\x07\x1c"
        "\xe9\xa2\xaa\xaa\xfe\x7e\x0b\x45\xb9\x2b\xb8\x0b\x00\x00",
        41);
    for (const std::string encoding : {"gzip", "deflate", "br", "x-unknown"}) {
        const std::string reply =
            exchangeHttp(listener.port(), httpRequest("POST", "/", {{"Content-Encoding", encoding}}, packed));
        EXPECT_EQ(statusOf(reply), 415) << encoding;
    }
    EXPECT_EQ(
        bodyOf(exchangeHttp(listener.port(), httpRequest("POST", "/", {{"Content-Encoding", "identity"}}, "abc"))),
        "3");
}

size_t residentBytes() {
#if __has_feature(address_sanitizer)
    // The sanitizer's allocator keeps what is freed for a while, to catch a late use; what the listener has given
    // back is told only once that is let go.
    __sanitizer_purge_allocator();
#endif
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

/// Bodies refused at the limit, read at once on threads of their own, leave the memory where it was.
TEST(HttpPorts, GivesTheMemoryOfARefusedBodyBack) {
    HttpListener listener = measuring({});
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 20, std::string(1 << 20, 'x'));
    const auto refuse = [&] {
        std::vector<std::thread> posts;
        for (int count = 0; count < 4; ++count) {
            posts.emplace_back([&] {
                EXPECT_TRUE(sendUntilCut(listener.port(), "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                                         chunk, 256 << 20)
                                .cut);
            });
        }
        for (std::thread& post : posts) post.join();
    };
    refuse();
    const size_t before = residentBytes();
    refuse();
    refuse();
    EXPECT_LT(residentBytes(), before + (8 << 20));
}

/// A connection that has sent nothing, or only part of its head or of the body that it announces, holds no thread,
/// and is cut off when its time to send them is up.
TEST(HttpPorts, AnswersACallerAtOnceWhileManyConnectionsSendNothingOrPartOfARequest) {
    std::atomic<double> now = 100;
    HttpListener listener =
        measuring({.requestSeconds = 60, .mostConnections = 2, .mostArriving = 100}, [&] { return now.load(); });
    std::vector<TcpSocket> silent;
    for (int count = 0; count < 110; ++count) silent.push_back(connectTo(listener.port()));
    for (int count = 80; count < 90; ++count) sendText(silent[count], "POST / HTTP/1.1\r\nContent-Le");
    for (int count = 90; count < 110; ++count)
        sendText(silent[count], "POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\n" + std::string(999, 'x'));
    // Past the bound on the silent, those that waited longest made room.
    const auto cutOff = [&](size_t first, size_t end) {
        const auto allCut = [&] {
            return std::all_of(silent.begin() + static_cast<ptrdiff_t>(first),
                               silent.begin() + static_cast<ptrdiff_t>(end),
                               [](const TcpSocket& socket) { return isClosedByServer(socket); });
        };
        while (!allCut() && !testDeadline::hasGivenUp()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return allCut();
    };
    EXPECT_TRUE(cutOff(0, 10));
    EXPECT_FALSE(isClosedByServer(silent[10]));
    const std::string reply = exchangeHttp(listener.port(), httpRequest("POST", "/", {}, "abc"));
    EXPECT_EQ(bodyOf(reply), "3");
    // Its body's last byte comes late, yet in time.
    sendText(silent[109], "x");
    std::string late;
    std::array<uint8_t, 4096> into;
    while (bodyOf(late) != "1000" && !testDeadline::hasGivenUp()) {
        pollfd watched{silent[109].descriptor(), POLLIN, 0};
        ::poll(&watched, 1, 100);
        if (const std::optional<size_t> got = silent[109].receive(into); got && *got > 0)
            late.append(into.begin(), into.begin() + static_cast<ptrdiff_t>(*got));
    }
    EXPECT_EQ(bodyOf(late), "1000");
    now = 100 + 61;
    EXPECT_TRUE(cutOff(10, silent.size() - 1));
}

TEST(HttpPorts, AnswersAFewRangesThatDoNotOverlapAndRefusesTheRest) {
    const TestServer server;
    const auto ask = [&](const std::string& ranges) {
        return exchangeHttp(server.ports().entry, httpRequest("GET", "/resources.zip", {{"Range", "bytes=" + ranges}}));
    };
    EXPECT_EQ(bodyOf(ask("0-99")).size(), 100u);
    EXPECT_EQ(statusOf(ask("0-99,200-299,-100")), 206);

    std::string whole = "0-";
    for (int more = 1; more < 800; ++more) whole += ",0-";
    for (const std::string& refused :
         {std::string("0-99,50-149"), std::string("-100,0-"), std::string("0-9,10-19,20-29,30-39,40-49"), whole}) {
        const std::string reply = ask(refused);
        EXPECT_EQ(statusOf(reply), 416) << refused.substr(0, 40);
        EXPECT_LT(reply.size(), 1000u);
    }
}

std::string form(const std::string& picture) {
    return "--b\r\nContent-Disposition: form-data; name=\"FileContent\"; filename=\"icon\"\r\nContent-Type: "
           "image/png\r\n\r\n" +
           picture + "\r\n--b--\r\n";
}

TEST(FileServer, KeepsOnlyAPictureThatTheGameServerAllowed) {
    TestServer server;
    BareClient client(server);
    const uint32_t me = client.logIn().player_id;
    const auto upload = [&](uint32_t id, const std::string& picture) {
        return statusOf(exchangeHttp(
            server.ports().file, httpRequest("POST", fmt::format("/file_server/upload?player_id={}", id),
                                             {{"Content-Type", "multipart/form-data; boundary=b"}}, form(picture))));
    };
    const auto download = [&](uint32_t id) {
        return exchangeHttp(server.ports().file,
                            httpRequest("GET", fmt::format("/file_server/download?player_id={}&index=1", id)));
    };
    EXPECT_EQ(upload(me, "PNG"), 403);

    client.ask<cs_request_type::player_icon_request>();
    EXPECT_EQ(upload(me + 1, "PNG"), 403);
    EXPECT_EQ(upload(me, std::string(kLargestPicture + 1, 'x')), 413);
    EXPECT_EQ(upload(me, std::string(1 << 20, 'x')), 413);
    EXPECT_EQ(statusOf(download(me)), 404);
    EXPECT_EQ(upload(me, std::string(kLargestPicture, 'x')), 200);
    EXPECT_EQ(bodyOf(download(me)).size(), kLargestPicture);
    // One permission is good for one picture.
    EXPECT_EQ(upload(me, "PNG"), 403);
}

TEST(EntryServer, ListsOnlyTheRoleOfAPlayerWhoExists) {
    TestServer server;
    const auto roles = [&](const std::string& account) {
        return bodyOf(
            exchangeHttp(server.ports().entry, httpRequest("GET", "/entry_server/server_list?userid=" + account)));
    };
    EXPECT_THAT(roles("veteran_new"), Not(HasSubstr("role_name")));
    EXPECT_EQ(server.world().findPlayer("veteran_new"), nullptr);

    // A veteran is seeded at his first login.
    BareClient veteran(server, "veteran_new");
    EXPECT_EQ(veteran.logIn().player_info.name, "Veteran_new");
    EXPECT_EQ(veteran.snapshot().player_info.level, 80);
    EXPECT_THAT(roles("veteran_new"), HasSubstr(R"("role_name":"Veteran_new")"));
}

}  // namespace
}  // namespace legions::localserver
