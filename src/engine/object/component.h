#pragma once

#include "base/events/event.h"
#include "engine/object/node.h"
#include "engine/routines/routine.h"
#include "engine/templates/fields.h"

namespace legions {

/// Behaviour on a node. Subclasses override the hooks that they need, list their template-settable fields and
/// bindable methods in `describe`, and are named for templates by LEGIONS_COMPONENT. See docs/engine.md.
class Component : public Object {
public:
    /// Not yet in the constructor.
    Node& node() const { return *node_; }
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled and on an active node.
    bool running() const { return running_; }

    /// Switches the whole node.
    void setActive(bool active) { node_->setActive(active); }

    /// Removes this component only; `node().destroy()` destroys the node.
    void destroyNow() final;

    /// Runs the first step now. The routine stops when the node is deactivated or the component destroyed; on an
    /// inactive node it does not start.
    RoutineHandle start(Routine routine);

    /// The same for a lambda, whose captures are kept for as long as the routine runs.
    RoutineHandle start(std::function<Routine()> body) { return start(routineOf(std::move(body))); }
    void stopRoutines();

    /// Called once for each class, on a blank instance. Call the base class's first.
    virtual void describe(Fields&) {}

protected:
    /// Once, when the node is first active, even if the component is disabled. Children come before their parents.
    virtual void onCreate() {}
    virtual void onEnable() {}

    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onDisable() {}

    /// Only after `onCreate`. Parents come before their children, and may still move them elsewhere.
    virtual void onDestroy() {}

    /// The node or an ancestor has a new parent, or the copy has been put in place. Also before `onCreate`.
    virtual void onParentChanged() {}

    /// The node has a new parent and has kept its place in the world; `onParentChanged` follows.
    virtual void onWorldPlacementKept() {}

    /// A child came, went, changed its place or was switched on or off. Also before `onCreate`.
    virtual void onChildrenChanged() {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Engine;
    friend class LifeCycle;
    friend class Node;
    friend class TreeBuilder;

    // Override these two as any other hook. They are private because the forms here take the component off the list.
    virtual void update() { idle_[0] = true; }
    virtual void lateUpdate() { idle_[1] = true; }

    void runHook(void (Component::*hook)());
    void runDestroyHook();
    void followNode();

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::unique_ptr<Owner> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
    bool idle_[2] = {};
    bool listed_[2] = {};
};

/// A copy of the component's node, and in it the component's counterpart.
template <class T>
T& copyOf(const T& original, Node* parent) {
    return original.node().copy(parent).template get<T>();
}

}  // namespace legions
