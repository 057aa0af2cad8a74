#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/asset_source.h"

struct zip;

namespace legions {

/// The prefix of every asset's name inside a bundle.
inline constexpr std::string_view AssetsResourcesPath_lowerCase = "assets/resources/";

/// A zip archive with the assets of one resource folder, under names such as "assets/resources/music/town.ogg".
///
/// An entry stands for the content file that its comment names; without one, for its own name less the prefix.
class AssetBundle final : public AssetSource {
public:
    /// The bundle is named after the file. Null when that cannot be read or is no archive.
    static std::shared_ptr<AssetBundle> open(const std::filesystem::path& file);
    ~AssetBundle() override;

    const std::string& name() const { return name_; }

    /// In the archive's order.
    std::vector<std::string> assetNames() const;

    /// By the full name, or by the bare one without folder and ending.
    bool contains(std::string_view assetName) const;

    /// The resource path under which the asset of this full name is loaded, given its folder's path.
    std::string resourcePathOf(std::string_view assetName, std::string_view folder) const;

    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;

private:
    struct Entry {
        std::string assetName;
        std::string contentPath;
        uint64_t index;
    };

    AssetBundle(std::string name, zip* archive);
    std::optional<std::string> unpack(const Entry& entry) const;

    std::string name_;
    zip* archive_;
    std::vector<Entry> entries_;
};

}  // namespace legions
