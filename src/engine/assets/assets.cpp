/*
 * Finds files in a stack of mounted sources and shares the assets made from them. A request looks
 * in the table of loaded assets first and otherwise runs the type's loader, which may request
 * further assets in turn. What was loaded stays in the table until it is forgotten, even when
 * sources change.
 */
#include "engine/assets/assets.h"

#include <map>
#include <ranges>
#include <set>
#include <typeindex>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/asset_stand_in.h"
#include "engine/assets/damaged_asset.h"
#include "engine/runtime/main_thread.h"

namespace legions {
namespace {

std::map<std::type_index, AssetStandIn::Make>& standIns() {
    static std::map<std::type_index, AssetStandIn::Make> all;
    return all;
}

using Key = std::pair<std::type_index, std::string>;

struct Store {
    std::vector<std::shared_ptr<AssetSource>> sources{std::make_shared<FolderSource>(packedContentFolder())};
    std::map<Key, std::shared_ptr<void>> loaded;
    std::set<Key> loading;
    uint64_t version = 0;
};

// Never destroyed, so static objects that die at exit can still reach it.
Store& store() {
    static auto* const instance = new Store;
    return *instance;
}

bool isAllowed(std::string_view path) {
    if (!path.empty() && !staysInside(path)) logError("the asset path \"{}\" leaves the content folder", path);
    return staysInside(path);
}

/// An asset that needs itself, as a template can, would otherwise load for ever.
class LoadingMark {
public:
    // Templates a and b that need each other fail here at the second request for a. The throwing
    // constructor runs no destructor, so the outer mark stays in place. `key` is held by reference
    // and must outlive the mark.
    explicit LoadingMark(const Key& key) : key_(key) {
        if (!store().loading.insert(key).second) fail("the asset \"{}\" refers to itself", key.second);
    }
    ~LoadingMark() { store().loading.erase(key_); }

private:
    const Key& key_;
};

}  // namespace

void Assets::mount(std::shared_ptr<AssetSource> source) {
    // The front is searched first, so a new source hides files of the same name in older ones.
    store().sources.insert(store().sources.begin(), std::move(source));
    ++store().version;
}

void Assets::unmount(const AssetSource* source) {
    std::erase_if(store().sources, [source](const auto& mounted) { return mounted.get() == source; });
    ++store().version;
}

uint64_t Assets::mountVersion() {
    return store().version;
}

std::optional<std::string> Assets::read(std::string_view file) {
    if (!isAllowed(file)) return std::nullopt;
    for (const auto& source : store().sources) {
        if (auto bytes = source->read(std::string(file))) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> Assets::list(std::string_view folder) {
    if (!isAllowed(folder)) return {};
    // The set sorts the paths and merges a file that several sources have.
    std::set<std::string> paths;
    for (const auto& source : store().sources) {
        for (std::string& path : source->list(std::string(folder))) paths.insert(std::move(path));
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Assets::assetPathsIn(std::string_view folder) {
    std::set<std::string> paths;
    // Files that differ only in their ending, such as a.png and a.xml, become one path.
    for (const std::string& file : list(folder)) paths.insert(std::filesystem::path(file).replace_extension());
    return {paths.begin(), paths.end()};
}

AssetStandIn::AssetStandIn(const std::type_info& type, Make make) {
    standIns()[type] = make;
}

// The type is part of the key, so one path can be loaded as two types. A loader that throws means
// damage, which is always announced; one that gives null means the asset is missing, as does a
// refused path.
std::shared_ptr<void> Assets::obtain(const std::type_info& type, std::string_view path, Loader loader, bool required) {
    const Key key(type, path);
    if (const auto found = store().loaded.find(key); found != store().loaded.end()) return found->second;
    std::shared_ptr<void> asset;
    try {
        const LoadingMark mark(key);
        if (isAllowed(path)) asset = loader(key.second);
    } catch (...) {
        assetDamaged(key.second);
        if (required) throw;
        logCurrentException("the asset " + key.second);
    }
    if (asset) store().loaded.emplace(key, asset);
    if (asset || !required) return asset;
    const std::string missing = fmt::format("there is no {} \"{}\"", readableName(type), path);
    if (!standIns().contains(type)) fail("{}", missing);
    logError("{}", missing);
    return standIns().at(type)();
}

void Assets::later(std::function<void()> work) {
    postToMainThread(std::move(work));
}

void Assets::forget(const void* asset) {
    std::erase_if(store().loaded, [asset](const auto& entry) { return entry.second.get() == asset; });
}

void Assets::unloadUnused() {
    // Dropping one asset can release the last outside hold on another, as a template does with its
    // pictures, so passes repeat until one removes nothing.
    while (std::erase_if(store().loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Assets::reset() {
    // The map is emptied before its assets die, so a destructor that calls back here does not meet
    // a half-cleared map.
    std::exchange(store().loaded, {});
    while (store().sources.size() > 1) unmount(store().sources.front().get());
}

}  // namespace legions
