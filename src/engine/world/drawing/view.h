#pragma once

#include <initializer_list>

#include "engine/math/color.h"
#include "engine/object/layers.h"
#include "engine/world/geometry.h"

namespace legions {

class DrawList;

/// The light and fog of a view.
struct Lighting {
    /// The way the sunlight travels.
    Vec3 sunDirection{-0.55f, -1, 0.6f};
    Color sunColor{0.62f, 0.57f, 0.47f, 1};
    /// What lights a surface that faces straight up, or straight down.
    Color skyColor{0.66f, 0.69f, 0.76f, 1};
    Color groundColor{0.56f, 0.5f, 0.46f, 1};
    Color fogColor{0.74f, 0.82f, 0.88f, 1};
    /// There is no fog unless it ends further away than it starts.
    float fogStart = 0;
    float fogEnd = 0;
};

/// From where, and into which pixels of the bound target, meshes are drawn.
struct View {
    /// The eye's placement, without scale; it looks along its +Z.
    Mat4 eye{1};
    Mat4 projection{1};
    /// Left, bottom, width and height.
    glm::ivec4 pixels{0};
    LayerMask layerMask;
    Lighting lighting;

    Vec3 position() const { return Vec3(eye[3]); }
    Mat4 viewProjection() const { return projection * glm::inverse(eye); }
    /// False only when the box lies wholly outside the view.
    bool maySee(const Bounds& bounds) const;

    /// Clears the depth, and the colour when one is given. Needs `drawingEnabled()`, as `draw` does.
    void clear(std::optional<Color> color) const;
    /// Draws the solid items in order, then the blended ones from far to near.
    void draw(std::initializer_list<const DrawList*> lists) const;
};

Mat4 perspectiveProjection(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);
Mat4 orthographicProjection(float halfHeight, float aspect, float nearClip, float farClip);

}  // namespace legions
