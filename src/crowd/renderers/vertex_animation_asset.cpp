/*
 * Bakes the clips of a skinned model into meshes that can be drawn without a skeleton. The
 * constructor takes the first skinned part, has bakeFrames sample the clips at a fixed rate, then
 * sorts the sequences and numbers them. The shader blends between the two sets of positions in a
 * mesh, by the amount in the colour's fourth value. The second constructor makes a variant with
 * another texture and no new baking.
 */
#include "crowd/renderers/vertex_animation_asset.h"

#include "base/containers/sort.h"
#include "base/failure.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/mesh.h"
#include "engine/world/drawing/surface_shader.h"
#include "engine/world/models/model.h"

namespace legions::MassiveRender {
namespace {

// Baked samples have no normals; each face finds its own from how the position changes across the screen.
const SurfaceShader shader({"MassiveRender/VertexAnimation", R"(
out vec3 color, place;
out vec2 at;
out float fog;
void main() {
    vec4 world = toWorld() * vec4(mix(position, nextPosition, _Color.a), 1.0);
    color = tinted();
    place = world.xyz - cameraPosition;
    at = uv;
    fog = fogAt(world.xyz);
    gl_Position = viewProjection * world;
})",
                            R"(
in vec3 color, place;
in vec2 at;
in float fog;
void main() {
    vec3 facing = normalize(cross(dFdy(place), dFdx(place)));
    result = vec4(mix(withDecal(color, at) * light(facing), fogColor, fog), 1.0);
})"});

std::shared_ptr<Material> makeMaterial(std::shared_ptr<Texture> texture) {
    return std::make_shared<Material>(shader.definition().name, std::move(texture));
}

std::vector<std::shared_ptr<Mesh>> bakeFrames(const Model& model, const Mesh& skin, const Model::Clip& clip,
                                              float frequency) {
    Model::Pose pose;
    const auto bakeSample = [&](int sample) {
        // The sample after the last one would lie past the end of the clip; the bound makes it the
        // final pose.
        model.sample(clip, std::min(static_cast<float>(sample) / frequency, clip.length), pose);
        return model.bake(skin, pose);
    };
    const MeshData& source = skin.data();
    std::vector<std::shared_ptr<Mesh>> frames;
    std::vector<Vec3> current = bakeSample(0);
    // Both ends count: a clip of 1 second at 30 samples a second gives 31 meshes. Each pose is
    // baked once, as the next positions of one mesh become the positions of the following one.
    for (int sample = 0; sample < static_cast<int>(clip.length * frequency + 1); ++sample) {
        std::vector<Vec3> next = bakeSample(sample + 1);
        // Braces evaluate in order, so next is copied into current here before nextPositions moves
        // it away. The order of these fields matters.
        frames.push_back(std::make_shared<Mesh>(MeshData{.positions = std::exchange(current, next),
                                                         .colors = source.colors,
                                                         .uvs = source.uvs,
                                                         .nextPositions = std::move(next),
                                                         .tints = source.tints,
                                                         .indices = source.indices}));
    }
    return frames;
}

}  // namespace

VertexAnimationAsset::VertexAnimationAsset(const Model& model, int frequency)
    : name(model.name), sampleFreq(frequency) {
    const auto skin = std::ranges::find_if(model.parts, &Model::Part::skinned);
    // Must come before skin is dereferenced below.
    if (skin == model.parts.end() || model.clips.empty()) fail("{} has no skinned mesh or no clips", model.name);
    mat = makeMaterial(skin->material->texture);
    for (const Model::Clip& clip : model.clips) {
        sequences.push_back(
            {0, clip.name, clip.length, bakeFrames(model, *skin->mesh, clip, static_cast<float>(frequency))});
    }
    // Numbering follows the sort, so that an id is also the index of its sequence, which is how
    // the renderers look one up. Clips with equal names keep the model's order.
    stableSort(sequences, [](const Sequence& a, const Sequence& b) { return a.name < b.name; });
    for (size_t id = 0; id < sequences.size(); ++id) sequences[id].id = static_cast<int>(id);
}

// Copying the sequences copies pointers to the meshes, not the meshes; only the material is new.
VertexAnimationAsset::VertexAnimationAsset(const VertexAnimationAsset& other, std::shared_ptr<Texture> texture)
    : name(other.name),
      sampleFreq(other.sampleFreq),
      sequences(other.sequences),
      mat(makeMaterial(std::move(texture))) {}

}  // namespace legions::MassiveRender
