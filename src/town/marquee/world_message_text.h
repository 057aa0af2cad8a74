#pragma once

#include <string>

#include "protocol/records_fwd.h"

namespace legions {

/// The text of an announcement, as the marquee and the chat show it: markup whose players' and alliances' names are
/// inert.
std::string GenerateMsgContent(const cs_world_msg& message);
std::string GenerateMsgContent(const cs_hegemony_system_msg& message);

}  // namespace legions
