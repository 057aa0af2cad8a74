#pragma once

#include <filesystem>
#include <string>

#include "base/events/hook.h"

/// What the servers are told about this client.
namespace legions::ClientBuild {

inline constexpr const char* ClientPlatform = "qor_android";

/// The digits of the built-in file "revision".
const std::string& svnRevision();
/// "0.9." and the revision.
std::string loginVersion();
/// The sales channel as the entry server takes it.
int channelNumber();
bool isSDKChannel();

/// Where the updater keeps the resource package.
LEGIONS_HOOK(updatedResourceDirectory, std::filesystem::path());
/// The folder that holds "tables" and the battle scripts: the updater's, or else the one packed with the client.
std::filesystem::path resourceDirectory();

}  // namespace legions::ClientBuild
