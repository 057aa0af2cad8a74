/*
 * Collects the meshes of canvas items into shared vertex and index lists and draws them with few
 * calls. After `clear`, items are added in painting order; `add` moves their vertices to world
 * space and extends the last batch while the state stays equal, or else starts a new one. `draw`
 * uploads both lists and issues one call per batch in that same order, which blending depends on.
 * Batches hold plain pointers to textures, which therefore have to live until the drawing is done.
 */
#include "engine/graphics/batch_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/atlas.h"
#include "engine/graphics/gl.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform mat4 worldToClip;
uniform vec4 maskMapping;
out vec2 vUv;
out vec2 vMaskUv;
out vec4 vColor;
flat out float vGrey;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = uv;
    vMaskUv = position.xy * maskMapping.xy + maskMapping.zw;
    vColor = color;
    vGrey = grey;
})";

constexpr const char* fragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 vUv;
in vec2 vMaskUv;
in vec4 vColor;
flat in float vGrey;
out vec4 result;
void main() {
    result = texture(picture, vUv) * vColor;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), vGrey);
#ifdef MASKED
    result *= texture(mask, vMaskUv).a;
#endif
})";

std::uint8_t toByte(float value) {
    // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. Without the clamp, colours
    // outside 0 to 1 would not fit the byte.
    return static_cast<std::uint8_t>(std::clamp(value, 0.F, 1.F) * 255 + 0.5F);
}

Vec2 toWholePixels(Vec2 point) {
    // Halves go up for negative numbers as well, -0.5 to 0 and 2.5 to 3, so that rounding works
    // alike on both sides of zero.
    return glm::floor(point + 0.5F);
}

/// Upright and at the screen's own scale, as opposed to being turned or zoomed by an animation.
bool liesOnPixelGrid(const Mat4& toWorld) {
    constexpr float tolerance = 0.001F;
    const float scale = Screen::scale();
    // Turning tips the first axis out of the horizontal, and mirroring makes a scale negative;
    // both fail here.
    return std::abs(toWorld[0].x - scale) < tolerance && std::abs(toWorld[1].y - scale) < tolerance &&
           std::abs(toWorld[0].y) < tolerance;
}

void describeAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so that 255 reaches the shader as 1, while floats pass unchanged.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void fillBuffer(GLenum kind, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

BatchRenderer::BatchRenderer()
    : plainShader_("canvas", vertexSource, fragmentSource),
      maskedShader_("masked canvas", vertexSource, std::string("#define MASKED\n") + fragmentSource) {}

void BatchRenderer::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void BatchRenderer::add(const CanvasItem& item, bool onScreen) {
    if (item.alpha <= 0 || item.graphic->alpha() <= 0) return;
    const UiMesh& mesh = item.graphic->mesh();
    if (mesh.empty()) return;
    const State state = stateOf(item, onScreen);
    // Only the last batch can grow. Joining an earlier one would paint this item beneath those
    // added in between.
    if (batches_.empty() || batches_.back().state != state) batches_.push_back({state, indices_.size(), 0});
    // Taken before the vertices are added, as the mesh counts its own from 0: after 8 vertices,
    // its indices 0, 1, 2 become 8, 9, 10.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const std::uint32_t index : mesh.indices) indices_.push_back(base + index);
    batches_.back().indexCount += mesh.indices.size();
    addVertices(item, onScreen);
}

BatchRenderer::State BatchRenderer::stateOf(const CanvasItem& item, bool onScreen) {
    State state{.texture = item.graphic->mainTexture()};
    // Untextured graphics use the atlas page with the white spot, so they can share a batch with
    // glyphs and sprites.
    if (!state.texture) state.texture = atlas::firstPage().get();
    if (item.clip && onScreen) {
        state.scissor = glm::ivec4(toWholePixels({item.clip->x, item.clip->y}),
                                   toWholePixels({item.clip->xMax(), item.clip->yMax()}));
    }
    state.mask = item.mask ? item.mask->mainTexture() : nullptr;
    if (state.mask) {
        const Vec4 uv = item.mask->mainUv();
        const Vec2 scale = Vec2(uv.z - uv.x, uv.w - uv.y) / item.maskBounds.size();
        // Solves the mapping for a product and a sum, which the vertex shader applies to world
        // positions. For bounds from 100 to 300 and coordinates from 0 to 1, the scale is 0.005
        // and the offset -0.5, so 200 maps to 0.5.
        state.maskMapping = Vec4(scale, Vec2(uv) - Vec2(item.maskBounds.x, item.maskBounds.y) * scale);
    }
    return state;
}

void BatchRenderer::addVertices(const CanvasItem& item, bool onScreen) {
    Graphic& graphic = *item.graphic;
    const bool sharp = onScreen && liesOnPixelGrid(item.toWorld);
    const Vec3 right(item.toWorld[0]);
    const Vec3 up(item.toWorld[1]);
    const Vec3 origin(item.toWorld[3]);
    const Vec2 wholeOrigin = toWholePixels(origin);
    const bool plain = graphic.mainTexture() == nullptr;
    const Vec2 white = atlas::whiteSpot();
    // With an alpha of 0 the blending keeps all of what lies behind and adds the colour to it.
    const float coverage = graphic.additive() ? 0 : 1;
    const float grey = graphic.grey() || item.switchedOff ? 1 : 0;
    for (const UiVertex& vertex : graphic.mesh().vertices) {
        const Vec3 offset = right * vertex.position.x + up * vertex.position.y;
        const Color& color = vertex.color;
        const float alpha = color.a * item.alpha;
        vertices_.push_back(
            {sharp ? Vec3(wholeOrigin + toWholePixels(offset), 0) : origin + offset,
             plain ? white : vertex.uv,
             {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(alpha * coverage)},
             grey});
    }
}

void BatchRenderer::draw(const Mat4& worldToClip) {
    if (batches_.empty()) return;
    // Mirrored items wind the other way round and would vanish with culling.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uploadBuffers();
    for (const Batch& batch : batches_) drawBatch(batch, worldToClip);
    // A scissor left on would also cut off whatever is drawn afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void BatchRenderer::uploadBuffers() {
    if (vertexArray_ == 0) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
    }
    // The vertex array records the index buffer and the attributes, so it is bound before them and
    // stays bound for `drawBatch`.
    glBindVertexArray(vertexArray_);
    fillBuffer(GL_ARRAY_BUFFER, vertexBuffer_, vertices_);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
    // The attributes read from the buffer bound to `GL_ARRAY_BUFFER`, which is still the vertex
    // buffer after both fills. Their numbers match the locations in the vertex shader.
    describeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    describeAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, grey));
}

void BatchRenderer::drawBatch(const Batch& batch, const Mat4& worldToClip) {
    const State& state = batch.state;
    Shader& shader = state.mask ? maskedShader_ : plainShader_;
    shader.use();
    shader.set("worldToClip", worldToClip);
    if (state.mask) {
        // The mask is read from texture unit 1.
        shader.set("mask", 1);
        shader.set("maskMapping", state.maskMapping);
        state.mask->bind(1);
    }
    state.texture->bind();
    if (const auto& box = state.scissor) {
        glEnable(GL_SCISSOR_TEST);
        // The box holds two corners, whereas OpenGL wants a corner and a size.
        glScissor(box->x, box->y, box->z - box->x, box->w - box->y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // The last argument is an offset in bytes into the bound index buffer: a first index of 6 lies
    // at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace legions
