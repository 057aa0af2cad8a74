/*
 * Keeps one pool of reusable copies for each GOCacheType. Static CacheTemplate objects name the
 * templates, and GetCacher makes a pool the first time its type is asked for. Get hands out an
 * idle copy or a new one, and Release resets a copy and stacks it for the next Get.
 */
#include "resources/caches/go_cacher.h"

#include "base/failure.h"
#include "base/log.h"
#include "engine/templates/template.h"

namespace legions {
namespace {

Ref<GOCacher> instance;

// A local static is built on first use, so CacheTemplate objects in other source files can
// register during static initialization, whatever order those files come in.
std::map<GOCacheType, std::string>& cacheTemplates() {
    static std::map<GOCacheType, std::string> names;
    return names;
}

}  // namespace

LEGIONS_COMPONENT(GOCacher);

Cacher::Cacher(std::shared_ptr<Template> source, Ref<GOCacher> registry)
    : template_(std::move(source)), registry_(std::move(registry)) {}

Node& Cacher::Get() {
    while (!stack_.empty()) {
        const Ref<Node> idle = stack_.back();
        stack_.pop_back();
        // A node may have been destroyed while it lay idle; its empty reference is dropped and the
        // search goes on.
        if (idle) return *idle;
    }
    return template_->instantiate();
}

void Cacher::Release(Node* copy) {
    if (!copy) return logError("error code: 1");
    if (!template_) return logError("error code: 3");
    if (!registry_) {
        return logError("error code: 2: the registry that made the pool of {} is gone; {} stays where it is",
                        template_->top().name(), copy->name());
    }
    // The copy's own component hears of the release first, while the copy still has its name,
    // parent and active state.
    if (const auto pooled = copy->find<IGoCacher>()) pooled->OnRelease();
    copy->setName(template_->top().name());
    if (OnRelease) {
        OnRelease(*copy);
    } else {
        copy->setActive(false);
        copy->setParent(&registry_->node());
    }
    stack_.emplace_back(copy);
}

GOCacher::CacheTemplate::CacheTemplate(GOCacheType type, std::string templateName) {
    cacheTemplates()[type] = std::move(templateName);
}

Ref<GOCacher> GOCacher::Instance() {
    return instance;
}

std::shared_ptr<Cacher> GOCacher::GetCacher(GOCacheType type) {
    if (!instance) fail("there is no GOCacher");
    // The reference is to the map's slot, so assigning to it stores the pool. If a step below
    // throws, the slot stays empty and the next call tries again.
    std::shared_ptr<Cacher>& pool = instance->caches_[type];
    if (!pool) {
        const auto name = cacheTemplates().find(type);
        if (name == cacheTemplates().end()) fail("the pool {} has no template", enumName(type));
        pool = std::make_shared<Cacher>(Assets::load<Template>(name->second), instance);
    }
    return pool;
}

void GOCacher::onCreate() {
    instance = this;
}

}  // namespace legions
