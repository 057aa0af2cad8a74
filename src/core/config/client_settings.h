#pragma once

#include <filesystem>
#include <string>

#include "protocol/enums.h"

namespace legions {

/// What differs between installations. The program fills it from its settings file and flags before anything starts.
/// A build names no server of its own: the entry host must be given.
struct ClientSettings {
    static ClientSettings& current();

    /// Where this user's data lies when no folder is chosen: under `XDG_DATA_HOME`, else under the home folder. Never
    /// relative, so that nothing lands in the folder that the program was started from.
    static std::filesystem::path usualDataFolder();

    /// Where preferences, downloads, caches and logs go: the chosen data folder, else the usual one.
    std::filesystem::path dataFolderInUse() const;

    std::string entryHost;
    int entryPort = 30006;
    /// Empty means the entry host.
    std::string logAndFileHost;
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
    /// The chosen folder of preferences, downloads, caches and logs. Empty means the user's usual one.
    std::filesystem::path dataFolder;
    std::string starterScene = "splash";
    /// The sales channel; `none` means that there is no platform SDK.
    cs_channel_type channel = cs_channel_type::qor;
};

}  // namespace legions
