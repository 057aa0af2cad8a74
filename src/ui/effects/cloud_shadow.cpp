/*
 * Draws a full-screen quad that darkens the camera's image where a scrolling texture casts shadow.
 * Each call hands the corner rays of the view to the shader, which shortens the interpolated ray
 * by the depth to find a pixel's world position, then looks up the texture by x and z. The
 * vertices of the quad and the rows of the matrix share one order of corners, so they must change
 * together. Material and quad are made on first use, and disabling drops the material.
 */
#include "ui/effects/cloud_shadow.h"

#include "engine/assets/assets.h"
#include "engine/graphics/render_texture.h"
#include "engine/runtime/time.h"
#include "engine/world/drawing/draw_list.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/mesh.h"
#include "engine/world/drawing/surface_shader.h"

namespace legions {
namespace {

/// Above the units that the material's own textures take.
constexpr int depthUnit = 4;

// The ray reaches the far plane, and the depth shortens it to the surface: depth 1 leaves it
// whole, depth 0 divides it by far/near and so lands on the near plane. With near 1 and far 100,
// depth 0.5 divides by 50.5. Pixels at depth 1 get no shadow, and fog weakens it elsewhere.
const SurfaceShader cloudShader({"CloudShadow", R"(
uniform mat4 _FrustumCornersWS;
out vec2 at;
out vec3 ray;
void main() {
    at = uv;
    ray = transpose(_FrustumCornersWS)[int(position.z)].xyz;
    gl_Position = vec4(position.xy * 2.0 - 1.0, 0.0, 1.0);
})",
                                 R"(
uniform highp sampler2D _CameraDepthTexture;
uniform sampler2D _ShadowTexture;
uniform vec4 _CameraWS;
uniform float _Scale, _ScrollX, _ScrollZ, _Time, _FarOverNear;
in vec2 at;
in vec3 ray;
void main() {
    float depth = texture(_CameraDepthTexture, at).r;
    vec3 world = _CameraWS.xyz + ray / mix(_FarOverNear, 1.0, depth);
    float cloud = texture(_ShadowTexture, fract(world.xz * _Scale + vec2(_ScrollX, _ScrollZ) * _Time)).a;
    vec4 image = texture(_MainTex, at);
    result = vec4(image.rgb * (1.0 - cloud * float(depth < 1.0) * (1.0 - fogAt(world))), image.a);
})",
                                 SurfaceShader::Blend::Opaque, true});

/// The z of each vertex is the row of its corner.
std::shared_ptr<Mesh> makeQuad() {
    // For example, (0, 0) is the bottom left corner and carries 3, the last row of frustumCorners.
    return std::make_shared<Mesh>(MeshData{.positions = {{0, 0, 3}, {1, 0, 2}, {1, 1, 1}, {0, 1, 0}},
                                           .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                           .indices = {0, 1, 2, 0, 2, 3}});
}

}  // namespace

LEGIONS_COMPONENT(CloudShadow);

void CloudShadow::describe(Fields& f) {
    f.needs<Camera>();
    f.field("scale", scale);
    f.field("scroll", scroll);
    f.field("shader", shader);
    f.field("shadowTexture", shadowTexture);
}

void CloudShadow::onStart() {
    supported_ = SurfaceShader::find(shader) != nullptr;
    if (!supported_) setEnabled(false);
}

Mat4 CloudShadow::frustumCorners(const Camera& camera) {
    const float halfHeight = camera.nearClip * std::tan(glm::radians(camera.fieldOfView / 2));
    const Vec3 toRight = camera.node().right() * halfHeight * camera.aspect();
    const Vec3 toTop = camera.node().up() * halfHeight;
    const Vec3 ahead = camera.node().forward() * camera.nearClip;
    // The distance to a far corner. The view is symmetric, so one length serves all four
    // directions.
    const float length = glm::length(ahead - toRight + toTop) * camera.farClip / camera.nearClip;
    const auto row = [&](Vec3 sideways) { return Vec4(glm::normalize(ahead + sideways) * length, 0); };
    // Mat4 takes columns, so the transpose turns the corners into rows; the shader transposes back
    // before it picks one by index.
    return glm::transpose(
        Mat4(row(toTop - toRight), row(toTop + toRight), row(toRight - toTop), row(-toRight - toTop)));
}

void CloudShadow::fillMaterial(const Camera& camera, const std::shared_ptr<RenderTexture>& source) {
    mat_->texture = source;
    mat_->set("_FrustumCornersWS", frustumCorners(camera));
    mat_->set("_CameraWS", Vec4(camera.node().position(), 0));
    mat_->set("_Scale", scale);
    mat_->set("_ScrollX", scroll.x);
    mat_->set("_ScrollZ", scroll.y);
    mat_->set("_ShadowTexture", shadowTexture);
    mat_->set("_CameraDepthTexture", depthUnit);
    mat_->set("_Time", static_cast<float>(Time::now()));
    mat_->set("_FarOverNear", camera.farClip / camera.nearClip);
}

void CloudShadow::onRenderImage(const Camera& camera, const std::shared_ptr<RenderTexture>& source) {
    if (!supported_ || !SurfaceShader::find(shader)) return setEnabled(false);
    // Made here and not in onStart, because onDisable drops it and drawing after a later enable
    // needs a new one.
    if (!mat_) mat_ = std::make_shared<Material>(shader);
    if (!quad_) quad_ = makeQuad();
    fillMaterial(camera, source);
    // Must be the same unit that fillMaterial gives to _CameraDepthTexture.
    source->bindDepth(depthUnit);

    DrawList screen;
    screen.add(quad_, mat_, 0);
    View view = camera.view();
    view.layerMask = LayerMask::all();
    view.clear(std::nullopt);
    view.draw({&screen});
}

}  // namespace legions
