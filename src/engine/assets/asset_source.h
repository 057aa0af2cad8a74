#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace legions {

/// Somewhere that asset files come from: a folder, a bundle. Paths use "/" and have been checked to stay inside.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;

    /// The whole paths of all files below a folder.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
};

class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;

private:
    std::filesystem::path root_;
};

}  // namespace legions
