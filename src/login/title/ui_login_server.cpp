/*
 * Keeps the chosen server and its label in step, since both are set in Change alone. Show starts
 * with what the list offers for the stored ID, a choice in the server list panel replaces it, and
 * Save stores the ID of the one chosen last.
 */
#include "login/title/ui_login_server.h"

#include <optional>

#include "engine/services/preferences.h"
#include "login/title/server_label.h"
#include "login/title/ui_server_list.h"

namespace legions {
namespace {

/// The server that was last logged in with on this device, whichever account it was.
constexpr const char* kLastServerKey = "LastServer";

std::optional<int32_t> lastServer() {
    // A missing key is thus told apart from every stored number, 0 included.
    if (!Preferences::has(kLastServerKey)) return std::nullopt;
    return Preferences::getInt(kLastServerKey);
}

}  // namespace

LEGIONS_COMPONENT(UI_Login_Server);

void UI_Login_Server::describe(Fields& f) {
    f.field("serverLabel", label_);
    f.field("UIServerList", serverListPanel_);
    f.method("ShowServerList", &UI_Login_Server::ShowServerList);
    f.method("OnButtonLogin", &UI_Login_Server::Save);
}

void UI_Login_Server::Show(const ServerList& servers) {
    // Must precede Change, which asks servers_ whether the server is the newest.
    servers_ = servers;
    Change(servers_.offer(lastServer()));
}

void UI_Login_Server::Save() {
    Preferences::setInt(kLastServerKey, curServer_.ID);
}

void UI_Login_Server::ShowServerList() {
    serverListPanel_->setActive(true);
    serverListPanel_->Init(servers_, whileAlive(this, &UI_Login_Server::Change));
}

void UI_Login_Server::Change(const ServerInfo& server) {
    curServer_ = server;
    label_->show(server, servers_.isNewest(server));
}

}  // namespace legions
