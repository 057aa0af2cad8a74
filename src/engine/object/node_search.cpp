// Finding nodes and components.
#include <cstdint>

#include "base/failure.h"
#include "engine/object/component.h"
#include "engine/object/node.h"

namespace legions {
namespace {

// Walks depth first, leaving out inactive nodes with all that is below them. The path may begin at
// any depth: "a/b" is tried at a node named "a", and failing that, the whole path is tried again
// among that node's children. Without a slash, substr(0, npos) is the whole path.
Ref<Node> findActive(std::span<Node* const> nodes, std::string_view path) {
    const size_t slash = path.find('/');
    for (Node* node : nodes) {
        if (!node->activeInTree()) continue;
        Ref<Node> found;
        if (node->name() == path.substr(0, slash))
            found = slash == path.npos ? node : node->findChild(path.substr(slash + 1));
        // findChild ignores whether nodes are active, so its answer is tested here, and an
        // inactive one does not end the search.
        if (!found || !found->activeInTree()) found = findActive(node->children(), path);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) fail("{} has no child {}", path(), index);
    return *children_[index];
}

Node& Node::child(std::string_view childPath) const {
    // readable() still gives a destroyed child whose memory remains; get() would make it null and
    // fail here.
    Node* const found = findChild(childPath).readable();
    if (!found) fail("{} has no child \"{}\"", path(), childPath);
    return *found;
}

// Siblings may share a name. If the rest of "a/b" is not under the first "a", the next "a" is
// tried.
Ref<Node> Node::findChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (const Ref<Node> found = child->findChild(path.substr(slash + 1)); found.readable()) return found;
    }
    return nullptr;
}

// A child comes before its own descendants, and its whole subtree before the next sibling.
Ref<Node> Node::findDescendant(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
        if (const Ref<Node> found = child->findDescendant(name); found.readable()) return found;
    }
    return nullptr;
}

Ref<Node> Node::findAnywhere(std::string_view path) {
    return findActive(roots(), path);
}

// The distance from a component to its base or interface is the same for all objects of one
// dynamic type, so dynamicCast runs once per type. The key holds only the component's type, so one
// KnownCasts must serve a single target type.
void* Node::KnownCasts::cast(Component* component, Cast dynamicCast) {
    // Marks a type whose cast failed. 0 cannot, being a real offset.
    constexpr std::ptrdiff_t notOne = PTRDIFF_MIN;
    char* const start = reinterpret_cast<char*>(component);
    const auto [known, isNew] = offsets_.try_emplace(&typeid(*component), notOne);
    if (isNew) {
        if (void* const object = dynamicCast(component)) known->second = static_cast<char*>(object) - start;
    }
    return known->second == notOne ? nullptr : start + known->second;
}

void* Node::require(Cast cast, const std::type_info& type) const {
    void* const found = firstMatch(cast, Reach::Here).object;
    if (!found) fail("{} has no {}", path(), readableName(type));
    return found;
}

// The node's own components come first, whatever the reach. DownActive tests the children but not
// the node it starts from.
Node::Match Node::firstMatch(Cast cast, Reach reach) const {
    for (Component* component : components_) {
        if (void* object = cast(component)) return {object, &component->life()};
    }
    if (reach == Reach::Here) return {};
    if (reach == Reach::Up) return parent_ ? parent_->firstMatch(cast, reach) : Match{};
    for (const Node* child : children_) {
        if (reach == Reach::DownActive && !child->activeSelf_) continue;
        if (const Match match = child->firstMatch(cast, reach); match.object) return match;
    }
    return {};
}

void Node::collectMatches(Cast cast, Reach reach, std::vector<Match>& matches) const {
    for (Component* component : components_) {
        if (void* object = cast(component)) matches.push_back({object, &component->life()});
    }
    if (reach == Reach::Here) return;
    for (const Node* child : children_) {
        if (reach == Reach::DownAll || child->activeSelf_) child->collectMatches(cast, reach, matches);
    }
}

std::vector<Node::Match> Node::allMatches(Cast cast, Reach reach) const {
    std::vector<Match> matches;
    collectMatches(cast, reach, matches);
    return matches;
}

std::vector<Node::Match> Node::matchesAnywhere(Cast cast, Among among) {
    std::vector<Match> matches;
    for (const Node* root : roots()) {
        // collectMatches does not test its starting node, so an inactive root has to be left out
        // here.
        if (among == Among::All || root->activeSelf_) root->collectMatches(cast, reachDown(among), matches);
    }
    return matches;
}

}  // namespace legions
