#pragma once

#include "engine/object/component.h"

namespace legions {

/// The base of a kind of component whose running members the engine has to walk without searching the tree.
/// A subclass that overrides `onEnable` or `onDisable` calls these too.
template <class Kind>
class Listed : public Component {
public:
    /// Those that are enabled and on active nodes, in the order in which they became so.
    static const std::vector<Kind*>& allRunning() { return list(); }

protected:
    void onEnable() override { list().push_back(static_cast<Kind*>(this)); }
    void onDisable() override { std::erase(list(), static_cast<Kind*>(this)); }

private:
    static std::vector<Kind*>& list() {
        static auto* const members = new std::vector<Kind*>;
        return *members;
    }
};

}  // namespace legions
