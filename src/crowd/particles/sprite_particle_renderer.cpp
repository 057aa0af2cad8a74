/*
 * Simulates the particles of one asset and gathers the visible ones into one mesh a frame. render
 * stores the camera's axes, then takes the used slots through the warm-up wait, animate and
 * addQuad. addQuad turns the animation time into a cell of the sheet, a colour and, through
 * extentOf and orient, the quad's axes. The stored axes are shared state that orient reads, so
 * they must be set before the loop starts.
 */
#include "crowd/particles/sprite_particle_renderer.h"

#include "base/math/random.h"
#include "base/math/rounding.h"
#include "engine/world/camera.h"
#include "engine/world/drawing/draw_list.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/surface_shader.h"

namespace legions::MassiveRender {
namespace {

using Blend = SurfaceShader::Blend;
using RenderMode = SpriteParticleAsset::RenderMode;
using WrapMode = SpriteParticleAsset::WrapMode;

SurfaceShader::Definition particleShader(const char* name, Blend blend) {
    return {
        .name = name, .vertex = unlitVertexSource, .fragment = unlitFragmentSource, .blend = blend, .twoSided = true};
}

// mat_ asks for its shader by name, so these names must stay equal to the ones that shaderName
// puts together.
const SurfaceShader adding(particleShader("MassiveRender/ParticleAdd", Blend::Add));
const SurfaceShader multiplying(particleShader("MassiveRender/ParticleMultiply", Blend::Multiply));
const SurfaceShader covering(particleShader("MassiveRender/ParticleAlphaBlend", Blend::Alpha));
const SurfaceShader plain(particleShader("MassiveRender/Particle", Blend::Alpha));

// Add gives "MassiveRender/ParticleAdd"; a value that is no enumerator adds nothing and so gets
// the plain shader.
std::string shaderName(SpriteParticleAsset::BlendMode mode) {
    return "MassiveRender/Particle" + (isEnumerator(mode) ? enumName(mode) : "");
}

}  // namespace

// The asset must not be null. It is declared before mat_ and so is initialised first, which lets
// mat_ read it after the parameter has been moved from.
SpriteParticleRenderer::SpriteParticleRenderer(std::shared_ptr<SpriteParticleAsset> particleAsset)
    : asset(std::move(particleAsset)), mat_(std::make_shared<Material>(shaderName(asset->blendMode), asset->texture)) {}

int SpriteParticleRenderer::addParticle() {
    const int id = particles_.allocate();
    Particle& particle = particles_[id];
    // The random wait keeps particles that were added together from playing in step.
    if (asset->warmUp > 0) particle.warmUp = Random::shared().range(0.f, asset->warmUp);
    if (asset->useRandScale) particle.randScale = Random::shared().range(asset->randScaleMin, asset->randScaleMax);
    return id;
}

void SpriteParticleRenderer::render(float deltaTime, int layer, const Camera& camera) {
    camForward_ = camera.node().forward();
    camLeft_ = -camera.node().right();
    camUp_ = camera.node().up();
    quads_.begin(particles_.usedCount());
    for (Particle& particle : particles_.slots()) {
        if (!particle.used) continue;
        particle.warmUp -= deltaTime;
        // The time left over from the wait is not carried on: the frame that ends it animates by
        // the whole deltaTime.
        if (particle.warmUp > 0) continue;
        if (asset->animLength > 0) animate(particle, deltaTime);
        if (!particle.isDead && particle.show) addQuad(particle);
    }
    if (quads_.finish()) DrawList::ofFrame().add(quads_.mesh(), mat_, layer);
}

void SpriteParticleRenderer::animate(Particle& particle, float deltaTime) const {
    particle.animTime += static_cast<float>(particle.animDir) * deltaTime;
    if (particle.animTime > asset->animLength) {
        // A loop restarts at exactly 0 and drops the overshoot: with a length of 1, 0.95 + 0.1
        // becomes 0, not 0.05. The other modes stop at the end, where KeepForEver is held again in
        // each frame.
        particle.animTime = asset->wrapMode == WrapMode::Loop ? 0 : asset->animLength;
        if (asset->wrapMode == WrapMode::Once) particle.isDead = true;
        if (asset->wrapMode == WrapMode::PingPong) particle.animDir = -particle.animDir;
    } else if (particle.animTime < 0) {
        // The way back of a ping-pong ends here, and the direction turns forward again.
        particle.animTime = 0;
        particle.animDir = -particle.animDir;
    }
}

SpriteParticleRenderer::Extent SpriteParticleRenderer::orient(const Particle& particle) const {
    const float halfHeight = asset->height / 2;
    const float halfWidth = asset->width / 2;
    const Vec3& dir = particle.dir;
    switch (asset->renderMode) {
        case RenderMode::Billboard: return {camUp_ * halfHeight, camLeft_ * halfWidth};
        // The width runs at right angles to both the view and dir, so the quad turns about dir to
        // show the camera as much of itself as it can.
        case RenderMode::AlignDir: return {dir * halfHeight, normalised(glm::cross(camForward_, dir)) * halfWidth};
        case RenderMode::AlignY: return {Vec3(0, halfHeight, 0), camLeft_ * halfWidth};
        // The quad lies flat, with its top towards dir. The horizontal part of dir is not
        // normalised, so its length scales both sides.
        case RenderMode::FaceY: return {Vec3(dir.x, 0, dir.z) * halfHeight, Vec3(-dir.z, 0, dir.x) * halfWidth};
    }
    return {{0, 1, 0}, {-1, 0, 0}};
}

SpriteParticleRenderer::Extent SpriteParticleRenderer::extentOf(const Particle& particle, float animScale) const {
    // A curve that is switched off counts as 1 and leaves the size as it is.
    const auto factor = [animScale](bool used, const Curve& curve) { return used ? curve.evaluate(animScale) : 1.f; };
    const float both = factor(asset->useScaleCurve, asset->scaleCurve) * particle.randScale;
    const Extent extent = orient(particle);
    return {extent.up * factor(asset->useHeightCurve, asset->heightCurve) * both,
            extent.left * factor(asset->useWidthCurve, asset->widthCurve) * both};
}

void SpriteParticleRenderer::addQuad(const Particle& particle) {
    const bool animated = asset->animLength > 0;
    // Without animation the scale stays 0 and the sheet counts as one cell, so the whole texture
    // is shown.
    const float animScale = animated ? particle.animTime / asset->animLength : 0;
    const int columns = animated ? std::max(asset->columns, 1) : 1;
    const int rows = animated ? std::max(asset->rows, 1) : 1;
    // At the very end of a pass the last cell stays, instead of the one past the sheet.
    const int cell = std::min(toInteger(animScale * static_cast<float>(columns * rows)), columns * rows - 1);
    const Vec2 cellSize = 1.f / Vec2(columns, rows);
    // Cells count from the top but texture coordinates from the bottom, so the row is flipped.
    // With 4 columns, 2 rows and a scale of 0.625, cell 5 is column 1 of the lower row and starts
    // at (0.25, 0).
    const Vec2 uvFrom = Vec2(cell % columns, rows - 1 - cell / columns) * cellSize;
    const Color color = animated && asset->useGradient ? asset->gradient.evaluate(animScale) : Color::white();
    const Extent extent = extentOf(particle, animScale);
    quads_.add(particle.pos + asset->offset, QuadBatch::corners(extent.up, -extent.left), uvFrom, uvFrom + cellSize,
               Pixel(channelsOf(color) * 255.f));
}

}  // namespace legions::MassiveRender
