/*
 * Opens a zip archive as a source of assets and indexes its entries once, in the constructor. Each
 * indexed entry has a lower-case asset name, used to ask whether the bundle has it, and a content
 * path, used to read and list it. Contents are unpacked from the open archive on each read, so the
 * archive stays open as long as the object lives.
 */
#include "resources/bundles/asset_bundle.h"

#include <zip.h>

#include "base/log.h"
#include "base/system/files.h"
#include "base/text/strings.h"

namespace legions {
namespace {

// "assets/resources/music/town.ogg" gives "town"; only the last ending is removed.
std::string bareName(std::string_view path) {
    return std::filesystem::path(path).stem();
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::open(const std::filesystem::path& file) {
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return std::shared_ptr<AssetBundle>(archive ? new AssetBundle(file.filename(), archive) : nullptr);
}

// Takes over the archive, which the destructor closes without writing anything.
AssetBundle::AssetBundle(std::string name, zip* archive) : name_(std::move(name)), archive_(archive) {
    const auto count = static_cast<uint64_t>(zip_get_num_entries(archive, 0));
    for (uint64_t index = 0; index < count; ++index) {
        const char* entry = zip_get_name(archive, index, 0);
        const std::string assetName = toLower(entry ? entry : "");
        // An entry without a readable name counts as empty and is skipped here, so the pointer
        // arithmetic below never meets a null.
        if (!assetName.starts_with(AssetsResourcesPath_lowerCase) || assetName.ends_with('/')) continue;
        const char* comment = zip_file_get_comment(archive, index, nullptr, 0);
        // The name is cut from the original spelling: "Assets/Resources/Music/Town.ogg" without a
        // comment keeps the content path "Music/Town.ogg".
        std::string contentPath = comment && *comment ? comment : entry + AssetsResourcesPath_lowerCase.size();
        if (staysInside(contentPath)) entries_.push_back({assetName, std::move(contentPath), index});
    }
}

AssetBundle::~AssetBundle() {
    zip_discard(archive_);
}

std::vector<std::string> AssetBundle::assetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.assetName);
    return names;
}

bool AssetBundle::contains(std::string_view assetName) const {
    const std::string wanted = toLower(assetName);
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.assetName == wanted || bareName(entry.assetName) == wanted; });
}

std::string AssetBundle::resourcePathOf(std::string_view assetName, std::string_view folder) const {
    // Compared exactly, so the name must be in lower case, as `assetNames` returns it. With the
    // folder "music/" and the content path "Music/Town.ogg" the result is "music/Town".
    const auto entry = std::ranges::find(entries_, assetName, &Entry::assetName);
    return std::string(folder) + bareName(entry == entries_.end() ? assetName : entry->contentPath);
}

std::optional<std::string> AssetBundle::read(const std::string& path) const {
    const std::string wanted = toLower(path);
    for (const Entry& entry : entries_) {
        // Case is ignored, and the first match in the archive's order wins.
        if (toLower(entry.contentPath) == wanted) return unpack(entry);
    }
    return std::nullopt;
}

std::vector<std::string> AssetBundle::list(const std::string& folder) const {
    // The closing slash keeps "music" from matching "music2/town.ogg". Unlike `read`, the
    // comparison heeds case.
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> paths;
    for (const Entry& entry : entries_) {
        if (entry.contentPath.starts_with(prefix)) paths.push_back(entry.contentPath);
    }
    return paths;
}

std::optional<std::string> AssetBundle::unpack(const Entry& entry) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_, entry.index, 0),
                                                                  zip_fclose);
    std::string bytes;
    // Starting at -1 makes an entry that cannot be opened count as damaged. An empty entry ends
    // with 0 and returns an empty string; a read error or wrong checksum ends below 0.
    zip_int64_t count = -1;
    char chunk[16384];
    while (file && (count = zip_fread(file.get(), chunk, sizeof chunk)) > 0) bytes.append(chunk, count);
    if (count == 0) return bytes;
    logError("{} is damaged in the bundle {}", entry.assetName, name_);
    return std::nullopt;
}

}  // namespace legions
