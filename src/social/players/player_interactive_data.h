#pragma once

#include <memory>

#include "protocol/messages/login.h"
#include "ui/windows/open_data.h"

namespace legions {

class SocialRole;

/// Opens "UI_PlayerInteractive" on a player that the town or a rank row found.
struct Interactivedata : OpenData {
    cs_player_info player;
};

/// Opens "UI_PlayerInteractive" on a contact: from the social window or a chat message.
struct SocialRodata : OpenData {
    std::shared_ptr<legions::SocialRole> SocialRole;
    bool ShowRemoveRecent = false;
    bool CanWhisper = false;
    cs_player_info player;
};

}  // namespace legions
