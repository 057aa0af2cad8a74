#include "engine/templates/tree_builder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/templates/component_type.h"

namespace legions {

class TreeBuilder::Copy final : public Counterparts {
public:
    void pair(const Object& original, Object& counterpart) {
        objects_.emplace(original.life().get(), Pair{&original, &counterpart});
    }

    // Both objects are of one class, so an interface lies at the same offset in each.
    void* find(const void* address, const Life& life, const Life*& newLife) const override {
        const auto found = objects_.find(life.get());
        if (found == objects_.end()) return nullptr;
        const auto [original, counterpart] = found->second;
        newLife = &counterpart->life();
        return reinterpret_cast<char*>(counterpart) +
               (static_cast<const char*>(address) - reinterpret_cast<const char*>(original));
    }

    std::vector<std::pair<const Component*, Component*>> components;

private:
    using Pair = std::pair<const Object*, Object*>;

    std::unordered_map<const LifeRecord*, Pair> objects_;
};

std::unique_ptr<Node> TreeBuilder::makeTop(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

Node& TreeBuilder::makeChild(Node& parent, std::string name) {
    Node& child = *parent.children_.emplace_back(new Node(std::move(name)));
    child.parent_ = &parent;
    return child;
}

Component& TreeBuilder::addAlone(Node& node, const ComponentType& type) {
    Component& component = *node.components_.emplace_back(type.create());
    component.node_ = &node;
    component.type_ = &type;
    return component;
}

Component& TreeBuilder::addWithNeeds(Node& node, const ComponentType& type) {
    for (const auto need : type.needs()) {
        const auto meetsNeed = [need](const Component* component) { return need().isClassOf(*component); };
        if (std::ranges::none_of(node.components_, meetsNeed)) addWithNeeds(node, need());
    }
    return addAlone(node, type);
}

void TreeBuilder::copyStructure(const Node& from, Node& to, Copy& copy) {
    copy.pair(from, to);
    to.position_ = from.position_;
    to.rotation_ = from.rotation_;
    to.scale_ = from.scale_;
    to.layer_ = from.layer_;
    to.activeSelf_ = from.activeSelf_;
    to.components_.reserve(from.components_.size());
    for (const Component* component : from.components_) {
        Component& counterpart = addAlone(to, component->type());
        counterpart.enabled_ = component->enabled_;
        copy.pair(*component, counterpart);
        copy.components.emplace_back(component, &counterpart);
    }
    to.children_.reserve(from.children_.size());
    for (const Node* child : from.children_) copyStructure(*child, makeChild(to, child->name_), copy);
}

Node& TreeBuilder::placeCopy(const Node& original, Node* parent, std::string name) {
    std::unique_ptr<Node> top = makeTop(std::move(name));
    Copy copy;
    copyStructure(original, *top, copy);
    for (const auto& [from, to] : copy.components) copyFields(from->type(), from, to, copy);
    Node& placed = *top.release();
    placed.attach(parent);
    placed.announceMove(nullptr);
    return placed;
}

Node& Node::copy(Node* parent) const {
    return TreeBuilder::placeCopy(*this, parent, name_ + "(Clone)");
}

}  // namespace legions
