/*
 * Draws shadows as flat quads on the plane y = 0, textured with pictures of the model taken along
 * the light. The constructor works out the quad's corners once, since the light is fixed, and
 * bakes an atlas if it got none. render then just moves the quad to where the shadow falls, and
 * the base class picks the cell.
 */
#include "crowd/renderers/shadow_animation_renderer.h"

#include "base/log.h"
#include "engine/graphics/texture.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/surface_shader.h"

namespace legions::MassiveRender {
namespace {

// The quads are lifted a little, so that they do not flicker against the ground.
const SurfaceShader shader({.name = "MassiveRender/ShadowAnimation",
                            .vertex = R"(
uniform float _Intensity;
out vec2 at;
out float darkness;
void main() {
    at = uv;
    darkness = _Intensity * (1.0 - fogAt(position));
    gl_Position = viewProjection * vec4(position + vec3(0.0, 0.06, 0.0), 1.0);
})",
                            .fragment = R"(
uniform float _Blur;
in vec2 at;
in float darkness;
void main() {
    float cover = texture(_MainTex, at - _Blur * 0.3).a + texture(_MainTex, at + _Blur * 0.3).a;
    result = vec4(0.0, 0.0, 0.0, cover * 0.5 * darkness);
})",
                            .blend = SurfaceShader::Blend::Alpha,
                            .twoSided = true,
                            .order = -1});

// Slides the point along the light until y is 0, so the light must not be horizontal. For (0, 2,
// 0) and the light (0.6, -0.8, 0) the result is (1.5, 0, 0).
Vec3 alongLightToGround(Vec3 point, Vec3 light) {
    return point - light * (point.y / light.y);
}

}  // namespace

ShadowAnimationRenderer::ShadowAnimationRenderer(const VertexAnimationAsset& asset, const SpriteModelAsset& settings,
                                                 std::shared_ptr<Texture> atlas)
    : SpriteAnimationRendererBase(asset, settings,
                                  {settings.shadowRes, settings.shadowDirNum, settings.shadowSamplePerFrame}) {
    const Vec3 light = glm::normalize(settings.shadowDir);
    // Needs a light that is not vertical, as the cross product would otherwise have no length to
    // normalise.
    const Vec3 right = -glm::normalize(glm::cross(light, Vec3(0, 1, 0)));
    const Vec3 up = -glm::normalize(glm::cross(right, light));
    corners_ = QuadBatch::corners(up * radius_, right * radius_);
    // The square faces the light as the baked picture does. Sliding its corners along the light
    // stretches the picture over the ground just as a real shadow would be.
    for (Vec3& corner : corners_) corner = alongLightToGround(Vec3(0, offset_, 0) + corner, light);
    shadowCenterOffset_ = alongLightToGround({0, 1, 0}, light);

    // The shadow shader reads only alpha, which the bake leaves at 0 wherever the model is not
    // drawn.
    if (!atlas) atlas = createTexture(asset, light, {.color = {1, 1, 1, 1}, .bgColor = {0.5f, 0.5f, 0.5f, 0}});
    if (isDebugBuild()) {
        logInfo("Shadow texture created: name = {} size={}x{} frames={} usage={}", asset.name, side_, side_, cellCount_,
                usage());
    }
    material_ = std::make_shared<Material>(shader.definition().name, std::move(atlas));
    material_->set("_Intensity", settings.shadowIntensity);
    // One atlas pixel in texture coordinates.
    material_->set("_Blur", 1 / static_cast<float>(side_));
}

void ShadowAnimationRenderer::render(const Instance& instance) {
    const Vec3& pos = instance.pos;
    addQuad({pos.x + shadowCenterOffset_.x * pos.y, 0, pos.z + shadowCenterOffset_.z * pos.y}, instance, instance.rad);
}

}  // namespace legions::MassiveRender
