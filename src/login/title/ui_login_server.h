#pragma once

#include "engine/object/component.h"
#include "platform/sdk/server_list.h"

namespace legions {

class ServerLabel;
class UI_ServerList;

/// The box of the login panel that shows the chosen server, and opens the list of them all.
class UI_Login_Server final : public Component {
public:
    /// Offers one of these servers: the one that the account last chose, when there is one.
    void Show(const ServerList& servers, const std::string& account);
    const ServerInfo& LoginServerInfo() const { return curServer_; }
    /// Remembers the chosen server for the account's next start.
    void Save() { SaveFor(account_); }
    void SaveFor(const std::string& account);

    void describe(Fields& f) override;

private:
    void ShowServerList();
    void Change(const ServerInfo& server);

    Ref<ServerLabel> label_;
    Ref<UI_ServerList> serverListPanel_;
    ServerList servers_;
    ServerInfo curServer_;
    std::string account_;
};

}  // namespace legions
