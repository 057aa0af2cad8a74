#pragma once

#include <typeindex>

#include "engine/assets/assets.h"

namespace legions {

class AssetBundle;

/// A kind of asset as a value.
struct AssetType {
    const std::type_info* info;
    std::shared_ptr<void> (*find)(std::string_view path);

    template <class T>
    static AssetType of() {
        return {&typeid(T), [](std::string_view path) -> std::shared_ptr<void> { return Assets::find<T>(path); }};
    }
};

/// Every asset is asked for here by its resource path: "/" between folders, no ending. Callers never see whether it
/// comes from the packed content or from a downloaded bundle. A path that names nothing gives null.
class AssetBundleMgr {
public:
    /// Decided once for the run, before any bundle is added.
    static inline bool useAssetBundle = false;

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, std::string_view extension = {}) {
        return std::static_pointer_cast<T>(load(path, AssetType::of<T>(), extension, Typed::ByParameter));
    }
    static std::shared_ptr<void> Load(std::string_view path, AssetType type, std::string_view extension = {});

    /// Done on a later frame; a routine can `co_await` the request.
    template <class T>
    static std::shared_ptr<AssetRequest<T>> LoadAsync(std::string_view path, std::string_view extension = {}) {
        auto request = std::make_shared<AssetRequest<T>>();
        loadLater(path, AssetType::of<T>(), extension, Typed::ByParameter,
                  [request](std::shared_ptr<void> asset) { *request = {std::static_pointer_cast<T>(asset), true}; });
        return request;
    }
    static std::shared_ptr<AssetRequest<void>> LoadAsync(std::string_view path, AssetType type,
                                                         std::string_view extension = {});

    template <class T>
    static std::shared_ptr<T> getAsset(const std::shared_ptr<AssetRequest<T>>& request) {
        return request->asset;
    }

    /// The folder's path ends with "/".
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (auto& asset : loadAll(folder, AssetType::of<T>())) assets.push_back(std::static_pointer_cast<T>(asset));
        return assets;
    }

    /// The resource paths of a folder's assets, without loading them.
    static std::vector<std::string> pathsIn(std::string_view folder);

    /// Forgets the asset; its memory goes with its last holder.
    static void UnloadAsset(const std::shared_ptr<const void>& asset);
    static void UnloadUnusedAssets();

    /// Enters a bundle in the table under its own name, in place of an earlier one.
    static void addBundle(std::shared_ptr<AssetBundle> bundle);
    static void clearBundles();

    static std::string validateAssetsResourcesPath(std::string_view path);
    static std::string getAssetBundleName_byAssetsResourcesPath(std::string_view path);
    static std::string getAssetPathInAssetBundle(std::string_view path, std::string_view extension);

private:
    enum class Typed { ByValue, ByParameter };

    static std::shared_ptr<void> load(std::string_view path, AssetType type, std::string_view extension, Typed typed);
    static void loadLater(std::string_view path, AssetType type, std::string_view extension, Typed typed,
                          std::function<void(std::shared_ptr<void>)> deliver);
    static std::vector<std::shared_ptr<void>> loadAll(std::string_view folder, AssetType type);
};

}  // namespace legions
