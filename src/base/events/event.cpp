/*
 * Holds the listeners of an event and calls them in the order they were added. The event shares
 * ownership of each listener, while its owner is handed the same object to cancel. Cancelling only
 * empties the call; the entry stays in the list until the next `add` or `clear`.
 */
#include "base/events/event.h"

#include <algorithm>
#include <utility>

#include "base/failure.h"

namespace legions {

struct EventBase::Listener final : Owned {
    const Owner* owner = nullptr;
    std::shared_ptr<Call> call;  ///< Shared, so that a listener can leave while it runs.

    void cancel() override { call.reset(); }
};

EventBase::~EventBase() = default;

void EventBase::add(const Owner* owner, Call call) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->call; });
    const auto listener = std::make_shared<Listener>();
    listener->owner = owner;
    listener->call = std::make_shared<Call>(std::move(call));
    listeners_.push_back(listener);
    // Comes last because an owner that has ended cancels the listener at once, which must find the
    // call already set.
    if (owner) owner->own(listener);
}

void EventBase::unsubscribe(const Owner* owner) {
    // Walks a copy, since dropping a call destroys what it captured, and that may reach back into
    // this list.
    for (const auto& listener : std::vector(listeners_)) {
        if (listener->owner == owner) listener->cancel();
    }
}

void EventBase::clear() {
    for (const auto& listener : std::exchange(listeners_, {})) listener->cancel();
}

bool EventBase::empty() const {
    return std::ranges::none_of(listeners_, [](const auto& listener) { return listener->call != nullptr; });
}

bool EventBase::hasListener(const Owner* owner) const {
    return std::ranges::any_of(listeners_,
                               [&](const auto& listener) { return listener->call && listener->owner == owner; });
}

void EventBase::dispatch(const void* const* arguments) const {
    if (listeners_.empty()) return;
    for (const auto& listener : std::vector(listeners_)) {
        // The local copy keeps the function alive if the listener cancels itself while it runs.
        if (const auto call = listener->call) guarded("an event's listener", [&] { (*call)(arguments); });
    }
}

}  // namespace legions
