// A node's place in the tree, its activity and its end.
#include "engine/object/node.h"

#include <algorithm>

#include "base/failure.h"
#include "engine/object/component.h"
#include "engine/object/life_cycle.h"

namespace legions {
namespace {

std::vector<Node*>& rootList() {
    static auto* const roots = new std::vector<Node*>;
    return *roots;
}

uint64_t changesOfTree = 0;

}  // namespace

Node& Node::create(std::string name, Node* parent) {
    auto* node = new Node(std::move(name));
    if (parent) node->layer_ = parent->layer_;
    node->attach(parent);
    // The node starts with activeInTree_ false; the refresh in here switches it on if its place in
    // the tree is active.
    node->announceMove(nullptr);
    return *node;
}

std::span<Node* const> Node::roots() {
    return rootList();
}

uint64_t Node::treeVersion() {
    return changesOfTree;
}

Node::~Node() {
    // Components go in reverse order, so that one is deleted before those added earlier because it
    // needs them.
    while (!components_.empty()) {
        const std::unique_ptr<Component> last(components_.back());
        components_.pop_back();
    }
    for (Node* child : std::exchange(children_, {})) delete child;
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++changesOfTree;
    refreshActive();
    if (parent_) parent_->tell(&Component::onChildrenChanged);
}

// All flags change before any hook runs, so that a hook sees the whole tree as it will be.
void Node::refreshActive() {
    std::vector<Component*> affected;
    spreadActive(affected);
    for (Component* component : affected) component->followNode();
}

void Node::spreadActive(std::vector<Component*>& affected) {
    // An ending node counts as inactive, and so does one without a parent that is not a root, such
    // as the top of a template's tree.
    const bool active = activeSelf_ && !ending_ && (parent_ ? parent_->activeInTree_ : isRoot_);
    // Nothing below can change if this flag does not, so the descent stops here.
    if (active == activeInTree_) return;
    activeInTree_ = active;
    // Children are collected before this node's own components, which makes onCreate run from the
    // bottom up.
    for (Node* child : children_) child->spreadActive(affected);
    affected.insert(affected.end(), components_.begin(), components_.end());
}

void Node::setLayerOfTree(int layer) {
    layer_ = layer;
    for (Node* child : children_) child->setLayerOfTree(layer);
}

void Node::keepAcrossScenes() {
    kept_ = true;
    setParent(nullptr, Placement::World);
}

std::vector<Node*>& Node::siblings() const {
    return parent_ ? parent_->children_ : rootList();
}

void Node::attach(Node* parent) {
    parent_ = parent;
    isRoot_ = !parent;
    siblings().push_back(this);
    invalidateWorld();
    ++changesOfTree;
    if (parent && !parent->alive()) destroy();
}

void Node::detach() {
    // Must come before parent_ is cleared, since siblings() picks the list by it.
    std::erase(siblings(), this);
    parent_ = nullptr;
    isRoot_ = false;
    ++changesOfTree;
}

void Node::setParent(Node* parent, Placement keeping) {
    if (parent == parent_ || ending_) return;
    // Refuses a cycle, which would make the recursive walks up and down the tree endless.
    if (parent && parent->isWithin(*this)) fail("{} cannot become a child of {}", path(), parent->path());
    // The world placement has to be read while the old parent still contributes to it.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    Node* const formerParent = parent_;
    detach();
    attach(parent);
    if (keeping == Placement::World) {
        const Vec3 above = parent ? parent->worldScale() : Vec3(1);
        setPosition(worldPosition);
        setRotation(worldRotation);
        // A world scale of 2 under a parent of 4 gives a local 0.5. If the parent is flat on some
        // axis, the division is impossible and the local scale stays as it was.
        if (above.x != 0 && above.y != 0 && above.z != 0) setLocalScale(scale / above);
        tell(&Component::onWorldPlacementKept);
    }
    announceMove(formerParent);
}

void Node::announceMove(Node* formerParent) {
    // Runs before the refresh, so components hear of the new parent before the move creates,
    // enables or disables them.
    tellTree(&Component::onParentChanged);
    refreshActive();
    if (formerParent) formerParent->tell(&Component::onChildrenChanged);
    if (parent_) parent_->tell(&Component::onChildrenChanged);
}

void Node::tell(void (Component::*hook)()) {
    // Goes by index and rereads the size because a hook may add or remove components, and stops
    // once a hook has destroyed the node.
    for (size_t i = 0; !ending_ && i < components_.size(); ++i) components_[i]->runHook(hook);
}

void Node::tellTree(void (Component::*hook)()) {
    tell(hook);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->tellTree(hook);
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

int Node::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Node::setSiblingIndex(int index) {
    // A detached node is in no list, though siblings() would give the roots for it.
    if (ending_ || (!parent_ && !isRoot_)) return;
    std::vector<Node*>& all = siblings();
    // Among four siblings an index of 9 becomes 3; once the node is taken out three remain, and
    // inserting at 3 puts it last.
    index = std::clamp(index, 0, static_cast<int>(all.size()) - 1);
    if (all[index] == this) return;
    std::erase(all, this);
    all.insert(all.begin() + index, this);
    ++changesOfTree;
    if (parent_) parent_->tell(&Component::onChildrenChanged);
}

void Node::destroyNow() {
    if (ending_) return;
    ending_ = true;
    // Disables the whole subtree while it is still attached, so onDisable runs before any of the
    // onDestroy hooks and can still reach the parents.
    refreshActive();
    runDestroyHooks();
    Node* const formerParent = parent_;
    detach();
    std::vector<Life> lives;
    endLives(lives);
    // Just the top node is buried, as it owns the rest. The lives cover the subtree, so one kept
    // descendant or component holds back the freeing of all of it.
    LifeCycle::bury(std::unique_ptr<Object>(this), std::move(lives));
    if (formerParent) formerParent->tell(&Component::onChildrenChanged);
}

// From the top down, so that a hook can still move a child to safety.
void Node::runDestroyHooks() {
    ending_ = true;
    // Walks a copy, since a hook may remove components; a removed one is buried rather than freed
    // at once, so its pointer can still be read.
    for (Component* component : std::vector(components_)) component->runDestroyHook();
    for (Node* child : childrenNow()) {
        // Skips a child that an earlier hook moved away or destroyed.
        if (child->parent_ == this) child->runDestroyHooks();
    }
}

void Node::endLives(std::vector<Life>& lives) {
    endLife();
    lives.push_back(life());
    for (Component* component : std::vector(components_)) {
        component->endLife();
        lives.push_back(component->life());
    }
    // Comes after the destroy hooks, so children rescued by them are no longer here and stay
    // alive.
    for (Node* child : childrenNow()) child->endLives(lives);
}

}  // namespace legions
