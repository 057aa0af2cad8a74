#pragma once

#include <initializer_list>
#include <optional>

#include "engine/object/argument.h"
#include "engine/object/ref.h"

namespace legions {

class Component;
struct Method;

/// A field through which a template ties a control or an animation event to a method.
///
/// `onTap="claim"` is the method of the nearest component, on this node or above, that describes one of that name;
/// `onTap="list.claim"` is that of the node "list"; `onTap="select(2)"` passes a fixed argument.
struct Binding {
    Ref<Component> target;
    const Method* method = nullptr;
    std::optional<Argument> fixed;

    explicit operator bool() const { return static_cast<bool>(target); }

    /// Passes the fixed argument, then as many of these as the method takes. Does nothing when unbound; an exception
    /// is logged.
    void call(std::initializer_list<Argument> arguments = {}) const;
};

}  // namespace legions
