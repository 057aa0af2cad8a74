#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/vectors.h"

namespace legions {

class Material;
class Mesh;

/// One placement of a mesh, with the four values that its shader gets as "_Color".
struct DrawInstance {
    Mat4 matrix{1};
    Vec4 color{1};
};

/// Meshes waiting to be drawn. Clearing it keeps its memory.
class DrawList {
public:
    struct Item {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        int layer = 0;
        size_t firstInstance = 0;
        size_t instanceCount = 0;
        /// The world matrices of a skinned mesh's joints, which belong to whoever added it.
        std::span<const Mat4> joints;
    };

    /// What every camera draws in this frame besides the scene's renderers. It is emptied when a frame begins.
    static DrawList& ofFrame();

    /// One draw of all the instances.
    void add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, int layer,
             std::span<const DrawInstance> instances, std::span<const Mat4> joints = {});
    /// One draw in the material's own colour.
    void add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, int layer, const Mat4& matrix = Mat4(1),
             std::span<const Mat4> joints = {});
    void clear();

    std::span<const Item> items() const { return items_; }
    std::span<const DrawInstance> instancesOf(const Item& item) const;

private:
    std::vector<Item> items_;
    std::vector<DrawInstance> instances_;
};

}  // namespace legions
