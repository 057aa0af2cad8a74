#pragma once

#include <memory>
#include <string>
#include <vector>

namespace legions {
class Material;
class Mesh;
class Texture;
class Model;
}  // namespace legions

namespace legions::MassiveRender {

/// The clips of a model baked into plain meshes, each of which also holds the positions of the sample after it.
struct VertexAnimationAsset {
    struct Sequence {
        int id = 0;
        std::string name;
        float length = 0;
        /// Sample k holds the pose at k / `sampleFreq` seconds.
        std::vector<std::shared_ptr<Mesh>> frames;
    };

    /// Throws when the model has no skinned mesh or no clip.
    VertexAnimationAsset(const Model& model, int frequency);
    /// A variant that shares the other's meshes.
    VertexAnimationAsset(const VertexAnimationAsset& other, std::shared_ptr<Texture> texture);

    std::string name;
    int sampleFreq;
    /// In the order of their names.
    std::vector<Sequence> sequences;
    std::shared_ptr<Material> mat;
};

}  // namespace legions::MassiveRender
