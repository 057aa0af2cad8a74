/*
 * Keeps a mesh's streams in memory and copies them to GL buffers when they are needed. `useFirst`
 * only marks the mesh as stale, and the next `bind` uploads it into the vertex array that it has
 * just bound. Streams that a mesh lacks are replaced by constant values, so the same shaders serve
 * all meshes.
 */
#include "engine/world/drawing/mesh.h"

#include "engine/graphics/gl.h"

namespace legions {
namespace {

/// The locations that the shaders' common head declares.
enum Stream : GLuint { Position, Normal, VertexColor, Uv, NextPosition, Tint, Joint, Indices };

}  // namespace

Mesh::Mesh(MeshData data, std::string name)
    : name_(std::move(name)),
      data_(std::move(data)),
      bounds_(Bounds::around(data_.positions)),
      vertexCount_(data_.positions.size()),
      indexCount_(data_.indices.size()) {}

Mesh::~Mesh() {
    // A mesh that was never bound owns no GL objects, and without drawing there is nothing to call
    // GL for.
    if (vertexArray_ == 0 || !drawingEnabled()) return;
    glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
}

void Mesh::useFirst(size_t vertexCount, size_t indexCount) {
    vertexCount_ = std::min(vertexCount, data_.positions.size());
    indexCount_ = std::min(indexCount, data_.indices.size());
    stale_ = true;
}

void Mesh::bind() {
    if (vertexArray_ == 0) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    }
    // The vertex array has to be bound before `upload`, because it records the attribute pointers
    // and the index buffer set there.
    glBindVertexArray(vertexArray_);
    if (std::exchange(stale_, false)) upload();
    // The values of absent streams belong to the context, not to the vertex array.
    if (data_.normals.empty()) glVertexAttrib3f(Normal, 0, 1, 0);
    if (data_.colors.empty()) glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
    // A negative coordinate makes `withDecal` drop the texture, leaving the plain colour.
    if (data_.uvs.empty()) glVertexAttrib2f(Uv, -1, -1);
    if (data_.tints.empty()) glVertexAttrib1f(Tint, 1);
}

void Mesh::upload() {
    const auto send = [this]<class T>(Stream stream, const std::vector<T>& values, GLint components, GLenum type) {
        // Only the first `vertexCount_` values are sent, however long the stream is; a disabled
        // stream reads the context's constant value instead.
        if (values.empty() || values.size() < vertexCount_) return glDisableVertexAttribArray(stream);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[stream]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount_ * sizeof(T)), values.data(),
                     GL_DYNAMIC_DRAW);
        // Colours alone are normalised, so a byte of 255 arrives as 1.0, while joint 5 arrives as
        // 5.0 and can be used as an index.
        glVertexAttribPointer(stream, components, type, stream == VertexColor, 0, nullptr);
        glEnableVertexAttribArray(stream);
    };
    send(Position, data_.positions, 3, GL_FLOAT);
    send(Normal, data_.normals, 3, GL_FLOAT);
    send(VertexColor, data_.colors, 4, GL_UNSIGNED_BYTE);
    send(Uv, data_.uvs, 2, GL_FLOAT);
    send(NextPosition, data_.nextPositions, 3, GL_FLOAT);
    send(Tint, data_.tints, 1, GL_FLOAT);
    send(Joint, data_.joints, 1, GL_UNSIGNED_BYTE);
    // The whole index array is sent, not just the `indexCount_` in use, so drawing more or fewer
    // of the same indices needs no upload. Indices rewritten without a change in number are not
    // noticed.
    if (std::exchange(uploadedIndices_, data_.indices.size()) == data_.indices.size()) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[Indices]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploadedIndices_ * sizeof(uint32_t)),
                 data_.indices.data(), GL_STATIC_DRAW);
}

}  // namespace legions
