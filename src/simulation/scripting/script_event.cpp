/*
 * Keeps script listeners in one list for each event type and calls them in the order in which they
 * were added. ScriptEventTrigger looks up the list for a type and passes the work on to its
 * ScriptEvent.
 */
#include "simulation/scripting/script_event.h"

#include "simulation/headless/state_digest.h"

namespace legions {

void ScriptEvent::addListener(std::string name, ScriptFunc listener) {
    if (!listener) return;
    for (Observer& observer : observers_) {
        // The earlier listener only loses its name and goes on being called.
        if (observer.name == name) observer.name.clear();
    }
    observers_.push_back({std::move(name), std::move(listener)});
}

void ScriptEvent::removeListener(const std::string& name) {
    // Without the test for an empty name, removing "" would drop every listener whose name was
    // taken over.
    if (!name.empty()) std::erase_if(observers_, [&](const Observer& observer) { return observer.name == name; });
}

void ScriptEvent::trigger(const ScriptArguments& arguments) const {
    // Goes by index and asks for the size each time, since a listener may add another and so move
    // the vector's storage.
    for (std::size_t i = 0; i < observers_.size(); ++i) observers_[i].func.call(arguments);
}

ScriptEvent* ScriptEventTrigger::find(BattleEventType type) {
    // A negative type becomes a huge index, so the one comparison below rejects it too.
    const auto index = static_cast<std::size_t>(type);
    return index < events_.size() ? &events_[index] : nullptr;
}

void ScriptEventTrigger::addListener(BattleEventType type, std::string name, ScriptFunc listener) {
    if (ScriptEvent* event = find(type)) event->addListener(std::move(name), std::move(listener));
}

void ScriptEventTrigger::removeListener(BattleEventType type, const std::string& name) {
    if (ScriptEvent* event = find(type)) event->removeListener(name);
}

void ScriptEventTrigger::trigger(BattleEventType type, const ScriptArguments& arguments) {
    if (const ScriptEvent* event = find(type)) event->trigger(arguments);
}

void ScriptEventTrigger::clear() {
    for (ScriptEvent& event : events_) event.clear();
}

void ScriptEventTrigger::digest(StateDigest& digest) const {
    for (const ScriptEvent& event : events_) digest.add(event.size());
}

}  // namespace legions
