#include "engine/runtime/engine.h"

#include <map>

#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/object/component.h"
#include "engine/object/life_cycle.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

std::multimap<int, void (*)()>& hooksOf(Phase phase) {
    static std::multimap<int, void (*)()> hooks[static_cast<size_t>(Phase::Reset) + 1];
    return hooks[static_cast<size_t>(phase)];
}

void run(Phase phase) {
    for (const auto& [order, hook] : hooksOf(phase)) guarded("a phase of the frame", hook);
}

size_t countNodes(std::span<Node* const> nodes) {
    size_t count = nodes.size();
    for (const Node* node : nodes) count += countNodes(node->children());
    return count;
}

void destroyAll() {
    // The newest first: managers are made early, and the destroy hooks of their clients still use them.
    while (!Node::roots().empty()) Node::roots().back()->destroyNow();
}

bool quitting = false;

}  // namespace

FrameHook::FrameHook(Phase phase, void (*hook)(), int order) {
    hooksOf(phase).emplace(order, hook);
}

void Engine::frame(double realSeconds) {
    Time::advance(realSeconds);
    run(Phase::Begin);
    run(Phase::Input);
    LifeCycle::startNewcomers();
    LifeCycle::update();
    run(Phase::Routines);
    run(Phase::Tweens);
    run(Phase::Animation);
    LifeCycle::startNewcomers();
    LifeCycle::lateUpdate();
    LifeCycle::destroyDue();  // So that what was destroyed in this frame is neither laid out nor drawn.
    run(Phase::Layout);
    run(Phase::Draw);
    run(Phase::EndOfFrame);
    LifeCycle::destroyDue();
    LifeCycle::freeUnkept();
}

void Engine::pause(bool paused) {
    for (const Ref<Component>& component : Node::findAllAnywhere<Component>()) {
        if (component) guarded("a pause hook", [&] { component->onApplicationPause(paused); });
    }
}

void Engine::quit() {
    quitting = true;
}

bool Engine::quitRequested() {
    return quitting;
}

void Engine::shutDown() {
    for (const Ref<Component>& component : Node::findAllAnywhere<Component>()) {
        if (component) component->runHook(&Component::onApplicationQuit);
    }
    reset();
}

void Engine::reset() {
    destroyAll();
    LifeCycle::clear();
    Assets::reset();
    run(Phase::Reset);
    destroyAll();
    LifeCycle::clear();
    Time::state_ = {};
    quitting = false;
}

size_t Engine::nodeCount() {
    return countNodes(Node::roots());
}

size_t Engine::keptCount() {
    return LifeCycle::buriedCount();
}

}  // namespace legions
