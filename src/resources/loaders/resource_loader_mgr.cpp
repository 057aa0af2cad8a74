/*
 * Serves queued requests from a single routine and shares each loaded asset by type and path
 * through a counted cache entry. `Load` queues a request and starts `Processing` when that is
 * idle; `Processing` counts the request, loads what the entry lacks and delivers it. `Unload`
 * withdraws, postpones or counts down, depending on how far the request has come.
 */
#include "resources/loaders/resource_loader_mgr.h"

#include "base/failure.h"
#include "base/log.h"

namespace legions {
namespace {

Ref<ResourceLoaderMgr> instance;

ResourceLoaderMgr::Caches::key_type keyOf(const ResourceLoadTask& task) {
    return {*task.ResourceType.info, task.Path};
}

}  // namespace

ResourceLoaderMgr& ResourceLoaderMgr::Instance() {
    if (!instance) {
        Node& node = Node::create("ResourceLoaderMgr");
        node.keepAcrossScenes();
        instance = node.add<ResourceLoaderMgr>();
    }
    return *instance;
}

bool ResourceLoaderMgr::HasInstance() {
    return static_cast<bool>(instance);
}

void ResourceLoaderMgr::Load(Task task) {
    if (!isEnumerator(task->LoadPriority)) return;
    const bool urgent = task->LoadPriority == ResourceLoadPriority::High;
    // Urgent requests go to the front, so the latest urgent one is served first; the others keep
    // their order of arrival.
    loadTask_.insert(urgent ? loadTask_.begin() : loadTask_.end(), std::move(task));
    if (!processing_) start(Processing());
}

void ResourceLoaderMgr::Unload(const Task& task) {
    if (task == currentTask_) {
        unloadedTask_ = task;
    } else if (std::erase(loadTask_, task) == 0) {  // A waiting request holds nothing yet.
        UnloadInternal(*task);
    }
}

Routine ResourceLoaderMgr::Processing() {
    processing_ = true;
    while (!loadTask_.empty()) {
        const Task task = currentTask_ = loadTask_.front();
        loadTask_.pop_front();
        // Sharing ownership of the entry keeps it alive through the load even if `ClearCaches`
        // empties the map meanwhile.
        const auto cache = caches_.try_emplace(keyOf(*task), std::make_shared<ResourceCache>()).first->second;
        ++cache->RefCount;
        if (!cache->Data) co_await LoadProcess(task, cache);
        if (task->Loader) guarded("LoadDone", [&] { task->Loader->LoadDone(cache->Data); });
        currentTask_ = nullptr;
        // A request unloaded during its load or its delivery is released here, after it was
        // counted.
        if (std::exchange(unloadedTask_, nullptr)) UnloadInternal(*task);
    }
    processing_ = false;
}

Routine ResourceLoaderMgr::LoadProcess(Task task, std::shared_ptr<ResourceCache> cache) {
    if (task->loadFrom == LoadFromEnum::Auto) {
        const auto request = AssetBundleMgr::LoadAsync(task->Path, task->ResourceType);
        co_await request;
        cache->Data = AssetBundleMgr::getAsset(request);
    } else if (task->loadFrom == LoadFromEnum::ForceResources) {
        co_await nextFrame();
        cache->Data = task->ResourceType.find(task->Path);
    }
    if (isDebugBuild()) logInfo("load asset done {}", cache->Data ? task->Path : "null");
}

void ResourceLoaderMgr::UnloadInternal(const ResourceLoadTask& task) {
    const auto entry = caches_.find(keyOf(task));
    if (entry == caches_.end()) return;
    ResourceCache& cache = *entry->second;
    // Two requests for one path count 2: the first release leaves 1 and keeps the asset, the
    // second reaches 0 and unloads it.
    if (--cache.RefCount > 0 || !cache.Data) return;
    AssetBundleMgr::UnloadAsset(cache.Data);
    caches_.erase(entry);
    if (isDebugBuild()) logInfo("unload asset done {}", task.Path);
}

}  // namespace legions
