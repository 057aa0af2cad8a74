/*
 * Serves asset files from a folder on disk, by joining asset paths to its root.
 */
#include "engine/assets/asset_source.h"

#include "base/system/files.h"

namespace legions {

std::optional<std::string> FolderSource::read(const std::string& path) const {
    return readFile(root_ / path);
}

std::vector<std::string> FolderSource::list(const std::string& folder) const {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    // With an error code, a missing folder gives an empty listing instead of a throw.
    std::error_code absent;
    for (const auto& entry :
         fs::recursive_directory_iterator(root_ / folder, fs::directory_options::follow_directory_symlink, absent)) {
        // Relative to the root, so `read` takes the path as it is.
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root_).generic_string());
    }
    return paths;
}

}  // namespace legions
