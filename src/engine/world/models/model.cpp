/*
 * Samples clips into poses and bakes poses into vertices. A pose holds each part's placement
 * relative to its parent; sample() fills it from the rest placements and the clip's tracks, and
 * bake() multiplies it down the tree to move the vertices of a skinned mesh.
 */
#include "engine/world/models/model.h"

#include "engine/world/drawing/material.h"
#include "engine/world/drawing/mesh.h"

namespace legions {
namespace {

Model::Placement sampleTrack(const Model::Track& track, float time) {
    // Finds the first key later than the time, so the times must ascend. Times outside the track
    // take its first or last key. With keys at 0, 1 and 3, time 2 gives after = 2 and a fraction
    // of 0.5; the divisor is above 0 because the two times differ.
    const size_t after = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (after == 0) return track.keys.front();
    if (after == track.times.size()) return track.keys.back();
    const float fraction = (time - track.times[after - 1]) / (track.times[after] - track.times[after - 1]);
    return Model::Placement::mix(track.keys[after - 1], track.keys[after], fraction);
}

MeshData unitCube() {
    MeshData cube;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner choose X, Y and Z: corner 5 is (0.5, 0, 0.5). Y runs from 0
        // to 1, so the cube stands on its origin.
        cube.positions.emplace_back((corner & 1) - 0.5f, corner >> 1 & 1, (corner >> 2) - 0.5f);
    }
    cube.indices = {0, 2, 3, 0, 3, 1, 5, 7, 6, 5, 6, 4, 4, 6, 2, 4, 2, 0,
                    1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 4, 0, 1, 4, 1, 5};
    return cube;
}

}  // namespace

Mat4 Model::Placement::matrix() const {
    Mat4 result = glm::mat4_cast(rotation);
    result[3] = Vec4(position, 1);
    return result;
}

Model::Placement Model::Placement::mix(const Placement& from, const Placement& to, float fraction) {
    // A quaternion and its negative are the same rotation. A negative dot product means the long
    // way round, so the second weight changes its sign: a fraction of 0.25 gives 0.75 and -0.25.
    const float shortWay = glm::dot(from.rotation, to.rotation) < 0 ? -fraction : fraction;
    return {glm::mix(from.position, to.position, fraction),
            glm::normalize(from.rotation * (1 - fraction) + to.rotation * shortWay)};
}

Model Model::placeholder(std::string name) {
    auto material = std::make_shared<Material>("Lit");
    material->color = {1, 0, 1, 1};
    return {.name = std::move(name),
            .parts = {{.mesh = std::make_shared<Mesh>(unitCube()), .material = std::move(material)}}};
}

const Model::Clip* Model::findClip(std::string_view clipName) const {
    // The first of several clips with the same name wins. The pointer leads into clips and lasts
    // as long as that vector is unchanged.
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Model::sample(const Clip& clip, float time, Pose& pose) const {
    pose.resize(parts.size());
    // Without this reset, parts moved by an earlier clip would keep its placement.
    std::ranges::transform(parts, pose.begin(), &Part::rest);
    for (const Track& track : clip.tracks) {
        const Placement key = sampleTrack(track, time);
        if (track.turns) {
            pose[track.part].rotation = key.rotation;
        } else {
            pose[track.part].position = key.position;
        }
    }
}

std::vector<Vec3> Model::bake(const Mesh& mesh, const Pose& pose) const {
    std::vector<Mat4> toRoot(parts.size(), Mat4(1));
    // One pass is enough because parents come before their children. The root keeps the identity,
    // so its own placement is left out of the result.
    for (size_t part = 1; part < parts.size(); ++part) toRoot[part] = toRoot[parts[part].parent] * pose[part].matrix();
    std::vector<Mat4> skin;
    for (const Joint& joint : joints) skin.push_back(toRoot[joint.part] * joint.inverseBind);

    const MeshData& data = mesh.data();
    std::vector<Vec3> positions = data.positions;
    for (size_t vertex = 0; vertex < data.joints.size(); ++vertex) {
        positions[vertex] = transformedPoint(skin[data.joints[vertex]], positions[vertex]);
    }
    return positions;
}

}  // namespace legions
