/*
 * Parses the entry server's JSON reply once, in the constructor, into a list sorted by descending
 * order number, and answers queries on that list afterwards. Server entries are strict, so a bad
 * one throws out of the constructor, while a bad role entry is logged and skipped. Servers with a
 * role are remembered by id, in the order of the reply's role entries. The queries scan the list
 * and mostly hand out pointers or references into it, which must not outlive the ServerList;
 * tabs() returns copies.
 */
#include "platform/sdk/server_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/log.h"
#include "base/text/strings.h"

namespace legions {
namespace {

using Json = nlohmann::json;

// A value that is not a string gives its JSON text, so 7 and "7" read the same. A missing field
// throws from at().
std::string textOf(const Json& entry, const char* field) {
    const Json& value = entry.at(field);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Numbers may come as texts.
int32_t numberOf(const Json& entry, const char* field) {
    // The 64-bit parse leaves room for the range check: 2147483648 is refused instead of being cut
    // off by the cast.
    const std::optional<int64_t> number = parseInteger(textOf(entry, field));
    if (!number || !std::in_range<int32_t>(*number)) fail("{} is no number: {}", field, textOf(entry, field));
    return static_cast<int32_t>(*number);
}

ServerInfo readServer(const Json& entry) {
    return {numberOf(entry, "id"),           textOf(entry, "ip"),    numberOf(entry, "state"), textOf(entry, "name"),
            numberOf(entry, "order_number"), numberOf(entry, "port")};
}

/// A role that cannot be read must not keep the player from choosing a server.
std::optional<ServerRole> readRole(const Json& entry) {
    try {
        ServerRole role{numberOf(entry, "server_id"), textOf(entry, "role_name"), numberOf(entry, "role_level"),
                        textOf(entry, "role_icon")};
        if (role.PlayerIcon.empty() && isDebugBuild()) logError("the role {} has no icon", role.PlayerName);
        return role;
    } catch (const std::exception&) {
        // contains() is asked first because textOf() throws on a missing field, and an exception
        // from inside this handler would leave readRole().
        for (const char* field : {"server_id", "role_name", "role_level", "role_icon"})
            logWarning("====== {} ======\n{}", field, entry.contains(field) ? textOf(entry, field) : "");
        return std::nullopt;
    }
}

}  // namespace

ServerList::ServerList(std::string_view reply) {
    const Json parsed = Json::parse(reply);
    for (const Json& entry : parsed.at("servers")) {
        // The entry is parsed before its id is looked up, so a malformed duplicate still fails the
        // whole reply.
        if (ServerInfo server = readServer(entry); !find(server.ID)) list_servers_.push_back(std::move(server));
    }
    if (list_servers_.empty()) fail("the list names no server");
    // Servers with equal order numbers keep the order of the reply, as the sort is stable.
    stableSort(list_servers_, [](const ServerInfo& a, const ServerInfo& b) { return a.Order > b.Order; });

    for (const Json& entry : parsed.value("player_list", Json::array())) {
        const std::optional<ServerRole> role = readRole(entry);
        const auto server =
            role ? std::ranges::find(list_servers_, role->ServerId, &ServerInfo::ID) : list_servers_.end();
        // Skips an unreadable role, a role on an unlisted server and a second role on the same
        // server. Each remembered id is therefore unique and present in the list, which offer()
        // relies on when it dereferences find().
        if (server == list_servers_.end() || server->playerInfo) continue;
        server->playerInfo = role;
        list_serverOwnRole_.push_back(server->ID);
    }
}

const ServerInfo* ServerList::find(int32_t id) const {
    const auto found = std::ranges::find(list_servers_, id, &ServerInfo::ID);
    return found == list_servers_.end() ? nullptr : &*found;
}

// As the list is sorted, the first hit is the busy server with the highest order number.
const ServerInfo* ServerList::firstBusy() const {
    const auto found = std::ranges::find(list_servers_, ServerInfo::kBusy, &ServerInfo::State);
    return found == list_servers_.end() ? nullptr : &*found;
}

const ServerInfo& ServerList::offer(std::optional<int32_t> lastServer) const {
    if (lastServer) {
        if (const ServerInfo* last = find(*lastServer)) return *last;
        logError("the last server, {}, is not in the list", *lastServer);
    }
    // With roles on servers 4 and 9 and only 9 busy, 9 is offered even if a newer busy server has
    // no role.
    for (const int32_t id : list_serverOwnRole_) {
        if (find(id)->State == ServerInfo::kBusy) return *find(id);
    }
    return firstBusy() ? *firstBusy() : list_servers_.at(0);
}

std::vector<ServerList::Tab> ServerList::tabs() const {
    std::vector<Tab> tabs(1);
    const ServerInfo* busy = firstBusy();
    if (busy) tabs.front().push_back(*busy);
    for (const ServerInfo& server : list_servers_) {
        // A size of 1 means that only the front tab exists, so the first server opens a group
        // whatever the front tab holds. 45 servers give groups of 20, 20 and 5 behind it.
        if (tabs.size() == 1 || tabs.back().size() == one_group_count) tabs.emplace_back();
        tabs.back().push_back(server);
        // The busy server already leads the front tab. It is recognised by address, so the loop
        // variable must stay a reference into the list.
        if (server.playerInfo && busy && busy != &server) tabs.front().push_back(server);
    }
    return tabs;
}

}  // namespace legions
