#pragma once

#include <memory>

#include "alliance/economy/alliance_red_packets.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_AllianceRedPacket_Info" on one packet.
struct UI_AllianceRedPacket_InfoData : OpenData {
    std::shared_ptr<AllianceRedPacket> redPacket;
};

}  // namespace legions
