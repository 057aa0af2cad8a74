// The entry server's part in a login: client version, server list and verification.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "localserver/feature.h"
#include "localserver/net/tcp_listener.h"
#include "tables/rows/role.h"

namespace legions::localserver {
namespace {

using Json = nlohmann::json;

// Answers a client's login calls in JSON: the version check, the server list with the account's
// role, and the verification that issues a session token. The list only reads the world, except
// that roleOf may bring a veteran into being, while verifyLogin writes the token into
// world.sessions under the account. Every answer goes through reply, which replaces invalid UTF-8
// in names where the JSON library's default would throw.
HttpReply reply(const Json& body) {
    return {body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

/// A veteran has a role before ever being seen.
Player* roleOf(World& world, const std::string& account) {
    // A veteran never comes back as null; for others findPlayer may give null, which serverList
    // reads as having no role.
    return account.starts_with(kVeteran) ? &world.player(account) : world.findPlayer(account);
}

HttpReply checkVersion(World&, const HttpCall&) {
    return reply({{"result", "ok"}});
}

HttpReply serverList(World& world, const HttpCall& call) {
    // All of them lead to the one world.
    const auto server = [&](int id, const char* name, int state) -> Json {
        // The address and port are the same for each entry, so only number, name and state tell
        // the servers apart.
        return {{"order_number", id}, {"id", id},     {"ip", kLoopback},
                {"state", state},     {"name", name}, {"port", world.ports.game}};
    };
    const Json servers = {server(kServerId, "Home Province", 1), server(2, "Eastern Marches", 0),
                          server(3, "Northern Frontier", 2)};
    Json roles = Json::array();
    const Player* player = roleOf(world, call.parameter("userid"));
    // A player whose name is still empty is left out of the list, just like an unknown account.
    if (player && !player->state.player_info.name.empty()) {
        const cs_player_id& card = player->state.player_info;
        roles.push_back({{"server_id", kServerId},
                         {"role_name", card.name},
                         {"role_level", card.level},
                         {"role_icon", g_role_info_k.at(card.role_id).player_icon}});
    }
    return reply({{"result", "ok"}, {"servers", servers}, {"player_list", roles}});
}

/// Any account is welcome: the server is reachable from this machine only.
HttpReply verifyLogin(World& world, const HttpCall& call) {
    const std::string account = call.parameter("userid");
    if (account.empty()) return reply({{"result", "error"}, {"reason", "entry_tips_loginerror"}});
    // This must be worked out before the next line, whose operator[] inserts the account and would
    // make everyone look known.
    const bool isNew = !account.starts_with(kVeteran) && !world.sessions.contains(account);
    // A repeated login overwrites the token, so an account has one at a time. It is padded to 16
    // hex digits: 0xab becomes 00000000000000ab.
    const std::string& token = world.sessions[account] = fmt::format("{:016x}", world.random.next());
    return reply({{"result", "ok"}, {"is_new", isNew ? "1" : "0"}, {"session", token}});
}

const Feature entry("entry", [](Feature& feature) {
    feature.route(HttpHost::Entry, "/entry_server/check_version_update", checkVersion);
    feature.route(HttpHost::Entry, "/entry_server/server_list", serverList);
    feature.route(HttpHost::Entry, "/entry_server/login_verify", verifyLogin);
});

}  // namespace
}  // namespace legions::localserver
