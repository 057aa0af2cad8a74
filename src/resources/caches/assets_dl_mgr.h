#pragma once

#include "base/containers/ordered_map.h"
#include "engine/object/component.h"

namespace legions {

class Template;

/// Loads the templates of windows and tips, and drops those that have not been asked for in a while.
/// It lives until the next login.
class AssetsDLMgr final : public Component {
public:
    using Callback = std::function<void(std::shared_ptr<Template>)>;

    static AssetsDLMgr& Inst();

    /// Calls back before it returns when the path is cached, else on a later frame; with null for a missing template.
    void AsyncGet(const std::string& path, Callback callback);

private:
    struct CacheObj {
        std::shared_ptr<Template> obj;
        uint32_t ts = 0;
        bool WillBeCleanup = false;  ///< Never taken back.
    };

    void onCreate() override;
    Routine AsyncLoad(std::string path, Callback callback);
    Routine CheckProcess();
    void markStale();
    void cleanUp();

    OrderedMap<std::string, CacheObj> caches_;
    std::vector<std::string> willCleanUp_;
    float checkgap_ = 5;
    uint32_t timeout_ = 120;
    int minimalCleanup_ = 3;
};

}  // namespace legions
