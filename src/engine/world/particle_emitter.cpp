/*
 * Simulates particles in the space of their node and draws them as one mesh of quads. Enabling the
 * emitter restarts it with a burst; update() then ages, moves and removes particles before it
 * emits new ones, and collect() rebuilds the quads from what is left. As positions are local,
 * living particles follow the node when it moves.
 */
#include "engine/world/particle_emitter.h"

#include "base/math/random.h"
#include "engine/assets/assets.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/time.h"
#include "engine/world/drawing/draw_list.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/view.h"

namespace legions {

LEGIONS_COMPONENT(ParticleEmitter);

void ParticleEmitter::describe(Fields& f) {
    f.field("texture", texture_);
    f.field("glow", glow_);
    f.field("burst", burst_);
    f.field("rate", rate_);
    f.field("duration", duration_);
    f.field("lifetime", lifetime_);
    f.field("radius", radius_);
    f.field("speed", speed_);
    f.field("spread", spread_);
    f.field("gravity", gravity_);
    f.field("width", size_);
    f.field("opacity", opacity_);
    f.field("color", color_);
    f.field("endColor", endColor_);
}

void ParticleEmitter::onEnable() {
    Renderer::onEnable();
    restart();
}

void ParticleEmitter::restart() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emit(burst_);
}

void ParticleEmitter::emit(int count) {
    Random& random = Random::shared();
    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(random.range(0.f, 360.f));
        const Vec3 outward(std::sin(heading), 0, std::cos(heading));
        // The cosine of the angle from straight up. Picking it evenly spreads the directions
        // evenly over the cap; a spread of 0 gives straight up and 90 a half sphere.
        const float rise = random.range(std::cos(glm::radians(spread_)), 1.f);
        // The root keeps the length at 1: a rise of 0.6 goes with 0.8 outward.
        const Vec3 aim = outward * std::sqrt(1 - rise * rise) + Vec3(0, rise, 0);
        // Without the root, particles would crowd at the center of the disc. Start and aim share a
        // heading, so they fly away from the axis.
        const Vec3 start = outward * radius_ * std::sqrt(random.value());
        const float speed = speed_ * random.range(0.5f, 1.f);
        particles_.push_back({start, aim * speed, 0, lifetime_ * random.range(0.7f, 1.f)});
    }
}

void ParticleEmitter::update() {
    const float step = Time::delta();
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity.y -= gravity_ * step;
        particle.position += particle.velocity * step;
    }
    // Runs before emit(), so particles that remain have an age below their lifetime.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    elapsed_ += step;
    // A duration of 0 emits without end. Once it is over, living particles still move and fade.
    if (duration_ > 0 && elapsed_ > duration_) return;
    // The fraction is carried over: a rate of 50 and a step of 0.03 owe 1.5, which emits 1 and
    // keeps 0.5 for the next update.
    owed_ += rate_ * step;
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
}

void ParticleEmitter::collect(const View& view, DrawList& list) {
    // The X scale stands for all axes when sizing the quads.
    const float scale = node().worldScale().x;
    quads_.begin(particles_.size());
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float half = size_.evaluate(life) * scale / 2;
        // Without an end color both ends are the same, so the color stays constant.
        Color color = mix(color_, endColor_.value_or(color_), life);
        color.a *= clamp01(opacity_.evaluate(life));
        quads_.add(node().toWorld(particle.position),
                   QuadBatch::corners(Vec3(view.eye[1]) * half, Vec3(view.eye[0]) * half), Vec2(0), Vec2(1),
                   Pixel(channelsOf(color) * 255.f));
    }
    // Made at the first collect and then kept.
    if (!material_) material_ = std::make_shared<Material>(glow_ ? "Glow" : "Unlit", texture_);
    if (quads_.finish()) list.add(quads_.mesh(), material_, node().layer());
}

}  // namespace legions
