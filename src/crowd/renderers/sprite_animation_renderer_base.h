#pragma once

#include "crowd/instances/crowd_slot.h"
#include "crowd/instances/sprite_model_asset.h"
#include "crowd/renderers/vertex_animation_asset.h"
#include "engine/world/drawing/quad_batch.h"

namespace legions::MassiveRender {

/// What sprites and shadows share: an atlas with a cell for each sample and direction, and one mesh of quads.
/// Cells run row by row from the lower left corner, by sequence, then sample, then direction.
class SpriteAnimationRendererBase {
public:
    /// The smallest power of two that is the side of a square holding that many cells.
    static int calcTexSize(int cellSize, int cellCount);

    const std::shared_ptr<Texture>& texture() const;
    /// Draws the quads added since `prepare`, if there are any.
    void flush(int layer);

protected:
    struct Cells {
        /// Atlas pixels for each world unit.
        float resolution;
        int directions;
        /// Every so many samples get a cell.
        int stride;
    };

    SpriteAnimationRendererBase(const VertexAnimationAsset& asset, const SpriteModelAsset& settings, Cells cells);

    /// Photographs every cell's sample, looking along `viewDirection` at the model's centre.
    std::shared_ptr<Texture> createTexture(const VertexAnimationAsset& asset, Vec3 viewDirection,
                                           const SpriteModelAsset::Color& colors) const;
    /// Adds the quad that shows an instance turned by `heading` radians from the view.
    void addQuad(Vec3 centre, const Instance& instance, float heading);
    /// The share of the atlas's cells that are used.
    float usage() const;

    float offset_;
    float radius_;
    int cellCount_ = 0;
    int side_ = 0;
    std::shared_ptr<Material> material_;
    QuadBatch quads_{"DynMesh"};
    QuadBatch::Corners corners_{};

private:
    struct Sequence {
        int num = 0;
        /// The last sample, as the float that a time is bounded by.
        float last = 0;
        /// The lower left texture coordinates, by sample and then direction.
        std::vector<Vec2> frames;
    };

    Cells cells_;
    /// Turns a heading into directions by one multiplication: a division for every soldier drawn was dear.
    float directionsPerRadian_;
    int cellSize_;
    /// Samples a second, kept as a float for the time that it multiplies.
    float sampleFreq_;
    Vec2 frameUV_{0};
    std::vector<Sequence> sequences_;
};

}  // namespace legions::MassiveRender
