#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace legions {

enum class NetworkReachability { NotReachable, MobileData, LocalNetwork };

/// What the starters ask of the device about its expansion file. This is the desktop's form: shared storage is a
/// folder among the data, and the machine is taken to be on a local network.
struct ExpansionPlatform {
    /// A test may change it; the engine's reset restores it.
    static ExpansionPlatform& current();

    int versionCode = 1;
    std::string packageName = "org.legions.client";
    NetworkReachability reachability = NetworkReachability::LocalNetwork;

    std::string GetOBBName() const;
    std::filesystem::path GetOBBFolderPath() const;
    std::filesystem::path GetOBBFilePath() const { return GetOBBFolderPath() / GetOBBName(); }
    std::string GetOBBFileUrl() const;
    std::string GetOBBMD5InfoFileUrl() const { return GetOBBFileUrl() + ".info"; }
};

}  // namespace legions
