#pragma once

#include "base/text/enum_names.h"
#include "engine/object/component.h"
#include "resources/asset_bundle_mgr.h"

namespace legions {

LEGIONS_ENUM(ResourceLoadPriority, int32_t, Low = 0, Normal = 2, High = 4);
LEGIONS_ENUM(LoadFromEnum, int32_t, Auto, ForceResources);

struct ResourceLoadTask;

/// Shows an asset that is named by path, in the template or at run time. Requests are served one at a time.
class ResourceLoader : public Component {
public:
    Event<> OnLoadDone;

    /// Instead of `OnLoadDone`, when a graphic's asset turns out to be missing.
    Event<> OnLoadFailed;

    void describe(Fields& f) override;

    const std::string& Path() const { return path_; }
    bool IsLoadDone() const { return isLoadDone_; }

    /// An empty path does nothing, and the present one only raises `OnLoadDone` again.
    virtual void SetPath(std::string path);
    virtual void Unload();

protected:
    virtual AssetType ResourceType() const = 0;

    /// Clears what the loader shows.
    virtual void ResetState() = 0;

    /// `result` is of `ResourceType`, or null. Subclasses place it and then call this.
    virtual void LoadDone(const std::shared_ptr<void>& result);
    virtual void TriggerEvent() { OnLoadDone.raise(); }

    const std::string& LoadPath() const { return loadPath_; }

    void onStart() override { SetPath(loadPath_); }
    void onDestroy() override;

private:
    friend class ResourceLoaderMgr;

    std::string loadPath_;
    LoadFromEnum loadFrom_ = LoadFromEnum::Auto;
    ResourceLoadPriority loadPriority_ = ResourceLoadPriority::Normal;
    std::string path_;
    bool isLoadDone_ = false;
    std::shared_ptr<ResourceLoadTask> task_;
};

}  // namespace legions
