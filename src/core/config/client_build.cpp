#include "core/config/client_build.h"

#include "base/system/files.h"
#include "core/config/client_settings.h"

namespace legions::ClientBuild {

const std::string& svnRevision() {
    static const std::string revision = [] {
        std::string text = readFile(packedContentFolder() / "revision").value_or("");
        std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
        return text;
    }();
    return revision;
}

std::string loginVersion() {
    return "0.9." + svnRevision();
}

int channelNumber() {
    return static_cast<int>(ClientSettings::current().channel);
}

bool isSDKChannel() {
    return ClientSettings::current().channel != cs_channel_type::none;
}

std::filesystem::path resourceDirectory() {
    const std::filesystem::path updated = updatedResourceDirectory();
    return updated.empty() ? packedContentFolder() / "resources" : updated;
}

}  // namespace legions::ClientBuild
