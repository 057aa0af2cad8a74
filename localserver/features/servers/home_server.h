#pragma once

namespace legions::localserver {

/// The name under which the server list offers this world, and by which others see where a player comes from.
inline constexpr const char* kServerName = "Home Province";

}  // namespace legions::localserver
