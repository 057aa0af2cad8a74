// Reads the part of glTF that our models use. The format is right-handed, so X is negated on the way in.

#include <tiny_gltf.h>

#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/mesh.h"
#include "engine/world/drawing/surface_shader.h"
#include "engine/world/models/model.h"

namespace legions {
namespace {

constexpr int floats = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int bytes = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int integers = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;

Vec3 mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring X keeps turns about X and reverses those about Y and Z. The file stores w last, while
// Quat takes it first.
Quat mirroredRotation(Vec4 xyzw) {
    return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z};
}

// A file that cannot be parsed ends in fail() with the library's error text; warnings are dropped.
tinygltf::Model readDocument(std::string_view file) {
    tinygltf::TinyGLTF reader;
    // A model is one file; it may not name others.
    reader.SetFsCallbacks({});
    tinygltf::Model document;
    std::string error;
    std::string warning;
    if (!reader.LoadBinaryFromMemory(&document, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()),
                                     static_cast<unsigned>(file.size()))) {
        fail("it is not binary glTF: {}", error);
    }
    return document;
}

// The presence of the name is what counts, whatever its value.
bool flag(const tinygltf::Value& extras, const std::string& name) {
    return extras.Has(name);
}

std::string text(const tinygltf::Value& extras, const std::string& name) {
    return extras.Has(name) ? extras.Get(name).Get<std::string>() : std::string();
}

template <class Vector>
std::optional<Vector> vector(const tinygltf::Value& extras, const std::string& name) {
    // An entry that is not an array of exactly the right length counts as absent, so "box" needs
    // three numbers and "capsule" two.
    if (!extras.Has(name) || extras.Get(name).ArrayLen() != Vector::length()) return std::nullopt;
    Vector result;
    for (int i = 0; i < Vector::length(); ++i)
        result[i] = static_cast<float>(extras.Get(name).Get(i).GetNumberAsDouble());
    return result;
}

// Builds a Model from a parsed document in one pass. partOfNode_ translates the file's node
// numbers into part numbers, with -1 for nodes that the walk has not reached. read() moves the
// result out, so a Reader serves for one call.
class Reader {
public:
    explicit Reader(std::string_view file) : document_(readDocument(file)), partOfNode_(document_.nodes.size(), -1) {}

    Model read() {
        // The order matters: joints, meshes and clips look up parts through partOf(), and
        // readMesh() checks vertices against the joints. The tree starts at the first node of the
        // first scene; at() throws if there is none.
        addPart(document_.scenes.at(0).nodes.at(0), -1);
        if (!document_.skins.empty()) readJoints(document_.skins.front());
        for (size_t node = 0; node < document_.nodes.size(); ++node) {
            // A node that has a mesh but lies outside the tree makes partOf() fail.
            if (document_.nodes[node].mesh >= 0)
                readMesh(document_.nodes[node], model_.parts[partOf(static_cast<int>(node))]);
        }
        for (const tinygltf::Animation& animation : document_.animations) model_.clips.push_back(readClip(animation));
        return std::move(model_);
    }

private:
    // Copies the elements of an accessor into a vector that is never empty, which callers rely on.
    // The file marks a missing accessor or view with -1, which becomes a huge index and makes at()
    // throw.
    template <class T>
    std::vector<T> values(int index, int componentType) const {
        const tinygltf::Accessor& accessor = document_.accessors.at(index);
        const tinygltf::BufferView& view = document_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = document_.buffers.at(view.buffer).data;
        // The stride must equal the size of T, 12 bytes for a Vec3 of floats. This turns away
        // interleaved data and elements of another size, which the single memcpy below could not
        // read.
        if (accessor.componentType != componentType || accessor.ByteStride(view) != sizeof(T)) {
            fail("accessor {} has a layout that is not supported", index);
        }
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The start is compared first so that the subtraction cannot wrap, and dividing avoids an
        // overflow in count times size. With 100 bytes and a start of 40, up to 5 elements of 12
        // bytes fit.
        if (start > buffer.size() || accessor.count == 0 || accessor.count > (buffer.size() - start) / sizeof(T)) {
            fail("accessor {} lies outside its buffer", index);
        }
        std::vector<T> result(accessor.count);
        // Copying bytes works even where the data is not aligned for T.
        std::memcpy(static_cast<void*>(result.data()), buffer.data() + start, accessor.count * sizeof(T));
        return result;
    }

    template <class T>
    std::vector<T> stream(const tinygltf::Primitive& primitive, const std::string& name, int componentType) const {
        const auto found = primitive.attributes.find(name);
        // An attribute that the mesh lacks gives an empty stream, which is allowed; one that is
        // there must have an element for each position.
        if (found == primitive.attributes.end()) return {};
        std::vector<T> result = values<T>(found->second, componentType);
        if (result.size() != document_.accessors.at(primitive.attributes.at("POSITION")).count) {
            fail("the stream {} has the wrong length", name);
        }
        return result;
    }

    int partOf(int node) const {
        // at() throws for a number beyond the document's nodes, and -1 means that the walk from
        // the root did not reach the node.
        if (partOfNode_.at(node) < 0) fail("node {} is not in the scene", node);
        return partOfNode_[node];
    }

    void addPart(int index, int parent) {
        // Nodes are marked before their children are visited, so this also ends a cycle in the
        // child lists.
        if (partOfNode_.at(index) >= 0) fail("node {} is in the scene twice", index);
        // The number is taken before the part is pushed, and the part is pushed before its
        // children. That gives the order, parents first, which bake() and templateOf() need.
        const int own = partOfNode_[index] = static_cast<int>(model_.parts.size());
        const tinygltf::Node& node = document_.nodes[index];
        Model::Part part{.name = node.name,
                         .parent = parent,
                         .hidden = flag(node.extras, "hidden"),
                         .layer = text(node.extras, "layer"),
                         .solid = flag(node.extras, "solid"),
                         .boxSize = vector<Vec3>(node.extras, "box"),
                         .capsule = vector<Vec2>(node.extras, "capsule")};
        // A node without a translation or rotation keeps the default placement. Scale and matrix
        // are not read.
        if (const auto& p = node.translation; p.size() == 3) part.rest.position = mirrored(Vec3(p[0], p[1], p[2]));
        if (const auto& q = node.rotation; q.size() == 4)
            part.rest.rotation = mirroredRotation(Vec4(q[0], q[1], q[2], q[3]));
        // Just the root's extras can name the clip that starts by itself.
        if (parent < 0) model_.autoplay = text(node.extras, "autoplay");
        model_.parts.push_back(std::move(part));
        for (const int child : node.children) addPart(child, own);
    }

    void readJoints(const tinygltf::Skin& skin) {
        if (skin.joints.size() > SurfaceShader::maxJoints) fail("it has more than {} joints", SurfaceShader::maxJoints);
        const auto binds = values<Mat4>(skin.inverseBindMatrices, floats);
        Mat4 mirror(1);
        mirror[0][0] = -1;
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            // The right mirror takes a point back to the file's space and the left one returns the
            // result: a bind that moves X by 2 there moves it by -2 here. at() throws if there are
            // fewer matrices than joints.
            model_.joints.push_back({partOf(skin.joints[i]), mirror * binds.at(i) * mirror});
        }
    }

    void readMesh(const tinygltf::Node& node, Model::Part& part) const {
        // One primitive is read for each mesh, the first.
        const tinygltf::Primitive& primitive = document_.meshes.at(node.mesh).primitives.at(0);
        MeshData data{.positions = stream<Vec3>(primitive, "POSITION", floats),
                      .normals = stream<Vec3>(primitive, "NORMAL", floats),
                      .colors = stream<Pixel>(primitive, "COLOR_0", bytes),
                      .uvs = stream<Vec2>(primitive, "TEXCOORD_0", floats),
                      .tints = stream<float>(primitive, "_TINT", floats),
                      .indices = values<uint32_t>(primitive.indices, integers)};
        // The largest index decides for all of them. This also catches a mesh without positions,
        // as 0 is then already too large.
        if (std::ranges::max(data.indices) >= data.positions.size())
            fail("a triangle has a corner that does not exist");
        std::ranges::transform(data.positions, data.positions.begin(), mirrored);
        std::ranges::transform(data.normals, data.normals.begin(), mirrored);
        // Mirroring turns the triangles inside out, and reversing the list restores their facing:
        // 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
        std::ranges::reverse(data.indices);
        // V counts from the top of the image in glTF and from the bottom here.
        for (Vec2& uv : data.uvs) uv.y = 1 - uv.y;
        // Each vertex follows the first of its four joints, and weights are not read. Without this
        // stream the mesh counts as not skinned.
        for (const Pixel& joints : stream<Pixel>(primitive, "JOINTS_0", bytes)) {
            if (joints.x >= model_.joints.size()) fail("a vertex has a joint that does not exist");
            data.joints.push_back(joints.x);
        }
        part.skinned = !data.joints.empty();
        part.mesh = std::make_shared<Mesh>(std::move(data), node.name);
        // "glow" wins over "translucent" when a node has both.
        part.material = std::make_shared<Material>(flag(node.extras, "glow")          ? "Glow"
                                                   : flag(node.extras, "translucent") ? "Unlit"
                                                                                      : "Lit");
    }

    Model::Track readTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        Model::Track track{partOf(channel.target_node), channel.target_path == "rotation",
                           values<float>(sampler.input, floats)};
        // A track fills one half of each placement and leaves the other at its default; sample()
        // copies the half that turns selects.
        if (track.turns) {
            for (const auto key : values<Vec4>(sampler.output, floats))
                track.keys.push_back({.rotation = mirroredRotation(key)});
        } else {
            for (const auto key : values<Vec3>(sampler.output, floats))
                track.keys.push_back({.position = mirrored(key)});
        }
        // This also rejects cubic splines, which store three values for each time.
        if (track.keys.size() != track.times.size()) fail("a track has not one key for each time");
        return track;
    }

    Model::Clip readClip(const tinygltf::Animation& animation) const {
        Model::Clip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Channels for scale and morph weights are skipped without failing.
            if (channel.target_path != "rotation" && channel.target_path != "translation") continue;
            clip.tracks.push_back(readTrack(channel, animation.samplers.at(channel.sampler)));
            // The clip lasts as long as its longest track: ends at 1.0 and 1.5 seconds give 1.5.
            // back() is valid because values() gives at least one time.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
        return clip;
    }

    // Must stay declared before partOfNode_, whose size is taken from it in the constructor.
    tinygltf::Model document_;
    std::vector<int> partOfNode_;
    Model model_;
};

}  // namespace

std::shared_ptr<Model> Model::loadAsset(const std::string& path) {
    const std::optional<std::string> file = Assets::read(path + ".glb");
    // A missing file gives null, unlike a damaged one.
    if (!file) return nullptr;
    const std::string name = std::filesystem::path(path).filename();
    // The placeholder is replaced after parse() has returned a whole model, so a failure halfway
    // leaves it intact.
    auto model = std::make_shared<Model>(placeholder(name));
    guarded(path + ".glb", [&] { *model = parse(*file, name); });
    return model;
}

Model Model::parse(std::string_view file, std::string name) {
    Model model = Reader(file).read();
    model.name = std::move(name);
    return model;
}

}  // namespace legions
