#pragma once

#include <functional>
#include <map>
#include <string>

namespace legions::localserver {

class World;

/// The content network shares the entry server's port. The battle check service listens on two ports: one for the
/// battle editor's verifications, one for the tests that the game server asks of a client.
enum class HttpHost { Entry, File, Log, BattleCheck };

struct HttpCall {
    std::string method;
    std::string path;
    /// Decoded.
    std::map<std::string, std::string> query;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The fields of a multipart form, which then has no `body`.
    std::map<std::string, std::string> parts;

    /// Empty when the key is absent.
    std::string parameter(const std::string& key) const {
        const auto found = query.find(key);
        return found == query.end() ? std::string() : found->second;
    }
};

/// With status 200, HEAD and range requests are answered from the whole body.
struct HttpReply {
    std::string body{};
    int status = 200;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers{};
    /// When not negative, the connection breaks after that many bytes of the body.
    long cutAfter = -1;
    /// When false, the reply names no length: its body ends where the connection does.
    bool announcesLength = true;
};

using HttpHandler = std::function<HttpReply(World&, const HttpCall&)>;

}  // namespace legions::localserver
