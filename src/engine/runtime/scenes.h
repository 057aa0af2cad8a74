#pragma once

#include <memory>
#include <string>

#include "base/events/event.h"
#include "engine/object/node.h"

namespace legions {

enum class SceneMode {
    Alone,  ///< Destroys every root that is not kept across scenes.
    OnTop,
};

/// A scene on its way; a routine can `co_await` it.
struct SceneLoad {
    float progress = 0;
    bool done = false;
    Ref<Node> root;  ///< Empty when the scene could not be loaded, which has been logged.

    bool isDone() const { return done; }
};

/// A scene is a template whose live copy is a root with the scene's name.
class Scenes {
public:
    /// Reads the template on the next frame and swaps the scene in on the one after. A missing or faulty scene
    /// leaves the present one standing.
    static std::shared_ptr<SceneLoad> load(std::string name, SceneMode mode = SceneMode::Alone);

    /// At once; throws when it is missing or faulty.
    static Node& loadNow(const std::string& name, SceneMode mode = SceneMode::Alone);

    static void unload(std::string_view name);

    /// Empty when that scene is not loaded.
    static Ref<Node> find(std::string_view name);

    /// The last scene loaded alone.
    static const std::string& current();

    /// With the scene's name, after its nodes have been created.
    static Event<std::string>& eventLoaded();
};

}  // namespace legions
