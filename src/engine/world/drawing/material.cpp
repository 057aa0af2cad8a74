/*
 * Builds materials from their files and hands their values to a shader program. The constructor
 * looks the shader up once by name; `apply` later binds the textures and sets the uniforms that
 * `set` has stored. `color` is not among those, since it travels with each instance of a draw.
 */
#include "engine/world/drawing/material.h"

#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/templates/element.h"
#include "engine/templates/field_values.h"
#include "engine/world/drawing/surface_shader.h"

namespace legions {

std::shared_ptr<Material> Material::loadAsset(const std::string& path) {
    // The path is tried as given, then under "art/". Null means that neither could be read; an
    // unknown shader in a file that was read throws instead.
    std::optional<std::string> file = Assets::read(path + ".material");
    if (!file) file = Assets::read("art/" + path + ".material");
    if (!file) return nullptr;
    const Element element = Element::parse(*file, path + ".material");
    auto material =
        std::make_shared<Material>(element.valueOf("shader"), loadAssetField<Texture>(element.valueOf("texture")));
    if (const Attribute* color = element.find("color")) parseField(color->value, material->color);
    return material;
}

Material::Material(std::string_view shaderName, std::shared_ptr<Texture> mainTexture)
    : texture(std::move(mainTexture)), shader_(SurfaceShader::find(shaderName)) {
    if (!shader_) fail("there is no shader \"{}\"", shaderName);
}

void Material::apply(Shader& program) const {
    if (texture) texture->bind(0);
    // Unit 0 stays reserved for the main texture even when there is none. Two further textures get
    // units 1 and 2, in the order of their uniforms' names.
    int unit = 0;
    for (const auto& [name, value] : values_) {
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
                    if (held) held->bind(++unit);
                    program.set(name, unit);
                } else {
                    program.set(name, held);
                }
            },
            value);
    }
}

}  // namespace legions
