#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace legions {

class Material;
class Mesh;
class Template;

/// The contents of a model file: a tree of parts, some with meshes, and the clips that move them.
/// Scenes use a model through its template, which has the same path.
class Model {
public:
    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};

        Mat4 matrix() const;
        static Placement mix(const Placement& from, const Placement& to, float fraction);
    };

    /// A placement for every part.
    using Pose = std::vector<Placement>;

    struct Part {
        std::string name;
        /// A parent comes before its children; the first part is the root and has -1.
        int parent = -1;
        Placement rest;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        bool skinned = false;
        bool hidden = false;
        std::string layer;
        /// Its mesh stops rays.
        bool solid = false;
        std::optional<Vec3> boxSize;
        /// Height and radius of a capsule that stands on the part.
        std::optional<Vec2> capsule;
    };

    struct Joint {
        int part = 0;
        Mat4 inverseBind{1};
    };

    struct Track {
        int part = 0;
        bool turns = false;
        std::vector<float> times;
        std::vector<Placement> keys;
    };

    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
    };

    /// A damaged file is logged and gives the placeholder.
    static std::shared_ptr<Model> loadAsset(const std::string& path);
    /// The tree of nodes that shows the model at a path; null when there is none.
    static std::shared_ptr<Template> templateOf(const std::string& path);

    /// Reads binary glTF. Throws when it is damaged or uses more than models here need.
    static Model parse(std::string_view file, std::string name);
    /// The bright box that stands for a model that cannot be read.
    static Model placeholder(std::string name);

    const Clip* findClip(std::string_view clipName) const;
    /// Parts that the clip does not move are at rest.
    void sample(const Clip& clip, float time, Pose& pose) const;
    /// The vertices of a skinned mesh in a pose, in the space of the root.
    std::vector<Vec3> bake(const Mesh& mesh, const Pose& pose) const;

    std::string name;
    std::vector<Part> parts;
    std::vector<Joint> joints;
    std::vector<Clip> clips;
    /// The clip that loops from the start, if any.
    std::string autoplay;
};

}  // namespace legions
