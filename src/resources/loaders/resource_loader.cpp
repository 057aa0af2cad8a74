/*
 * Turns a path into one request to the manager and holds that request until the loader is unloaded
 * or destroyed.
 */
#include "resources/loaders/resource_loader.h"

#include "resources/loaders/resource_loader_mgr.h"

namespace legions {

void ResourceLoader::describe(Fields& f) {
    f.field("LoadPath", loadPath_);
    f.field("LoadFrom", loadFrom_);
    f.field("LoadPriority", loadPriority_);
}

void ResourceLoader::SetPath(std::string path) {
    if (path.empty()) return;
    if (path == path_) return TriggerEvent();
    ResetState();
    // Unloading clears both path members, so the new path is stored only afterwards.
    if (task_) Unload();
    loadPath_ = path_ = path;
    isLoadDone_ = false;
    task_ = std::make_shared<ResourceLoadTask>(ResourceLoadTask{ResourceType(), this, path, loadPriority_, loadFrom_});
    ResourceLoaderMgr::Instance().Load(task_);
}

void ResourceLoader::Unload() {
    // Asking for the instance would create a manager merely to release something.
    if (!ResourceLoaderMgr::HasInstance()) return;
    if (task_) ResourceLoaderMgr::Instance().Unload(std::exchange(task_, nullptr));
    loadPath_.clear();
    path_.clear();
}

void ResourceLoader::LoadDone(const std::shared_ptr<void>&) {
    isLoadDone_ = true;
    TriggerEvent();
}

void ResourceLoader::onDestroy() {
    ResetState();
    Unload();
}

}  // namespace legions
