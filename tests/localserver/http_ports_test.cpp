#include <gmock/gmock.h>
#include <poll.h>

#include <thread>

#include "localserver/features/servers/pictures.h"
#include "localserver/world/player.h"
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
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool cut = false;
    while (!cut && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cut = isClosedByServer(slow);
        if (!cut) sendText(slow, "x");
    }
    EXPECT_TRUE(cut);
    EXPECT_EQ(bodyOf(exchangeHttp(listener.port(), httpRequest("GET", "/"))), "answered");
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
    EXPECT_THAT(roles("veteran_unseen"), Not(HasSubstr("role_name")));
    EXPECT_EQ(server.world().findPlayer("veteran_unseen"), nullptr);

    // A veteran is seeded at his first login.
    BareClient veteran(server, "veteran_unseen");
    EXPECT_EQ(veteran.logIn().player_info.name, "Veteran_unseen");
    EXPECT_EQ(veteran.snapshot().player_info.level, 80);
    EXPECT_THAT(roles("veteran_unseen"), HasSubstr(R"("role_name":"Veteran_unseen")"));
}

}  // namespace
}  // namespace legions::localserver
