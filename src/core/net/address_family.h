#pragma once

#include <string>

#include "base/system/tcp_socket.h"

namespace legions {

/// The host whose address tells the family of the network: the entry server's if that is a real name, else the probe
/// host of the settings. Empty when no look-up is to be made, as in debug builds.
std::string addressProbeHost();

/// The family in which to reach `serverAddress`. An address that is written out decides by itself; otherwise it is
/// that of the probe host's first address, or IPv4 after four failed look-ups. Blocks, so it belongs on a worker.
AddressFamily checkIpV6(const std::string& probeHost, const std::string& serverAddress);

}  // namespace legions
