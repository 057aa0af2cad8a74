#pragma once

#include <memory>
#include <vector>

#include "engine/object/ref.h"

namespace legions {

class Component;
class Node;
class Object;

/// The engine's own lists of who starts, updates, ends and is freed. Only nodes, components and the frame use it.
class LifeCycle {
public:
    static void enlist(Component& component);
    static void startNewcomers();
    static void update();
    static void lateUpdate();

    static void destroyLater(Object& object, float delay);
    static void destroyDue();

    /// Takes over a destroyed object, to free it when the frame has ended and none of `lives` is kept.
    /// `needs` is held for as long.
    static void bury(std::unique_ptr<Object> object, std::vector<Life> lives, Node* needs = nullptr);
    static void freeUnkept();
    static size_t buriedCount();

    /// Frees all that is buried, kept or not.
    static void clear();

private:
    static void run(size_t phase, void (Component::*hook)());
};

}  // namespace legions
