#pragma once

#include <vector>

#include "engine/object/component.h"

namespace legions {

/// The hidden copies of a component's node that wait for their next use. It grows on demand and never shrinks.
template <class View>
class ViewPool {
public:
    /// A free view, or a new copy of `original` under `home`.
    View& take(const View& original, Node& home) {
        while (!free_.empty()) {
            const Ref<View> view = std::move(free_.back());
            free_.pop_back();
            if (view) return *view;
        }
        return copyOf(original, &home);
    }

    void giveBack(View& view, Node& home) {
        view.setActive(false);
        if (view.node().parent() != &home) view.node().setParent(&home);
        free_.emplace_back(view);
    }

    std::size_t size() const { return free_.size(); }

private:
    std::vector<Ref<View>> free_;
};

}  // namespace legions
