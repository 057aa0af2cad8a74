#pragma once

#include "engine/world/drawing/quad_batch.h"
#include "engine/world/renderer.h"

namespace legions {

class Material;
class Texture;

/// Sparks, smoke and the like: squares that face the camera, fly from the node and change over their life.
/// It starts afresh whenever it is enabled, and its particles move with the node.
class ParticleEmitter final : public Renderer {
public:
    void restart();
    size_t particleCount() const { return particles_.size(); }

    void collect(const View& view, DrawList& list) override;
    void describe(Fields& f) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
    };

    void onEnable() override;
    void update() override;
    void emit(int count);

    std::shared_ptr<Texture> texture_;
    /// Whether they add light, instead of covering what is behind them.
    bool glow_ = true;
    /// How many leave at the start, and how many in each second after.
    int burst_ = 0;
    float rate_ = 0;
    /// For how long they go on leaving; 0 for ever.
    float duration_ = 0;
    float lifetime_ = 1;
    /// They start within this distance of the node, on its level.
    float radius_ = 0;
    float speed_ = 1;
    /// How far from the node's +Y they may be aimed, in degrees.
    float spread_ = 180;
    float gravity_ = 0;
    /// Width and opacity, over a life from 0 to 1.
    Curve size_ = Curve::linear({{0, 1}});
    Curve opacity_ = Curve::linear({{0, 1}, {1, 0}});
    Color color_;
    std::optional<Color> endColor_;

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    QuadBatch quads_{"ParticleEmitter", true};
    std::shared_ptr<Material> material_;
};

}  // namespace legions
