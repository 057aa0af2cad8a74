#pragma once

#include <map>

#include "base/text/enum_names.h"
#include "engine/object/component.h"

namespace legions {

class Template;

LEGIONS_ENUM(GOCacheType, int32_t, None, HeroListCellCard, ListItemCell, ItemCell, ComRes);

/// A component with this on a template's top node puts the template's copies into a pool.
class IGoCacher {
public:
    virtual GOCacheType GetCacheType() const = 0;

    /// The copy is going back to its pool.
    virtual void OnRelease() = 0;

protected:
    ~IGoCacher() = default;
};

class GOCacher;

/// A pool of copies of one template, which belongs to the registry that made it.
class Cacher {
public:
    Cacher(std::shared_ptr<Template> source, Ref<GOCacher> registry);

    /// Decides where a released copy goes. Without it the copy is hidden under the node of the pool's registry.
    std::function<void(Node&)> OnRelease;

    /// The copy released last, as `Release` left it; or a new one without a parent.
    Node& Get();
    /// Takes the copy back. Once the pool's registry is gone the pool is, too: the copy is refused in words and left
    /// where it is, never parked under a later registry that has pools of its own.
    void Release(Node* copy);

private:
    std::shared_ptr<Template> template_;
    Ref<GOCacher> registry_;
    std::vector<Ref<Node>> stack_;
};

/// The registry of pools. The last one created serves.
class GOCacher final : public Component {
public:
    /// A static one of these names the template of a pool, from the file of the cell that is pooled.
    struct CacheTemplate {
        CacheTemplate(GOCacheType type, std::string templateName);
    };

    static Ref<GOCacher> Instance();

    /// Throws when there is no registry, or no template for the type.
    static std::shared_ptr<Cacher> GetCacher(GOCacheType type);

private:
    void onCreate() override;

    std::map<GOCacheType, std::shared_ptr<Cacher>> caches_;
};

}  // namespace legions
