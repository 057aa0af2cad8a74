#include "core/config/client_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace legions {
namespace {

/// The home folder as the environment tells it, else as the account database does; empty when neither knows.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir && *account->pw_dir == '/')
        return account->pw_dir;
    return {};
}

}  // namespace

ClientSettings& ClientSettings::current() {
    static ClientSettings settings;
    return settings;
}

std::filesystem::path ClientSettings::usualDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "legions";
    if (const std::filesystem::path home = homeFolder(); !home.empty()) return home / ".local/share/legions";
    return std::filesystem::temp_directory_path() / ("legions-" + std::to_string(getuid()));
}

std::filesystem::path ClientSettings::dataFolderInUse() const {
    return dataFolder.empty() ? usualDataFolder() : dataFolder;
}

}  // namespace legions
