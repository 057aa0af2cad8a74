#pragma once

#include <filesystem>
#include <string>

#include "protocol/enums.h"

namespace legions {

/// What differs between installations. The program fills it from its settings file and flags before anything starts;
/// by default nothing but this machine is contacted.
struct ClientSettings {
    static ClientSettings& current();

    std::string entryHost = "127.0.0.1";
    int entryPort = 30006;
    std::string logAndFileHost = "127.0.0.1";
    int logPort = 30003;
    int filePort = 30010;
    /// A host, with ":" and a port unless that is 80. Empty means the log server.
    std::string beaconHost;
    std::string beaconAction = "legions_click";
    std::string appId = "legions";
    /// Looked up to learn the network's address family when the entry host is no name. Empty means no look-up.
    std::string addressProbeHost;

    /// The base address of the expansion-file server. Empty means the entry server.
    std::string expansionServer;
    /// Preferences, downloads, caches and logs go here.
    std::filesystem::path dataFolder;
    std::string starterScene = "splash";
    /// The sales channel; `none` means that there is no platform SDK.
    cs_channel_type channel = cs_channel_type::qor;
};

}  // namespace legions
