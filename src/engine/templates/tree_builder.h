#pragma once

#include <memory>
#include <string>

#include "engine/object/component.h"

namespace legions {

/// Puts trees together outside the scene, where no hook runs. For the template loader and for copies.
class TreeBuilder {
public:
    static std::unique_ptr<Node> makeTop(std::string name);
    static Node& makeChild(Node& parent, std::string name);
    static Component& addWithNeeds(Node& node, const ComponentType& type);

    /// Copies a tree, puts it under `parent` or among the roots, and only then runs its hooks.
    static Node& placeCopy(const Node& original, Node* parent, std::string name);

private:
    class Copy;

    static Component& addAlone(Node& node, const ComponentType& type);
    static void copyStructure(const Node& from, Node& to, Copy& copy);
};

}  // namespace legions
