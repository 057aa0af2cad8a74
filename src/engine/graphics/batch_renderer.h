#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas/canvas_walk.h"

namespace legions {

/// Gathers the meshes of graphics into one buffer and draws it. Only a change of texture, clip or mask costs a draw
/// call; grey and additive graphics do not.
class BatchRenderer {
public:
    BatchRenderer();

    void clear();
    /// `onScreen` says that world units are pixels of the target, so that clips apply and edges can be kept sharp.
    void add(const CanvasItem& item, bool onScreen);
    /// Needs `drawingEnabled()`.
    void draw(const Mat4& worldToClip);

    int batchCount() const { return static_cast<int>(batches_.size()); }

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied.
        Pixel color;
        float grey;
    };

    struct State {
        Texture* texture = nullptr;
        /// Left, bottom, right, top in pixels.
        std::optional<glm::ivec4> scissor;
        Texture* mask = nullptr;
        /// The scale and offset from a world position to the mask's texture coordinate.
        Vec4 maskMapping{0};

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    static State stateOf(const CanvasItem& item, bool onScreen);
    void addVertices(const CanvasItem& item, bool onScreen);
    void uploadBuffers();
    void drawBatch(const Batch& batch, const Mat4& worldToClip);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    Shader plainShader_;
    Shader maskedShader_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace legions
