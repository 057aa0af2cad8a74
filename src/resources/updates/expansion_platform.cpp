/*
 * Derives the name, folder and address of the expansion file from the version code, the package
 * name and the client's settings.
 */
#include "resources/updates/expansion_platform.h"

#include <fmt/format.h>

#include "core/config/client_settings.h"
#include "core/config/server_params.h"
#include "engine/runtime/engine.h"

namespace legions {
namespace {

// Puts the defaults back at the reset phase, so that changes made through `current()` do not
// outlast it.
const FrameHook restore(Phase::Reset, [] { ExpansionPlatform::current() = {}; });

}  // namespace

ExpansionPlatform& ExpansionPlatform::current() {
    static ExpansionPlatform platform;
    return platform;
}

std::string ExpansionPlatform::GetOBBName() const {
    // The defaults give "main.1.org.legions.client.obb".
    return fmt::format("main.{0}.{1}.obb", versionCode, packageName);
}

std::filesystem::path ExpansionPlatform::GetOBBFolderPath() const {
    return fmt::format("{0}/Android/obb/{1}", (ClientSettings::current().dataFolderInUse() / "storage").string(),
                       packageName);
}

std::string ExpansionPlatform::GetOBBFileUrl() const {
    const std::string& domainName = ClientSettings::current().expansionServer;
    // Without a configured expansion server, the entry server's base address is used.
    const std::string obbDirUrl = (domainName.empty() ? ServerParams::entryServerBaseUrl() : domainName) + "/obb";
    return fmt::format("{0}/{1}.obb", obbDirUrl, versionCode);
}

}  // namespace legions
