/*
 * Moves a component through its hooks by comparing what it should be with flags of what it has
 * already been told. Changes of enabling, node activity and destruction meet in followNode, which
 * runs the hooks that are due and enlists a newly running component with LifeCycle.
 */
#include "engine/object/component.h"

#include "base/failure.h"
#include "base/log.h"
#include "engine/object/life_cycle.h"
#include "engine/templates/component_type.h"
#include "engine/templates/tree_builder.h"

namespace legions {

Component& Node::add(const ComponentType& type) {
    // The type may bring other components that it needs; the old count marks where the new ones
    // begin, and all of them get their hooks.
    const size_t before = components_.size();
    Component& added = TreeBuilder::addWithNeeds(*this, type);
    for (Component* component : std::vector(components_.begin() + static_cast<ptrdiff_t>(before), components_.end())) {
        component->followNode();
    }
    return added;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    followNode();
}

// Safe to call at any time and from within the hooks: it only does what is still due.
void Component::followNode() {
    if (!node_->activeInTree()) stopRoutines();
    // The flag is set before the hook runs, so a nested followNode cannot create the component
    // twice.
    if (node_->activeInTree() && !ending_ && !std::exchange(created_, true)) runHook(&Component::onCreate);
    const bool shouldRun = node_->activeInTree() && enabled_ && !ending_;
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) LifeCycle::enlist(*this);
    runHook(running_ ? &Component::onEnable : &Component::onDisable);
}

void Component::runHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        logCurrentException(type_->name() + " of " + node_->path());
    }
}

void Component::runDestroyHook() {
    if (std::exchange(ending_, true)) return;
    // With ending_ set, this runs onDisable if the component was running, ahead of onDestroy.
    followNode();
    stopRoutines();
    if (created_) runHook(&Component::onDestroy);
}

void Component::destroyNow() {
    if (ending_) return;
    runDestroyHook();
    if (!alive()) return;  // The hook destroyed the whole node.
    // Off the node's list first, since the node deletes what is still on it.
    std::erase(node_->components_, this);
    endLife();
    LifeCycle::bury(std::unique_ptr<Object>(this), {life()}, node_);
}

RoutineHandle Component::start(Routine routine) {
    if (ending_) return {};
    if (!node_->activeInTree()) {
        logWarning("{} cannot start a routine on the inactive node {}", type_->name(), node_->path());
        return {};
    }
    if (!routines_) routines_ = std::make_unique<Owner>();
    return startRoutine(*routines_, std::move(routine));
}

void Component::stopRoutines() {
    if (routines_) routines_->cancelOwned();
}

}  // namespace legions
