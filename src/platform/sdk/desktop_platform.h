#pragma once

#include <filesystem>
#include <string>

namespace legions {

/// The desktop's form of the platform SDK answers as a phone would. These settings say what its user would do.
struct DesktopPlatform {
    enum class Payment { Succeeds, IsCancelled, Fails };

    /// The program fills it from its flags. A test may change it; the engine's reset restores it.
    static DesktopPlatform& current();

    /// Who logs in; a build has none of its own. The login fails while it is empty.
    std::string account;
    Payment payment = Payment::Succeeds;
    /// The PNG or JPEG file that is picked from the gallery; by default a sample picture.
    std::filesystem::path photo;
    bool hasSocialApp = true;
    bool sharingSucceeds = true;
};

}  // namespace legions
