/*
 * Lists the servers by tab and reports the one tapped. Init builds a toggle for each tab, a
 * checked toggle loads its tab into the scroller, and a tap on a cell passes its server to the
 * callback from Init before the panel hides. Init can be called again, as it resets the toggles
 * and replaces the list and the callback.
 */
#include "login/title/ui_server_list.h"

#include "core/text/string_util.h"
#include "login/title/server_label.h"
#include "player/widgets/ui_player_icon.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

class UI_ServerList_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("serverLabel", label_);
        f.field("PlayerIcon", playerIcon_);
        f.field("PlayerInfo", playerInfo_);
    }

    void Initialize(const ServerInfo& server, bool isNewest) {
        label_->show(server, isNewest);
        const std::optional<ServerRole>& role = server.playerInfo;
        // Both are set whether or not there is a role: a cell used again must drop the role of the
        // server it showed before.
        playerInfo_->setActive(role.has_value());
        playerIcon_->setActive(role.has_value());
        if (!role) return;
        playerIcon_->initializeWithIconName(role->PlayerIcon);
        playerInfo_->format("UI_ServerList_Cell_PlayerInfo", RichTextUtil::Inert(role->PlayerName), role->PlayerLevel);
    }

private:
    Ref<ServerLabel> label_;
    Ref<UI_PlayerIcon> playerIcon_;
    Ref<UIText> playerInfo_;
};
LEGIONS_COMPONENT(UI_ServerList_Cell);

}  // namespace

LEGIONS_COMPONENT(UI_ServerList);

void UI_ServerList::describe(Fields& f) {
    f.field("toggleContainer", toggleContainer_);
    f.field("ServerCellScroller", scroller_);
    f.field("ServerCell", serverCell_);
    f.method("hide", &UI_ServerList::hide);
}

// The callback is later called without a test, so it must not be empty.
void UI_ServerList::Init(const ServerList& servers, std::function<void(const ServerInfo&)> chosen) {
    servers_ = servers;
    chosen_ = std::move(chosen);
    toggleContainer_->ResetAll();
    int index = 0;
    for (const ServerList::Tab& tab : servers_.tabs()) {
        UIToggle& toggle = toggleContainer_->CreateOne(index);
        // The first tab is the suggested one. The others are named by the Order of their last and
        // first servers, so a tab that runs from 20 down to 11 reads "11 - 20"; such a tab must
        // not be empty. The increment comes after the comparison, and CreateOne has already used
        // the index.
        toggle.SetText(index++ == 0 ? StringUtil::ToLocal("ui_serverList_suggest")
                                    : formatText("{0} - {1}", tab.back().Order, tab.front().Order));
        // The lambda holds its own copy of the tab, so it does not depend on what tabs() returned.
        toggle.SetEventChecked(whileAlive(this, [this, tab] { EventChecked(tab); }));
    }
    toggleContainer_->SetChecked(0, true);
}

void UI_ServerList::EventChecked(const ServerList::Tab& servers) {
    // Must be replaced before Reload, because ServerCellInit looks its server up here by index.
    serverInfos_ = servers;
    scroller_->Initialize(whileAlive(this, &UI_ServerList::ServerCellInit), *serverCell_);
    scroller_->Reload(static_cast<int>(serverInfos_.size()));
}

void UI_ServerList::ServerCellInit(Node& cell, int index) {
    const ServerInfo& server = serverInfos_.at(index);
    cell.get<UI_ServerList_Cell>().Initialize(server, servers_.isNewest(server));
    // The handler is replaced, not added, so a cell used again answers only for its present
    // server. That server is captured by copy, and the tap stays right even after serverInfos_ has
    // changed.
    cell.get<UIClickable>().EventPointerClick.replace(this, [this, server] { EventClickServerCell(server); });
}

void UI_ServerList::EventClickServerCell(const ServerInfo& server) {
    chosen_(server);
    hide();
}

}  // namespace legions
