#pragma once

#include "engine/world/drawing/material.h"
#include "engine/world/renderer.h"

namespace legions {

class Mesh;
class Model;

/// Shows a mesh at its node. In a template, `shape="quad"` gives it a unit square that faces -Z, and `shader`,
/// `texture` and `color` make it a material.
class MeshRenderer : public Renderer {
public:
    /// Its material, which is first copied if others use it too; so it can be changed freely.
    const std::shared_ptr<Material>& ownMaterial();

    void collect(const View& view, DrawList& list) override;
    void describe(Fields& f) override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

private:
    void readShape(std::string_view text);
    void readShader(std::string_view text);
    void readTexture(std::string_view text);
    void readColor(std::string_view text);
};

/// Shows a mesh whose vertices follow the joints of its model.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void collect(const View& view, DrawList& list) override;
    void describe(Fields& f) override;

    std::shared_ptr<const Model> model;
    /// A node for each joint of the model.
    std::vector<Ref<Node>> joints;

private:
    std::vector<Mat4> jointMatrices_;
};

}  // namespace legions
