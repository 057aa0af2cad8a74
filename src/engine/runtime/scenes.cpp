#include "engine/runtime/scenes.h"

#include "base/failure.h"
#include "engine/routines/routine.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "engine/templates/tree_builder.h"

namespace legions {
namespace {

std::string currentScene;

const FrameHook forgetScene(Phase::Reset, [] { currentScene.clear(); });

void destroyUnkeptRoots() {
    for (Node* root : std::vector(Node::roots().begin(), Node::roots().end())) {
        if (!root->keptAcrossScenes() && !root->parent()) root->destroyNow();
    }
}

Routine loadOverFrames(std::string name, SceneMode mode, std::shared_ptr<SceneLoad> load) {
    co_await nextFrame();
    std::shared_ptr<Template> held;
    guarded("loading a scene", [&] { held = Assets::load<Template>(name); });
    load->progress = 0.9f;
    co_await nextFrame();
    if (held) guarded("loading a scene", [&] { load->root = Scenes::loadNow(name, mode); });
    load->progress = 1;
    load->done = true;
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::load(std::string name, SceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    startRoutine(engineOwner(), loadOverFrames(std::move(name), mode, load));
    return load;
}

Node& Scenes::loadNow(const std::string& name, SceneMode mode) {
    const std::shared_ptr<Template> scene = Assets::load<Template>(name);
    if (mode == SceneMode::Alone) {
        destroyUnkeptRoots();
        currentScene = name;
    }
    Node& root = TreeBuilder::placeCopy(scene->top(), nullptr, name);
    eventLoaded().raise(name);
    return root;
}

void Scenes::unload(std::string_view name) {
    if (const Ref<Node> root = find(name)) root->destroy();
}

Ref<Node> Scenes::find(std::string_view name) {
    for (Node* root : Node::roots()) {
        if (root->name() == name) return root;
    }
    return nullptr;
}

const std::string& Scenes::current() {
    return currentScene;
}

Event<std::string>& Scenes::eventLoaded() {
    static Event<std::string> event;
    return event;
}

}  // namespace legions
