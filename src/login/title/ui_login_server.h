#pragma once

#include "engine/object/component.h"
#include "platform/sdk/server_list.h"

namespace legions {

class ServerLabel;
class UI_ServerList;

/// The box of the login panel that shows the chosen server, and opens the list of them all.
class UI_Login_Server final : public Component {
public:
    /// Offers one of these servers: the one last logged in with on this device, when there is one.
    void Show(const ServerList& servers);
    const ServerInfo& LoginServerInfo() const { return curServer_; }
    /// Remembers the chosen server for the device's next start, whoever logs in then.
    void Save();

    void describe(Fields& f) override;

private:
    void ShowServerList();
    void Change(const ServerInfo& server);

    Ref<ServerLabel> label_;
    Ref<UI_ServerList> serverListPanel_;
    ServerList servers_;
    ServerInfo curServer_;
};

}  // namespace legions
