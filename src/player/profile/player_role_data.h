#pragma once

#include <optional>

#include "engine/object/node.h"
#include "protocol/messages/login.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_PlayerRole".
struct PlayerRoleData : OpenData {
    /// The figure on the stage of PlayerShowRenderTexture.
    Ref<Node> humanModel;

    /// None for the logged-in player.
    std::optional<cs_player_show> otherPlayerInfo;
};

}  // namespace legions
