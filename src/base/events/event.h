#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/events/owner.h"

namespace legions {

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    ~EventBase();

    /// Listeners belong to one event: a copy starts without any, and assignment leaves them alone.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Removes every listener of this owner.
    void unsubscribe(const Owner* owner);
    void clear();
    bool empty() const;
    bool hasListener(const Owner* owner) const;

protected:
    /// Takes the addresses of the arguments.
    using Call = std::function<void(const void* const*)>;

    void add(const Owner* owner, Call call);
    void dispatch(const void* const* arguments) const;

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

/// An ordered list of listeners, each of which ends with its owner; so a listener may capture its owner's `this`.
///
/// Raising walks a snapshot: listeners added meanwhile wait for the next time, removed ones are passed over, and the
/// event itself may be destroyed. A listener's exception is logged and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of the owner or a function. It takes all the arguments, or none.
    /// A null owner listens for as long as the event lives.
    template <class O, class Listener>
    void subscribe(O owner, Listener listener) {
        add(owner, [=](const void* const* arguments) mutable {
            call(owner, listener, arguments, std::index_sequence_for<Args...>{});
        });
    }

    /// Makes this the owner's only listener; those of other owners stay, since a control's event is shared.
    template <class O, class Listener>
    void replace(O owner, Listener listener) {
        unsubscribe(owner);
        subscribe(owner, std::move(listener));
    }

    /// The arguments are copies, so they outlive whatever the listeners change.
    void raise(Args... arguments) const {
        const void* const addresses[] = {std::addressof(arguments)..., nullptr};
        dispatch(addresses);
    }

private:
    template <class T>
    static T& argumentAt(const void* address) {
        return *static_cast<std::remove_reference_t<T>*>(const_cast<void*>(address));
    }

    template <class O, class Listener, size_t... I>
    static void call(O owner, Listener& listener, [[maybe_unused]] const void* const* at, std::index_sequence<I...>) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            if constexpr (requires { (owner->*listener)(); }) {
                (owner->*listener)();
            } else {
                (owner->*listener)(argumentAt<Args>(at[I])...);
            }
        } else if constexpr (requires { listener(); }) {
            listener();
        } else {
            listener(argumentAt<Args>(at[I])...);
        }
    }
};

}  // namespace legions
