#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/object/object.h"

namespace legions {

class Component;
class ComponentType;

template <class T>
const ComponentType& componentTypeOf();

/// What a re-parented node keeps.
enum class Placement { Local, World };

/// Whether a search passes over inactive nodes below the one it starts from.
enum class Among { Active, All };

/// One place in the tree of everything: a name, a transform and components.
///
/// `find...` gives an empty Ref when there is nothing; `get` and `child` throw, naming what was missing.
class Node final : public Object {
public:
    /// A new active node: the last child of `parent`, or a root. It takes the parent's layer.
    static Node& create(std::string name, Node* parent = nullptr);
    static std::span<Node* const> roots();

    /// Changes whenever any node is added, removed, moved in the tree, or switched on or off.
    static uint64_t treeVersion();

    ~Node() override;
    void destroyNow() override;

    /// Copies the subtree with the described fields of its components. References into the subtree point into the
    /// copy, others stay. The copy keeps its local placement, and its name ends in "(Clone)".
    Node& copy(Node* parent = nullptr) const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The names from the root down, joined by "/".
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInTree() const { return activeInTree_; }
    void setActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void setLayerOfTree(int layer);

    /// Makes the node a root that the loading of a scene does not destroy.
    void keepAcrossScenes();
    bool keptAcrossScenes() const { return kept_; }

    // The tree.

    /// Null for a root.
    Node* parent() const { return parent_; }

    /// Appends the node to the children of `parent`, or to the roots. Under a destroyed parent it is destroyed too.
    void setParent(Node* parent, Placement keeping = Placement::Local);

    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;

    /// Valid until the children change; walk `childrenNow` if the loop may change them.
    std::span<Node* const> children() const { return children_; }
    std::vector<Node*> childrenNow() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const;

    /// By a name, or a path such as "panel/title".
    Node& child(std::string_view path) const;
    Ref<Node> findChild(std::string_view path) const;

    /// Depth-first, active or not.
    Ref<Node> findDescendant(std::string_view name) const;

    /// The first active node whose path ends in `path`.
    static Ref<Node> findAnywhere(std::string_view path);

    int siblingIndex() const;

    /// An index past the end means last.
    void setSiblingIndex(int index);
    void moveToFirst() { setSiblingIndex(0); }
    void moveToLast() { setSiblingIndex(INT32_MAX); }

    // The transform.

    Vec3 localPosition() const { return position_; }
    Quat localRotation() const { return rotation_; }
    Vec3 localEuler() const { return toEuler(rotation_); }
    Vec3 localScale() const { return scale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void lookAt(Vec3 point) { setRotation(lookRotation(point - position())); }

    const Mat4& worldMatrix() const;

    /// Changes whenever the world matrix does, so that what is derived from it can be cached.
    uint32_t worldVersion() const;
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    // Components. T may be a base class or an interface.

    /// Valid until a component is added or removed.
    std::span<Component* const> components() const { return components_; }

    /// Adds the components that it needs first. On an active node it is created and enabled before this returns.
    Component& add(const ComponentType& type);

    template <class T>
    T& add() {
        return static_cast<T&>(add(componentTypeOf<T>()));
    }

    template <class T>
    T& getOrAdd() {
        const Ref<T> found = find<T>();
        return found ? *found : add<T>();
    }

    template <class T>
    T& get() const {
        return *static_cast<T*>(require(&castTo<T>, typeid(T)));
    }

    template <class T>
    Ref<T> find() const {
        return refTo<T>(firstMatch(&castTo<T>, Reach::Here));
    }

    /// On this node or the nearest ancestor, active or not.
    template <class T>
    Ref<T> findUp() const {
        return refTo<T>(firstMatch(&castTo<T>, Reach::Up));
    }

    /// On this node or its descendants, depth-first.
    template <class T>
    Ref<T> findDown(Among among = Among::Active) const {
        return refTo<T>(firstMatch(&castTo<T>, reachDown(among)));
    }

    template <class T>
    std::vector<Ref<T>> findAll() const {
        return refsTo<T>(allMatches(&castTo<T>, Reach::Here));
    }

    template <class T>
    std::vector<Ref<T>> findAllDown(Among among = Among::Active) const {
        return refsTo<T>(allMatches(&castTo<T>, reachDown(among)));
    }

    template <class T>
    static std::vector<Ref<T>> findAllAnywhere(Among among = Among::Active) {
        return refsTo<T>(matchesAnywhere(&castTo<T>, among));
    }

    template <class T>
    static Ref<T> findAnywhere() {
        const std::vector<Ref<T>> all = findAllAnywhere<T>();
        return all.empty() ? nullptr : all[0];
    }

private:
    friend class Component;
    friend class TreeBuilder;

    enum class Reach { Here, Up, DownActive, DownAll };
    using Cast = void* (*)(Component*);

    struct Match {
        void* object = nullptr;
        const Life* life = nullptr;
    };

    /// The answers of `dynamic_cast` to one type, kept for each type of component: the cast itself compares the names
    /// of the types as text at each step of the hierarchy, which adds up when a layout looks through thousands of
    /// nodes. The engine's own code looks them up, so that a search is as quick from code that is not optimised.
    class KnownCasts {
    public:
        void* cast(Component* component, Cast dynamicCast);

    private:
        /// From the component to the object of the type, by the type of the component; PTRDIFF_MIN where it is none.
        std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets_;
    };

    template <class T>
    static void* castTo(Component* component) {
        static thread_local KnownCasts known;
        return known.cast(component, [](Component* of) -> void* { return dynamic_cast<T*>(of); });
    }

    template <class T>
    static Ref<T> refTo(Match match) {
        return match.object ? Ref<T>(static_cast<T*>(match.object), *match.life) : Ref<T>();
    }

    template <class T>
    static std::vector<Ref<T>> refsTo(const std::vector<Match>& matches) {
        std::vector<Ref<T>> refs;
        for (const Match& match : matches) refs.push_back(refTo<T>(match));
        return refs;
    }

    static Reach reachDown(Among among) { return among == Among::All ? Reach::DownAll : Reach::DownActive; }
    static std::vector<Match> matchesAnywhere(Cast cast, Among among);
    void* require(Cast cast, const std::type_info& type) const;
    Match firstMatch(Cast cast, Reach reach) const;
    std::vector<Match> allMatches(Cast cast, Reach reach) const;
    void collectMatches(Cast cast, Reach reach, std::vector<Match>& matches) const;

    explicit Node(std::string name) : name_(std::move(name)) {}
    std::vector<Node*>& siblings() const;
    void attach(Node* parent);
    void detach();
    void announceMove(Node* formerParent);
    void tell(void (Component::*hook)());
    void tellTree(void (Component::*hook)());
    void refreshActive();
    void spreadActive(std::vector<Component*>& affected);
    void runDestroyHooks();
    void endLives(std::vector<Life>& lives);
    void invalidateWorld();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;         ///< Owned.
    std::vector<Component*> components_;  ///< Owned.
    Vec3 position_{0};
    Quat rotation_ = noRotation;
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable uint32_t worldVersion_ = 0;
    mutable bool worldStale_ = true;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInTree_ = false;
    bool isRoot_ = false;  ///< The top of a template's own tree has no parent, yet is no root.
    bool ending_ = false;
    bool kept_ = false;
};

}  // namespace legions
