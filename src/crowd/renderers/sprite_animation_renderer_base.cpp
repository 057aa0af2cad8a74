/*
 * Lays out, bakes and reads an atlas of model pictures. The constructor counts the cells, sizes
 * the square texture and stores the corner of each cell; createTexture fills the cells in that
 * same order, and addQuad finds them again by sequence, sample and direction. A change to the
 * order must be made in all three. Derived classes set material_ and corners_ and start quads_
 * before quads are added; flush hands the finished mesh to the frame's draw list.
 */
#include "crowd/renderers/sprite_animation_renderer_base.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numbers>

#include "base/math/rounding.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/render_texture.h"
#include "engine/world/drawing/draw_list.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/view.h"

namespace legions::MassiveRender {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
// The projection is orthographic, so this distance does not change the size of the picture.
constexpr float cameraDistance = 5;
constexpr int bakingLayer = 31;
constexpr Vec3 upwards{0, 1, 0};

}  // namespace

// cellSize must be at least 1. Only whole cells count: 100 cells of 32 pixels do not fit a side of
// 256, which holds 8 x 8, so the result is 512.
int SpriteAnimationRendererBase::calcTexSize(int cellSize, int cellCount) {
    int side = 1;
    while ((side / cellSize) * (side / cellSize) < cellCount) side *= 2;
    return side;
}

// A cell spans the model's diameter: a radius of 1 at a resolution of 32 gives 64 pixels. The
// lower bound of 1 keeps the later divisions by the cell size valid.
SpriteAnimationRendererBase::SpriteAnimationRendererBase(const VertexAnimationAsset& asset,
                                                         const SpriteModelAsset& settings, Cells cells)
    : offset_(settings.offset),
      radius_(settings.radius),
      cells_(cells),
      directionsPerRadian_(static_cast<float>(cells.directions) / fullTurn),
      cellSize_(std::max(1, toInteger(2 * settings.radius * cells.resolution))),
      sampleFreq_(static_cast<float>(asset.sampleFreq / cells.stride)) {
    for (const VertexAnimationAsset::Sequence& baked : asset.sequences) {
        // Rounds up, so that leftover samples still get a cell: 10 frames with a stride of 4 give
        // 3 cells for each direction, from frames 0, 4 and 8.
        Sequence& sequence =
            sequences_.emplace_back((static_cast<int>(baked.frames.size()) + cells.stride - 1) / cells.stride);
        sequence.last = static_cast<float>(sequence.num - 1);
        cellCount_ += sequence.num * cells.directions;
    }
    side_ = calcTexSize(cellSize_, cellCount_);
    frameUV_ = Vec2(static_cast<float>(cellSize_) / static_cast<float>(side_));

    const int perRow = side_ / cellSize_;
    int cell = 0;
    for (Sequence& sequence : sequences_) {
        for (int i = 0; i < sequence.num * cells.directions; ++i, ++cell) {
            sequence.frames.push_back(Vec2(cell % perRow, cell / perRow) * frameUV_);
        }
    }
}

// Call it only once the derived constructor has set material_.
const std::shared_ptr<Texture>& SpriteAnimationRendererBase::texture() const {
    return material_->texture;
}

float SpriteAnimationRendererBase::usage() const {
    const int perRow = side_ / cellSize_;
    return static_cast<float>(cellCount_) / static_cast<float>(perRow * perRow);
}

std::shared_ptr<Texture> SpriteAnimationRendererBase::createTexture(const VertexAnimationAsset& asset,
                                                                    Vec3 viewDirection,
                                                                    const SpriteModelAsset::Color& colors) const {
    const glm::ivec2 size(side_);
    // With drawing off nothing can be photographed, so a picture of the same size stands in.
    if (!drawingEnabled()) return std::make_shared<Texture>(size, [size] { return Picture(size); }, "SpriteAnimation");

    const Vec3 centre = upwards * offset_;
    // lookAtLH gives the matrix from world to view; its inverse is the placement of the eye in the
    // world.
    View view{.eye = glm::inverse(glm::lookAtLH(centre - viewDirection * cameraDistance, centre, upwards)),
              .projection = orthographicProjection(radius_, 1, -radius_, cameraDistance + radius_ * 10),
              .pixels = {0, 0, side_, side_}};
    RenderTexture target(size);
    target.bindAsTarget();
    // Clears while the view still covers the whole atlas; the loop narrows it to one cell at a
    // time.
    view.clear(colors.bgColor);
    DrawList model;
    for (size_t id = 0; id < sequences_.size(); ++id) {
        for (size_t cell = 0; cell < sequences_[id].frames.size(); ++cell) {
            const float heading =
                fullTurn * static_cast<float>(cell % cells_.directions) / static_cast<float>(cells_.directions);
            // The last colour value is the blend towards the next sample; 0 bakes the sample's
            // exact pose.
            const DrawInstance turned{glm::rotate(Mat4(1), heading, upwards), Vec4(rgbOf(colors.color), 0)};
            model.clear();
            // With 8 directions and a stride of 4, cell 17 is sample 2 in direction 1, and so
            // shows frame 8.
            model.add(asset.sequences[id].frames[cell / cells_.directions * cells_.stride], asset.mat, bakingLayer,
                      std::span(&turned, 1));
            view.pixels = {glm::ivec2(sequences_[id].frames[cell] * static_cast<float>(side_)), cellSize_, cellSize_};
            view.draw({&model});
        }
    }
    RenderTexture::bindWindowAsTarget();
    auto atlas = std::make_shared<Texture>(target.readBack(), "SpriteAnimation");
    // Without filtering, neighbouring cells do not bleed into each other.
    atlas->setFilter(Texture::Filter::Nearest);
    return atlas;
}

void SpriteAnimationRendererBase::addQuad(Vec3 centre, const Instance& instance, float heading) {
    // Only one turn is added, so a heading must not lie below minus one turn.
    if (heading < 0) heading += fullTurn;
    // Rounds to the nearest direction. Just short of a full turn this reaches one past the last,
    // which is direction 0 again: of 8 directions, a heading of 6.2 gives 8 and so 0.
    int direction = static_cast<int>(heading * directionsPerRadian_ + 0.5f);
    if (direction > cells_.directions - 1) direction = 0;
    const Sequence& sequence = sequences_.at(instance.animId);
    // Bounded before it is cut, which also takes a time that is no number to the first sample.
    const auto sample = static_cast<int>(std::max(0.f, std::min(instance.animTime * sampleFreq_, sequence.last)));
    const Vec2 corner = sequence.frames.at(sample * cells_.directions + direction);
    quads_.add(centre, corners_, corner, corner + frameUV_);
}

void SpriteAnimationRendererBase::flush(int layer) {
    if (quads_.finish()) DrawList::ofFrame().add(quads_.mesh(), material_, layer);
}

}  // namespace legions::MassiveRender
