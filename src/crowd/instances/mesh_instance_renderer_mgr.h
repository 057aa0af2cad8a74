#pragma once

#include <map>
#include <vector>

#include "crowd/instances/mesh_instance.h"

namespace legions {
class Template;
}

namespace legions::MassiveRender {

/// Loads the models of a battle, makes instances of them, and draws the crowds.
///
/// A model that is missing is logged when it is loaded; its instances can be used like any other, but show nothing.
class MeshInstanceRendererMgr {
public:
    /// The camera that sprites face and that decides between meshes and sprites: the main camera unless one is set.
    Ref<Node> camera() const;
    void setCamera(Ref<Node> camera) { camera_ = std::move(camera); }

    int layer() const { return layer_; }
    /// Moves the real models at once, and the crowds from the next `render`.
    void setLayer(int layer);

    /// Loads the crowd model "SpriteModel/<name>", once.
    void loadSpriteModel(const std::string& name);
    /// Registers a variant of a crowd model whose near meshes show the texture "SpriteModel/<textureName>".
    void loadSpriteModel(const std::string& name, const std::string& baseName, const std::string& textureName);
    /// Loads the real model "Model/<name>", once.
    void loadModel(const std::string& name);

    /// Both load the model if that has not been done, and never give null.
    std::shared_ptr<MeshInstance> createSpriteModel(const std::string& name, Vec3 position, Vec2 dir);
    std::shared_ptr<MeshInstance> createModel(const std::string& name, Vec3 position, Vec2 dir);

    /// Advances and draws every crowd. Call it once in every frame, with 0 while the battle is paused.
    void render(float deltaTime);

private:
    void add(const std::string& name, std::shared_ptr<MeshInstanceRenderer> renderer);

    std::map<std::string, std::shared_ptr<Template>> templates_;
    /// In the order of loading, which is that of drawing.
    std::vector<std::shared_ptr<MeshInstanceRenderer>> meshInstanceRenderers_;
    /// Null for a model that could not be built.
    std::map<std::string, std::shared_ptr<MeshInstanceRenderer>> meshRenderers_;
    std::vector<Ref<Node>> modelInstances_;
    Ref<Node> camera_;
    Mat4 lastEye_{1};
    int layer_ = 0;
};

}  // namespace legions::MassiveRender
