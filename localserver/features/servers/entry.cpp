// The entry server's part in a login: client version, server list and verification.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/servers/home_server.h"
#include "localserver/net/tcp_listener.h"
#include "protocol/catalogue/record_info.h"
#include "protocol/messages/login.h"
#include "tables/rows/role.h"

namespace legions::localserver {
namespace {

using Json = nlohmann::json;

HttpReply reply(const Json& body) {
    return {body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpReply checkVersion(World&, const HttpCall&) {
    return reply({{"result", "ok"}});
}

struct ServerEntry {
    int id;
    /// The number that players see; higher is newer.
    int order;
    const char* name;
    /// 0 closed, 1 busy, 2 new.
    int state;
};

constexpr int kBusy = 1;

// All of them lead to the one world: the three of today, and the twenty that opened before them, so that the list
// comes in tabs of twenty as a real one does.
// clang-format off
constexpr ServerEntry kServers[] = {
    {kServerId, 21, kServerName, kBusy},
    {2, 22, "Eastern Marches", 0},
    {3, 23, "Northern Frontier", 2},
    {4, 1, "Old Capital", kBusy},
    {5, 2, "Salt Coast", kBusy},
    {6, 3, "Red Cliffs", kBusy},
    {7, 4, "Jade Pass", kBusy},
    {8, 5, "Willow Ford", kBusy},
    {9, 6, "Iron Hills", kBusy},
    {10, 7, "Crane Lake", kBusy},
    {11, 8, "Amber Plain", kBusy},
    {12, 9, "Pine Ridge", kBusy},
    {13, 10, "Twin Rivers", kBusy},
    {14, 11, "Stone Gate", kBusy},
    {15, 12, "Silk Road", kBusy},
    {16, 13, "Cloud Peak", kBusy},
    {17, 14, "Bronze Bay", kBusy},
    {18, 15, "Autumn Vale", kBusy},
    {19, 16, "Thunder Gorge", kBusy},
    {20, 17, "Lotus Marsh", kBusy},
    {21, 18, "Wolf Steppe", kBusy},
    {22, 19, "Moon Harbour", kBusy},
    {23, 20, "Plum Garden", kBusy},
};
// clang-format on

HttpReply serverList(World& world, const HttpCall& call) {
    Json servers = Json::array();
    for (const auto& [id, order, name, state] : kServers) {
        servers.push_back({{"order_number", order},
                           {"id", id},
                           {"ip", kLoopback},
                           {"state", state},
                           {"name", name},
                           {"port", world.ports.game}});
    }
    Json roles = Json::array();
    // Only a player who has logged in has a role; asking makes none, as anyone may ask for any name.
    const Player* player = world.findPlayer(call.parameter("userid"));
    if (player && player->hasRole()) {
        const cs_player_id& card = player->state.player_info;
        roles.push_back({{"server_id", kServerId},
                         {"role_name", card.name},
                         {"role_level", card.level},
                         {"role_icon", g_role_info_k.at(card.role_id).player_icon}});
    }
    return reply({{"result", "ok"}, {"servers", servers}, {"player_list", roles}});
}

bool isClosed(const std::string& serverId) {
    return std::ranges::any_of(kServers, [&](const ServerEntry& server) {
        return server.state == 0 && std::to_string(server.id) == serverId;
    });
}

/// Whether the game server's login can carry the account's name.
bool fitsTheLogin(const std::string& account) {
    return !account.empty() && account.size() <= cs_login_info::recordInfo().find("userid")->maximum;
}

/// Any account is welcome: the server is reachable from this machine only. An account that has a role, or a token
/// still, has been here before.
HttpReply verifyLogin(World& world, const HttpCall& call) {
    const std::string account = call.parameter("userid");
    if (!fitsTheLogin(account)) return reply({{"result", "error"}, {"reason", "entry_tips_loginerror"}});
    if (isClosed(call.parameter("server_id")))
        return reply({{"result", "error"}, {"reason", "entry_tips_serverClosed"}});
    const Player* player = world.findPlayer(account);
    const bool isNew =
        !account.starts_with(kVeteran) && !world.sessions.knows(account) && !(player && player->hasRole());
    const std::string& token = world.sessions.give(account, fmt::format("{:016x}", world.random.next()));
    return reply({{"result", "ok"}, {"is_new", isNew ? "1" : "0"}, {"session", token}});
}

const Feature entry("entry", [](Feature& feature) {
    feature.route(HttpHost::Entry, "/entry_server/check_version_update", checkVersion);
    feature.route(HttpHost::Entry, "/entry_server/server_list", serverList);
    feature.route(HttpHost::Entry, "/entry_server/login_verify", verifyLogin);
});

}  // namespace
}  // namespace legions::localserver
