/*
 * Turns resource paths into loaded assets, either directly through the asset type's finder or by
 * way of a table of mounted bundles. In bundle mode a path is cleaned, its folder gives the
 * bundle's name, and the bundle must contain the asset before the finder is asked; each such
 * access is also reported. The delayed look-ups take the same route one frame later. Adding and
 * clearing bundles keeps the table and the mounts in `Assets` in step.
 */
#include "resources/asset_bundle_mgr.h"

#include <map>

#include "base/failure.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "core/reports/report_manager.h"
#include "engine/runtime/engine.h"
#include "resources/bundles/asset_bundle.h"

namespace legions {
namespace {

// Keyed by the bundle's own name, which has to equal what
// `getAssetBundleName_byAssetsResourcesPath` derives, or the bundle is never found.
std::map<std::string, std::shared_ptr<AssetBundle>> assetBundles_;

// On a reset the switch goes back together with the table; left on, it would send look-ups to an
// empty table and give null for them.
const FrameHook forgetBundles(Phase::Reset, [] {
    assetBundles_.clear();
    AssetBundleMgr::useAssetBundle = false;
});

/// How one form of the look-up words its error and its entry in the reports.
struct Form {
    const char* emptyPathError;
    const char* description;
};

constexpr Form kLoadByValue{"AssetBundleMgr.Load_(string path, Type systemTypeInstance) path is a empty string",
                            "Load_(string path, Type systemTypeInstance, string extensionName = ) systemTypeInstance "
                            "is {0}, extensionName is {1}"};
constexpr Form kLoadByParameter{"AssetBundleMgr.Load_<T>(string path) path is a empty string",
                                "Load_<T>(string path, string extensionName = ) T is {0}, extensionName is{1}"};
constexpr Form kAsyncByValue{
    "AssetBundleMgr.LoadAsync_(string path, Type type) path is a empty string",
    "LoadAsync_(string path, Type type, string extensionName = ) type is {0}, extensionName is {1}"};
constexpr Form kAsyncByParameter{"AssetBundleMgr.LoadAsync_<T>(string path) path is a empty string",
                                 "LoadAsync_<T>(string path, string extensionName = ) T is {0}, extensionName is {1}"};
constexpr Form kLoadAll{"AssetBundleMgr.LoadAll_<T>(string path) path is a empty string",
                        "LoadAll_<T>(string path) T is {0}, oneAssetBundlePath is {1}"};

// The table keeps ownership, so the pointer is good until that bundle is replaced or cleared.
const AssetBundle* bundleFor(const std::string& validPath) {
    const auto found = assetBundles_.find(AssetBundleMgr::getAssetBundleName_byAssetsResourcesPath(validPath));
    return found == assetBundles_.end() ? nullptr : found->second.get();
}

/// The bundles are mounted, so the asset is found like any other.
std::shared_ptr<void> loadReported(const AssetBundle& bundle, const std::string& path, AssetType type,
                                   const std::string& assetName, std::string description) {
    // There may be no report manager; the asset is then loaded without a record.
    const Ref<ReportManager> reports = ReportManager::inst();
    const auto record =
        reports ? reports->assetBundleAccessed(bundle.name(), assetName, std::move(description)) : nullptr;
    std::shared_ptr<void> asset = bundle.contains(assetName) ? type.find(path) : nullptr;
    // Closed after the finder has returned, so the record spans the loading, and also when the
    // asset turned out to be null.
    if (record) reports->assetBundleAccessed_finished(record);
    return asset;
}

std::shared_ptr<void> lookUp(std::string_view path, AssetType type, std::string_view extension, const Form& form) {
    // Without bundles the path goes to the finder as given: it is not cleaned, and the extension
    // plays no part.
    if (!AssetBundleMgr::useAssetBundle) return type.find(path);
    if (path.empty()) {
        logError("{}", form.emptyPathError);
        return nullptr;
    }
    const std::string valid = AssetBundleMgr::validateAssetsResourcesPath(path);
    const AssetBundle* bundle = bundleFor(valid);
    if (!bundle) return nullptr;
    // Two names for one asset: `valid` is what the finder loads, while the name built from it and
    // the extension is what the bundle is searched for.
    return loadReported(*bundle, valid, type, AssetBundleMgr::getAssetPathInAssetBundle(valid, extension),
                        formatText(form.description, readableName(*type.info), extension));
}

/// The full names of a folder's assets in its bundle.
std::vector<std::string> namesIn(const AssetBundle& bundle, const std::string& folder) {
    // Names in a bundle are held in lower case, so the folder is lowered to match. Assets in its
    // subfolders share the prefix and are included.
    const std::string prefix = std::string(AssetsResourcesPath_lowerCase) + toLower(folder);
    std::vector<std::string> names = bundle.assetNames();
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

}  // namespace

std::shared_ptr<void> AssetBundleMgr::Load(std::string_view path, AssetType type, std::string_view extension) {
    return load(path, type, extension, Typed::ByValue);
}

// The caller and the callback share the request. Its flag is set even when the asset is null, so a
// look-up that found nothing is completed too.
std::shared_ptr<AssetRequest<void>> AssetBundleMgr::LoadAsync(std::string_view path, AssetType type,
                                                              std::string_view extension) {
    auto request = std::make_shared<AssetRequest<void>>();
    loadLater(path, type, extension, Typed::ByValue,
              [request](std::shared_ptr<void> asset) { *request = {std::move(asset), true}; });
    return request;
}

std::shared_ptr<void> AssetBundleMgr::load(std::string_view path, AssetType type, std::string_view extension,
                                           Typed typed) {
    return lookUp(path, type, extension, typed == Typed::ByValue ? kLoadByValue : kLoadByParameter);
}

void AssetBundleMgr::loadLater(std::string_view path, AssetType type, std::string_view extension, Typed typed,
                               std::function<void(std::shared_ptr<void>)> deliver) {
    // The routine outlives this call, so it takes copies: the form holds just two pointers to
    // literals, but the views of path and extension may refer to text that is gone by the next
    // frame.
    const Form form = typed == Typed::ByValue ? kAsyncByValue : kAsyncByParameter;
    startRoutine(engineOwner(),
                 routineOf([=, path = std::string(path), extension = std::string(extension)]() -> Routine {
                     co_await nextFrame();
                     deliver(lookUp(path, type, extension, form));
                 }));
}

std::vector<std::shared_ptr<void>> AssetBundleMgr::loadAll(std::string_view folder, AssetType type) {
    // Logged, but the call goes on. The slash matters because the bundle's name is cut at the last
    // one: "music/" leads to "assets_resources_music", "music" to "assets_resources".
    if (!folder.ends_with('/')) logError("LoadAll path must end with forwardSlash!");
    std::vector<std::shared_ptr<void>> assets;
    if (!useAssetBundle) {
        for (const std::string& path : pathsIn(folder)) assets.push_back(type.find(path));
    } else if (folder.empty()) {
        logError("{}", kLoadAll.emptyPathError);
    } else if (const std::string valid = validateAssetsResourcesPath(folder); const auto* bundle = bundleFor(valid)) {
        for (const std::string& name : namesIn(*bundle, valid)) {
            assets.push_back(loadReported(*bundle, bundle->resourcePathOf(name, valid), type, name,
                                          formatText(kLoadAll.description, readableName(*type.info), name)));
        }
    }
    // Assets that could not be loaded as this type are dropped, so callers get no null elements.
    std::erase(assets, nullptr);
    return assets;
}

std::vector<std::string> AssetBundleMgr::pathsIn(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    return Assets::assetPathsIn(folder);
}

void AssetBundleMgr::UnloadAsset(const std::shared_ptr<const void>& asset) {
    Assets::forget(asset.get());
}

void AssetBundleMgr::UnloadUnusedAssets() {
    Assets::unloadUnused();
}

void AssetBundleMgr::addBundle(std::shared_ptr<AssetBundle> bundle) {
    std::shared_ptr<AssetBundle>& entry = assetBundles_[bundle->name()];
    // The earlier bundle is unmounted while the table still holds it, since the assignment below
    // may release its last reference.
    if (entry) Assets::unmount(entry.get());
    entry = bundle;
    Assets::mount(std::move(bundle));
}

void AssetBundleMgr::clearBundles() {
    // The table is emptied first, while the exchanged copy keeps the bundles alive until the loop
    // is through.
    for (const auto& [name, bundle] : std::exchange(assetBundles_, {})) Assets::unmount(bundle.get());
}

// "\music\town" becomes "music/town". A path of nothing but slashes becomes empty, because erasing
// up to npos removes it all; that is logged and the empty string is returned.
std::string AssetBundleMgr::validateAssetsResourcesPath(std::string_view path) {
    std::string valid = replaceAll(path, "\\", "/");
    valid.erase(0, valid.find_first_not_of('/'));
    if (path.empty()) {
        logError("AssetBundleMgr.validateAssetsResourcesPath: param is empty string!");
    } else if (valid.empty()) {
        logError("AssetBundleMgr.validateAssetsResourcesPath: param is empty string after remove begining slashs!");
    }
    return valid;
}

std::string AssetBundleMgr::getAssetBundleName_byAssetsResourcesPath(std::string_view path) {
    const std::string full = std::string(AssetsResourcesPath_lowerCase).append(path);
    // "music/town" is cut to "assets/resources/music" and gives "assets_resources_music"; the
    // folder path "music/" gives the same. A path without a slash belongs to "assets_resources".
    // The prefix ensures that there is a slash to cut at.
    const std::string name = toLower(replaceAll(full.substr(0, full.rfind('/')), "/", "_"));
    if (isDebugBuild()) logInfo("path_AssetsResourcesLoad is {0}, assetBundleName is {1}", path, name);
    return name;
}

// "music/town" gives "town" without an extension, and "assets/resources/music/town.ogg" with
// either "ogg" or ".ogg". In a path without a slash, npos + 1 wraps to 0 and the whole path is the
// bare name.
std::string AssetBundleMgr::getAssetPathInAssetBundle(std::string_view path, std::string_view extension) {
    if (extension.empty()) return std::string(path.substr(path.rfind('/') + 1));
    return toLower(
        fmt::format("{}{}{}{}", AssetsResourcesPath_lowerCase, path, extension.starts_with('.') ? "" : ".", extension));
}

}  // namespace legions
