#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace legions {

class AssetSource;

/// A load that ends on a later frame; a routine can `co_await` it.
template <class T>
struct AssetRequest {
    std::shared_ptr<T> asset;  ///< Null when there is none.
    bool done = false;

    bool isDone() const { return done; }
};

/// Assets by path (without the file's ending) and type. The packed content is always mounted. Main thread only.
///
/// A type of asset has `static std::shared_ptr<T> loadAsset(const std::string& path)`, which reads its file through
/// `Assets::read` and gives null when there is none. A path that is absolute or climbs out is refused with an error.
class Assets {
public:
    /// Later sources come first.
    static void mount(std::shared_ptr<AssetSource> source);
    static void unmount(const AssetSource* source);
    static uint64_t mountVersion();

    /// A file's bytes, by its whole name.
    static std::optional<std::string> read(std::string_view file);

    /// The whole names of all files below a folder, sorted.
    static std::vector<std::string> list(std::string_view folder);

    /// Null when there is none; a damaged asset logs an error too. What has been loaded once is shared.
    template <class T>
    static std::shared_ptr<T> find(std::string_view path) {
        return std::static_pointer_cast<T>(obtain(typeid(T), path, &loadErased<T>, false));
    }

    /// Throws when it is damaged, or missing and its type has no `AssetStandIn`.
    template <class T>
    static std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(obtain(typeid(T), path, &loadErased<T>, true));
    }

    template <class T>
    static std::shared_ptr<AssetRequest<T>> loadAsync(std::string path) {
        auto request = std::make_shared<AssetRequest<T>>();
        later([request, path = std::move(path)] { *request = {find<T>(path), true}; });
        return request;
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> loadFolder(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : assetPathsIn(folder)) {
            if (auto asset = find<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// The paths, without endings, of the assets below a folder.
    static std::vector<std::string> assetPathsIn(std::string_view folder);

    /// Forgets one asset; its memory goes with its last holder.
    static void forget(const void* asset);

    /// Forgets the assets that nobody else holds.
    static void unloadUnused();

    /// Forgets all, and unmounts all but the packed content.
    static void reset();

private:
    using Loader = std::shared_ptr<void> (*)(const std::string&);

    template <class T>
    static std::shared_ptr<void> loadErased(const std::string& path) {
        return T::loadAsset(path);
    }

    static std::shared_ptr<void> obtain(const std::type_info& type, std::string_view path, Loader loader,
                                        bool required);
    static void later(std::function<void()> work);
};

template <class T>
std::shared_ptr<T> loadAssetField(std::string_view path) {
    return path.empty() ? nullptr : Assets::load<T>(path);
}

}  // namespace legions
