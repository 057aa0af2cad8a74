#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace legions {

/// The account's role on one server.
struct ServerRole {
    int32_t ServerId = 0;
    std::string PlayerName;
    int32_t PlayerLevel = 0;
    std::string PlayerIcon;
};

struct ServerInfo {
    static constexpr int32_t kClosed = 0;
    static constexpr int32_t kBusy = 1;

    int32_t ID = 0;
    std::string IP;
    int32_t State = 0;
    std::string Name;
    /// The number that players see; higher is newer.
    int32_t Order = 0;
    int32_t Port = 0;
    std::optional<ServerRole> playerInfo{};
};

/// The entry server's list of game servers.
class ServerList {
public:
    using Tab = std::vector<ServerInfo>;
    static constexpr size_t one_group_count = 20;

    ServerList() = default;
    /// Throws when the reply cannot be read or names no server. Of entries with one id the first counts.
    explicit ServerList(std::string_view reply);

    /// Null when there is none.
    const ServerInfo* find(int32_t id) const;
    bool isNewest(const ServerInfo& server) const { return server.ID == list_servers_.at(0).ID; }
    /// The server of the last login; else a busy one, with a role if possible; else the newest.
    const ServerInfo& offer(std::optional<int32_t> lastServer) const;
    /// The suggested servers, then all of them in groups, newest first.
    std::vector<Tab> tabs() const;

private:
    const ServerInfo* firstBusy() const;

    /// Newest first.
    std::vector<ServerInfo> list_servers_;
    std::vector<int32_t> list_serverOwnRole_;
};

}  // namespace legions
