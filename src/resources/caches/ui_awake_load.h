#pragma once

#include <map>
#include <typeindex>

#include "engine/object/component.h"

namespace legions {

class Cacher;
class Template;

/// A placeholder that fills itself with a copy of another template, taken from a pool if that template opts in.
class UIAwakeLoad final : public Component {
public:
    void describe(Fields& f) override;

    /// Makes the copy, unless it is there already.
    void Load();

    /// The component of the copy's top node; empty when it has none. Works before the placeholder is first active.
    template <class T>
    Ref<T> Get() {
        Load();
        const auto [entry, isNew] = components_.try_emplace(typeid(T));
        if (isNew) entry->second = copy_->find<T>();
        return std::any_cast<Ref<T>>(entry->second);
    }

private:
    void onCreate() override { Load(); }
    void onDestroy() override;
    Node& makeCopy();

    std::shared_ptr<Template> template_;
    bool setSize_ = true;
    bool setPos_ = true;
    int defaultIndex_ = 0;
    Ref<Node> copy_;
    std::shared_ptr<Cacher> cacher_;
    std::map<std::type_index, std::any> components_;
};

}  // namespace legions
