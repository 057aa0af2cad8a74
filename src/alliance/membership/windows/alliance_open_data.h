#pragma once

#include <functional>
#include <memory>

#include "engine/object/node.h"
#include "engine/object/ref.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Alliance" on one of its tabs; without a record, on the information.
struct UI_AllianceData : OpenData {
    E_g_function tabType = E_g_function::alliance_info;
};

class AllianceMember;
struct cs_alliance_list_req;

/// Opens "UI_AllianceSearch"; the callback would take a found page of alliances, but the window never calls it.
struct UI_AllianceSearchData : OpenData {
    std::function<void(const cs_alliance_list_req&)> eventCB;
};

/// Opens "UI_AllianceMemberMenu" on another member.
struct UI_AllianceMemberMenuData : OpenData {
    /// The touched row, beside which the menu opens; without one it opens in the middle.
    Ref<Node> transform;
    std::shared_ptr<AllianceMember> sta;
};

/// Opens "UI_AllianceRequestList" on the requests to join, or with `Invited` on the player's invitations.
struct UI_AllianceRequestListData : OpenData {
    enum class allianceRequestType { claimed, Invited };
    allianceRequestType curRequestType = allianceRequestType::claimed;
};

}  // namespace legions
