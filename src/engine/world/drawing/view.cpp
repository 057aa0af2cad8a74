/*
 * Draws lists of meshes from one eye into a rectangle of the bound target. `View::draw` paints
 * solid items as it meets them and holds the blended ones back for sorting. Both go through a
 * `Painter`, which lives for one call, remembers the program and material in use, and restores
 * part of the GL state at its end. Culling by `maySee` is left to callers.
 */
#include "engine/world/drawing/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/containers/sort.h"
#include "engine/graphics/gl.h"
#include "engine/graphics/shader.h"
#include "engine/world/drawing/draw_list.h"
#include "engine/world/drawing/material.h"
#include "engine/world/drawing/mesh.h"
#include "engine/world/drawing/surface_shader.h"

namespace legions {
namespace {

using Blend = SurfaceShader::Blend;

// Must match the location of `instanceMatrix` in the vertex head. An instance is five Vec4, four
// matrix columns and a colour, and so fills locations 8 to 12.
constexpr GLuint firstInstanceAttribute = 8;
constexpr GLuint instanceAttributeCount = sizeof(DrawInstance) / sizeof(Vec4);

// Points into a draw list, which must not change while draws are held.
struct Draw {
    const DrawList::Item* item;
    std::span<const DrawInstance> instances;
    float distance = 0;

    const SurfaceShader::Definition& shader() const { return item->material->shader().definition(); }
};

// Colours come premultiplied. With source 0.25, alpha 0.5 and 0.8 in the target, `Alpha` gives
// 0.25 + 0.8 * 0.5 = 0.65, `Add` gives 1.05, and `Multiply` gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6.
// Only `Alpha` changes the target's alpha; the other two keep it.
void setBlending(Blend blend) {
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                        blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, blend == Blend::Alpha ? GL_ONE : GL_ZERO,
                        blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

/// Issues draws, changing GL state only where it differs from that of the draw before.
class Painter {
public:
    explicit Painter(const View& view) : view_(view) {
        glViewport(view.pixels.x, view.pixels.y, view.pixels.z, view.pixels.w);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        // Lets a surface at equal depth draw over an earlier one.
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        glGenBuffers(1, &instanceBuffer_);
    }

    ~Painter() {
        // Unbinding keeps later buffer and attribute calls from altering the last mesh's vertex
        // array.
        glBindVertexArray(0);
        glDeleteBuffers(1, &instanceBuffer_);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // Blended draws turn depth writes off, and a depth clear would then do nothing.
        glDepthMask(GL_TRUE);
    }

    void paint(const Draw& draw) {
        const DrawList::Item& item = *draw.item;
        Shader& program = item.material->shader().program(!item.joints.empty(), item.material->texture != nullptr);
        if (&program != program_) begin(program, draw.shader());
        // Applies the material only when it differs from the last one, which `begin` forgets on a
        // change of program.
        if (std::exchange(material_, item.material.get()) != item.material.get()) material_->apply(program);
        program.set("jointMatrices", item.joints);
        // The mesh comes first, since `sendInstances` writes its attribute pointers into the
        // vertex array bound here.
        item.mesh->bind();
        sendInstances(draw.instances);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indexCount()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(draw.instances.size()));
    }

private:
    void begin(Shader& program, const SurfaceShader::Definition& definition) {
        program_ = &program;
        // Uniform values belong to a program, so even the same material must be applied again to a
        // new one.
        material_ = nullptr;
        program.use();
        setBlending(definition.blend);
        definition.twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        const Lighting& lighting = view_.lighting;
        const float fogDepth = lighting.fogEnd - lighting.fogStart;
        program.set("viewProjection", view_.viewProjection());
        program.set("cameraPosition", view_.position());
        program.set("toSun", -glm::normalize(lighting.sunDirection));
        program.set("sunColor", rgbOf(lighting.sunColor));
        program.set("skyColor", rgbOf(lighting.skyColor));
        program.set("groundColor", rgbOf(lighting.groundColor));
        program.set("fogColor", rgbOf(lighting.fogColor));
        // An end at or before the start gives a factor of 0, which turns the fog off and avoids
        // dividing by zero.
        program.set("fogRange", Vec2(lighting.fogStart, fogDepth > 0 ? 1 / fogDepth : 0));
    }

    void sendInstances(std::span<const DrawInstance> instances) const {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
                     GL_STREAM_DRAW);
        for (GLuint column = 0; column < instanceAttributeCount; ++column) {
            const GLuint attribute = firstInstanceAttribute + column;
            // The pointer refers to the buffer bound above, at offsets 0, 16, 32, 48 and 64. It is
            // set for each draw because each mesh has a vertex array of its own.
            glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                  reinterpret_cast<const void*>(column * sizeof(Vec4)));
            // Advances once per instance rather than once per vertex.
            glVertexAttribDivisor(attribute, 1);
            glEnableVertexAttribArray(attribute);
        }
    }

    const View& view_;
    GLuint instanceBuffer_ = 0;
    Shader* program_ = nullptr;
    const Material* material_ = nullptr;
};

}  // namespace

bool View::maySee(const Bounds& bounds) const {
    // A point is in view when each clip coordinate lies between -w and w, so the fourth row plus
    // or minus another row gives the planes, with their normals pointing inwards.
    const Mat4 rows = glm::transpose(viewProjection());
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // How far the box extends along the plane's normal. For the plane x + 5 >= 0, a box
            // centred at x = -7 is at -2: with a width of 2 it reaches 1 and is rejected, with 6
            // it reaches 3 and stays. Both sides scale alike, so the plane needs no normalising.
            const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.size() * 0.5f);
            if (glm::dot(Vec3(plane), bounds.center()) + plane.w < -reach) return false;
        }
    }
    return true;
}

void View::clear(std::optional<Color> color) const {
    // `glClear` ignores the viewport but respects the scissor and the depth mask, so both are set
    // first.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void View::draw(std::initializer_list<const DrawList*> lists) const {
    Painter painter(*this);
    std::vector<Draw> blended;
    for (const DrawList* list : lists) {
        for (const DrawList::Item& item : list->items()) {
            if (!layerMask.has(item.layer) || item.mesh->indexCount() == 0) continue;
            Draw draw{&item, list->instancesOf(item)};
            if (draw.shader().blend == Blend::Opaque) {
                painter.paint(draw);
                continue;
            }
            // The first instance stands for the whole item, whose instances are not sorted among
            // themselves. `DrawList::add` refuses empty spans, so there is one.
            draw.distance =
                glm::distance(position(), transformedPoint(draw.instances[0].matrix, item.mesh->bounds().center()));
            blended.push_back(draw);
        }
    }
    // Negating the distance puts the far ones first: order 0 at distances 10 and 30 and order 1 at
    // 50 are drawn as 30, 10, 50. Ties keep the order of the lists.
    stableSort(blended, [](const Draw& a, const Draw& b) {
        return std::pair(a.shader().order, -a.distance) < std::pair(b.shader().order, -b.distance);
    });
    for (const Draw& draw : blended) painter.paint(draw);
}

Mat4 perspectiveProjection(float fieldOfViewDegrees, float aspect, float nearClip, float farClip) {
    // Left-handed to look along +Z, with depth from -1 to 1, as the planes in `maySee` assume.
    return glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearClip, farClip);
}

Mat4 orthographicProjection(float halfHeight, float aspect, float nearClip, float farClip) {
    // A half height of 5 with an aspect of 2 shows x from -10 to 10 and y from -5 to 5.
    return glm::orthoLH_NO(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, nearClip, farClip);
}

}  // namespace legions
