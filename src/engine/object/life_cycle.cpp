/*
 * Keeps the queues that take a component from enabling to its updates, and an object from its
 * destruction to being freed. enlist collects components, startNewcomers runs their onStart and
 * puts them on the two phase lists, and run walks such a list and drops what has stopped or gone
 * idle. destroyDue ends objects whose delay has passed, and bury holds them until freeUnkept finds
 * no keepers. All of this shares one Lists instance without locking.
 */
#include "engine/object/life_cycle.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/object/component.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

struct Sentence {
    Ref<Object> object;
    double due;
};

struct Grave {
    // Declared first so that it is released last, after the object that needs the node.
    std::optional<Kept<Node>> needs;
    std::vector<Life> lives;
    std::unique_ptr<Object> object;

    bool kept() const {
        return std::ranges::any_of(lives, [](const Life& life) { return life->keepers > 0; });
    }
};

struct Lists {
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Component>> running[2];  ///< For update and late update.
    std::vector<Sentence> sentences;
    std::vector<std::unique_ptr<Grave>> graves;
};

Lists& lists() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* const instance = new Lists;
    return *instance;
}

}  // namespace

void LifeCycle::enlist(Component& component) {
    lists().newcomers.emplace_back(component);
}

void LifeCycle::startNewcomers() {
    while (!lists().newcomers.empty()) {
        // The list is swapped out before the walk; what onStart enables lands in the new list and
        // is started in the next round.
        for (const Ref<Component>& component : std::exchange(lists().newcomers, {})) {
            if (!component || !component->running_) continue;
            if (!std::exchange(component->started_, true)) component->runHook(&Component::onStart);
            for (size_t phase = 0; phase < 2; ++phase) {
                // A component switched off and on again is enlisted again; listed_ keeps it from
                // being updated twice in a frame.
                if (component->idle_[phase] || std::exchange(component->listed_[phase], true)) continue;
                lists().running[phase].push_back(component);
            }
        }
    }
}

void LifeCycle::run(size_t phase, void (Component::*hook)()) {
    std::vector<Ref<Component>>& running = lists().running[phase];
    for (const Ref<Component>& component : running) {
        if (component && component->running_) component->runHook(hook);
    }
    std::erase_if(running, [phase](const Ref<Component>& component) {
        if (!component) return true;
        // Clearing the flag lets a stopped component be listed again once it is enabled, whereas
        // an idle one stays off for good.
        component->listed_[phase] = component->running_ && !component->idle_[phase];
        return !component->listed_[phase];
    });
}

void LifeCycle::update() {
    run(0, &Component::update);
}

void LifeCycle::lateUpdate() {
    run(1, &Component::lateUpdate);
}

void LifeCycle::destroyLater(Object& object, float delay) {
    lists().sentences.push_back({object, Time::now() + delay});
}

void LifeCycle::destroyDue() {
    std::vector<Sentence>& sentences = lists().sentences;
    // By index, since a destroy hook may sentence more.
    for (size_t i = 0; i < sentences.size(); ++i) {
        if (sentences[i].object && sentences[i].due <= Time::now()) sentences[i].object->destroyNow();
    }
    // Sentences not yet due stay, and those whose object was destroyed in some other way go too.
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.object; });
}

void LifeCycle::bury(std::unique_ptr<Object> object, std::vector<Life> lives, Node* needs) {
    auto grave = std::make_unique<Grave>();
    if (needs) grave->needs.emplace(needs);
    grave->lives = std::move(lives);
    grave->object = std::move(object);
    lists().graves.push_back(std::move(grave));
}

void LifeCycle::freeUnkept() {
    // Kept graves move to the new list; the others are freed with the old one when the loop ends.
    for (auto& grave : std::exchange(lists().graves, {})) {
        if (grave->kept()) lists().graves.push_back(std::move(grave));
    }
}

size_t LifeCycle::buriedCount() {
    return lists().graves.size();
}

// Repeats because freeing an object may bury others.
void LifeCycle::clear() {
    while (!lists().graves.empty()) std::exchange(lists().graves, {});
    lists() = {};
}

}  // namespace legions
