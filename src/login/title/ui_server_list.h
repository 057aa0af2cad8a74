#pragma once

#include <functional>

#include "engine/object/component.h"
#include "platform/sdk/server_list.h"

namespace legions {

class RecycleScroller;
class UIToggleContainer;

/// The panel of all servers, in tabs. A tap on one chooses it and hides the panel.
class UI_ServerList final : public Component {
public:
    void Init(const ServerList& servers, std::function<void(const ServerInfo&)> chosen);
    void describe(Fields& f) override;

private:
    void EventChecked(const ServerList::Tab& servers);
    void ServerCellInit(Node& cell, int index);
    void EventClickServerCell(const ServerInfo& server);
    void hide() { setActive(false); }

    Ref<UIToggleContainer> toggleContainer_;
    Ref<RecycleScroller> scroller_;
    Ref<Node> serverCell_;
    ServerList servers_;
    /// Those of the tab on show.
    ServerList::Tab serverInfos_;
    std::function<void(const ServerInfo&)> chosen_;
};

}  // namespace legions
