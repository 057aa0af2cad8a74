#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "base/events/owner.h"

namespace legions {

[[noreturn]] void throwUnusableRef(bool wasEmpty);

/// Refers to a node or component (or an interface of one) without owning it.
///
/// It tests false once the object is destroyed. The object's plain fields stay readable through it until the frame
/// ends, or for as long as `keep` holds any part of the destroyed tree. Using it after that, or when empty, throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->life() : nullptr) {}
    template <class U>
        requires std::derived_from<U, Owner> && std::convertible_to<U*, T*>
    Ref(U& object) : object_(&object), life_(object.life()) {}
    Ref(T* object, Life life) : object_(object), life_(object ? std::move(life) : nullptr) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.readable(), other.life()) {}

    explicit operator bool() const { return life_ && life_->state == LifeRecord::State::Alive; }

    /// Null unless the object is alive.
    T* get() const { return *this ? object_ : nullptr; }

    /// Null unless the object's memory is still there.
    T* readable() const { return life_ && life_->state != LifeRecord::State::Freed ? object_ : nullptr; }

    T* operator->() const {
        if (!readable()) throwUnusableRef(!life_);
        return object_;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the object is of another kind.
    template <class U>
    Ref<U> as() const {
        return {dynamic_cast<U*>(get()), life_};
    }

    const Life& life() const { return life_; }

    /// Destroyed objects equal null, and one another.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* object_ = nullptr;
    Life life_;
};

/// A Ref that also holds the memory of a destroyed object, and of the tree destroyed with it. See `keep`.
template <class T>
class Kept : public Ref<T> {
public:
    explicit Kept(T* object) : Ref<T>(object) { ++this->life()->keepers; }
    Kept(const Kept& other) : Ref<T>(other) { ++this->life()->keepers; }
    Kept& operator=(const Kept&) = delete;
    ~Kept() { --this->life()->keepers; }
};

/// For a callback that runs once and must run even after its window has closed, such as a server's answer:
/// `[self = keep(this)] { ... }`. Do not store it inside the object's own tree, or that is never freed.
template <class T>
Kept<T> keep(T* object) {
    return Kept<T>(object);
}

/// For a callback that is stored or optional: it does nothing once the owner has ended.
/// `action` is a method of the owner, or a function that may capture the owner's `this`.
template <class T, class Action>
auto whileAlive(T* owner, Action action) {
    return [ref = Ref<T>(owner), action = std::move(action)](auto&&... arguments) {
        if (!ref) return;
        if constexpr (std::is_member_function_pointer_v<Action>) {
            (ref.get()->*action)(std::forward<decltype(arguments)>(arguments)...);
        } else {
            action(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

}  // namespace legions
