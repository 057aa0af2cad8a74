#include "login/title/ui_login_server.h"

#include "engine/services/preferences.h"
#include "login/title/server_label.h"
#include "login/title/ui_login_development_panel.h"
#include "login/title/ui_server_list.h"

namespace legions {
namespace {

/// Where the last server was kept before each account had its own; it was that of the account last logged in.
constexpr const char* kSharedLastServerKey = "LastServer";

std::string lastServerKey(const std::string& account) {
    return fmt::format("{}|LastServer", account);
}

std::optional<int32_t> lastServerOf(const std::string& account) {
    if (const std::string key = lastServerKey(account); Preferences::has(key)) return Preferences::getInt(key);
    const bool wasLast = account == Preferences::getString(UI_Login_DevelopmentPanel::Login_UID);
    if (wasLast && Preferences::has(kSharedLastServerKey)) return Preferences::getInt(kSharedLastServerKey);
    return std::nullopt;
}

}  // namespace

LEGIONS_COMPONENT(UI_Login_Server);

void UI_Login_Server::describe(Fields& f) {
    f.field("serverLabel", label_);
    f.field("UIServerList", serverListPanel_);
    f.method("ShowServerList", &UI_Login_Server::ShowServerList);
    f.method("OnButtonLogin", &UI_Login_Server::Save);
}

void UI_Login_Server::Show(const ServerList& servers, const std::string& account) {
    servers_ = servers;
    account_ = account;
    Change(servers_.offer(lastServerOf(account)));
}

void UI_Login_Server::SaveFor(const std::string& account) {
    Preferences::setInt(lastServerKey(account), curServer_.ID);
    Preferences::remove(kSharedLastServerKey);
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
