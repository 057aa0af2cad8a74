#pragma once

#include <deque>
#include <map>

#include "resources/loaders/resource_loader.h"

namespace legions {

struct ResourceLoadTask {
    AssetType ResourceType;
    Ref<ResourceLoader> Loader;
    std::string Path;
    ResourceLoadPriority LoadPriority;
    LoadFromEnum loadFrom;
};

struct ResourceCache {
    std::shared_ptr<void> Data;
    int RefCount = 0;  ///< The requests that have been taken up and not released.
};

/// Serves the loaders' requests one at a time, and keeps each asset for as long as any of them holds it.
class ResourceLoaderMgr final : public Component {
public:
    using Task = std::shared_ptr<ResourceLoadTask>;
    using Caches = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<ResourceCache>>;

    static ResourceLoaderMgr& Instance();
    static bool HasInstance();

    /// An idle manager delivers a cached asset before this returns.
    void Load(Task task);

    /// Withdraws a waiting request or releases a served one. One that is loading is delivered first.
    void Unload(const Task& task);

    const Caches& GetCaches() const { return caches_; }

    /// Forgets every entry without unloading any asset.
    void ClearCaches() { caches_.clear(); }

private:
    Routine Processing();
    static Routine LoadProcess(Task task, std::shared_ptr<ResourceCache> cache);
    void UnloadInternal(const ResourceLoadTask& task);

    Caches caches_;
    std::deque<Task> loadTask_;  ///< Those that wait.
    Task currentTask_;
    Task unloadedTask_;
    bool processing_ = false;
};

}  // namespace legions
