#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace legions {

class Shader;
class SurfaceShader;
class Texture;

inline Vec4 channelsOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}
inline Vec3 rgbOf(Color color) {
    return {color.r, color.g, color.b};
}

/// A surface shader with the values it draws with. As an asset it is a `.material` file:
/// `<Material shader="Lit" color="#ffffff" texture="path"/>`.
class Material {
public:
    using Value = std::variant<int, float, Vec4, Mat4, std::shared_ptr<Texture>>;

    static std::shared_ptr<Material> loadAsset(const std::string& path);

    /// Throws when there is no shader of that name.
    explicit Material(std::string_view shaderName, std::shared_ptr<Texture> mainTexture = nullptr);

    const SurfaceShader& shader() const { return *shader_; }

    /// Sets a further uniform of the shader.
    void set(const std::string& name, Value value) { values_[name] = std::move(value); }
    const Value& get(const std::string& name) const { return values_.at(name); }

    /// Hands the values to the program in use. Textures take the units from 0 up.
    void apply(Shader& program) const;

    /// The shader's "_MainTex".
    std::shared_ptr<Texture> texture;
    /// The shader's "_Color", unless a draw brings its own.
    Color color{1, 1, 1, 1};

private:
    const SurfaceShader* shader_;
    std::map<std::string, Value> values_;
};

}  // namespace legions
