/*
 * Puts meshes on the draw list when the box around them may be seen, rigid ones with one matrix
 * and skinned ones with a matrix for each joint. The template shorthands for shader, texture and
 * color change the material through ownMaterial(), so other holders of a shared material keep
 * theirs.
 */
#include "engine/world/mesh_renderer.h"

#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/graphics/texture.h"
#include "engine/world/drawing/draw_list.h"
#include "engine/world/drawing/mesh.h"
#include "engine/world/drawing/view.h"
#include "engine/world/models/model.h"

namespace legions {

LEGIONS_COMPONENT(MeshRenderer);

const std::shared_ptr<Material>& MeshRenderer::ownMaterial() {
    // The count is 0 for a null pointer, so one test covers both a missing and a shared material.
    if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material("Unlit"));
    return material;
}

void MeshRenderer::collect(const View& view, DrawList& list) {
    const Mat4& matrix = node().worldMatrix();
    if (mesh && view.maySee(mesh->bounds().transformed(matrix))) list.add(mesh, material, node().layer(), matrix);
}

void MeshRenderer::describe(Fields& f) {
    f.copied(mesh);
    f.field("material", material);
    f.shorthand("shape", &MeshRenderer::readShape);
    f.shorthand("shader", &MeshRenderer::readShader);
    f.shorthand("texture", &MeshRenderer::readTexture);
    f.shorthand("color", &MeshRenderer::readColor);
}

void MeshRenderer::readShape(std::string_view text) {
    if (text != "quad") fail("the only shape is \"quad\"");
    mesh = std::make_shared<Mesh>(
        MeshData{.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                 .normals = std::vector(4, Vec3(0, 0, -1)),
                 .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                 .indices = {0, 1, 2, 0, 2, 3}});
}

void MeshRenderer::readShader(std::string_view text) {
    // ownMaterial() runs first and leaves material non-null and unshared, which the next two lines
    // rely on. Texture and color carry over, so the shorthands may come in any order.
    Material changed(text, ownMaterial()->texture);
    changed.color = material->color;
    *material = changed;
}

void MeshRenderer::readTexture(std::string_view text) {
    ownMaterial()->texture = loadAssetField<Texture>(text);
}

void MeshRenderer::readColor(std::string_view text) {
    parseField(text, ownMaterial()->color);
}

void SkinnedMeshRenderer::collect(const View& view, DrawList& list) {
    if (!mesh || !model) return;
    // No pose reaches further than the size of the whole mesh.
    const Bounds& rest = mesh->bounds();
    // The farthest a corner of the box can lie from the mesh's origin: corners (-1, 0, -1) and (1,
    // 2, 1) give about 2.45, added on every side.
    const Vec3 reach(glm::length(glm::max(glm::abs(rest.min), glm::abs(rest.max))));
    if (!view.maySee(Bounds{rest.min - reach, rest.max + reach}.transformed(node().worldMatrix()))) return;

    jointMatrices_.clear();
    for (size_t joint = 0; joint < joints.size(); ++joint) {
        // inverseBind takes a vertex from the bind pose into the joint's space, and the joint's
        // node takes it to the world. The order of joints must match model->joints; at() throws if
        // there are more nodes than joints.
        jointMatrices_.push_back(joints[joint]->worldMatrix() * model->joints.at(joint).inverseBind);
    }
    list.add(mesh, material, node().layer(), node().worldMatrix(), jointMatrices_);
}

void SkinnedMeshRenderer::describe(Fields& f) {
    MeshRenderer::describe(f);
    f.copied(model);
    f.optional("joints", joints);
}

}  // namespace legions
