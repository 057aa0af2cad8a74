/*
 * Draws instances as upright cells of an atlas on quads that face the camera. prepare must run
 * before the frame's render calls: it sets the corners and the camera's heading that they share,
 * and starts the mesh. The base class then picks the cell from the heading relative to the camera.
 */
#include "crowd/renderers/sprite_animation_renderer.h"

#include "base/log.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/surface_shader.h"

namespace legions::MassiveRender {
namespace {

// Cut out rather than blended, so that thousands of sprites need no sorting.
const SurfaceShader shader({"MassiveRender/SpriteAnimation", R"(
out vec2 at;
out float fog;
void main() {
    at = uv;
    fog = fogAt(position);
    gl_Position = viewProjection * vec4(position, 1.0);
})",
                            R"(
in vec2 at;
in float fog;
void main() {
    vec4 texel = texture(_MainTex, at);
    if (texel.a < 0.4) discard;
    result = vec4(mix(texel.rgb / texel.a, fogColor, fog), 1.0);
})"});

}  // namespace

SpriteAnimationRenderer::SpriteAnimationRenderer(const VertexAnimationAsset& asset, const SpriteModelAsset& settings,
                                                 int colorId, std::shared_ptr<Texture> atlas)
    : SpriteAnimationRendererBase(asset, settings, {settings.spriteRes, settings.spriteDirNum, 1}) {
    if (!atlas) {
        const float pitch = glm::radians(settings.spriteCamPitch);
        // A pitch of 30 degrees looks along (0, -0.5, 0.87), down and towards +z. colorId must be
        // a valid index when the atlas is baked.
        atlas = createTexture(asset, {0, -std::sin(pitch), std::cos(pitch)}, settings.colors.at(colorId));
    }
    if (isDebugBuild()) {
        logInfo("Sprite texture created: name = {} frames={} size={}x{} usage={}", asset.name, cellCount_, side_, side_,
                usage());
    }
    material_ = std::make_shared<Material>(shader.definition().name, std::move(atlas));
}

void SpriteAnimationRenderer::prepare(const Mat4& camera, int mostQuads) {
    // The matrix columns 0, 1 and 2 are the camera's right, up and forward axes; normalising them
    // removes any scale.
    corners_ = QuadBatch::corners(normalised(Vec3(camera[1])) * radius_, normalised(Vec3(camera[0])) * radius_);
    const Vec3 ahead = normalised(Vec3(camera[2]));
    // Looking along +z gives 0, along +x a quarter turn.
    spriteCamRad_ = std::atan2(ahead.x, ahead.z);
    quads_.begin(mostQuads);
}

void SpriteAnimationRenderer::render(const Instance& instance) {
    // An instance that heads the same way as the camera gets 0, the first baked direction.
    addQuad(instance.pos + Vec3(0, offset_, 0), instance, instance.rad - spriteCamRad_);
}

}  // namespace legions::MassiveRender
