#pragma once

#include <string>

#include "protocol/records_fwd.h"

namespace legions {

/// The text of an announcement, as the marquee and the chat show it.
std::string GenerateMsgContent(const cs_world_msg& message);
std::string GenerateMsgContent(const cs_hegemony_system_msg& message);

}  // namespace legions
