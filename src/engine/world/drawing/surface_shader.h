#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace legions {

class Shader;

/// A way of drawing meshes, which materials find by name. Define one as a static object to add it.
///
/// Both sources follow a common head (surface_shader.cpp) that declares the vertex streams, the view, light and fog.
/// Fragment colours have their alpha premultiplied.
class SurfaceShader {
public:
    /// All but `Opaque` are drawn afterwards, from far to near, and leave the depth alone.
    enum class Blend { Opaque, Alpha, Add, Multiply };

    struct Definition {
        const char* name;
        const char* vertex;
        const char* fragment;
        Blend blend = Blend::Opaque;
        bool twoSided = false;
        /// Among blended surfaces a lower order is drawn first, whatever the distance.
        int order = 0;
    };

    static constexpr size_t maxJoints = 40;

    explicit SurfaceShader(Definition definition);
    ~SurfaceShader();

    /// Null when there is none of that name.
    static const SurfaceShader* find(std::string_view name);

    const Definition& definition() const { return definition_; }
    /// The program compiled with or without SKINNED and TEXTURED defined.
    Shader& program(bool skinned, bool textured) const;

private:
    Definition definition_;
    mutable std::array<std::unique_ptr<Shader>, 4> programs_;
};

/// The sources of the shader "Unlit": texture times vertex colour times the drawing's colour, fading in fog.
extern const char* const unlitVertexSource;
extern const char* const unlitFragmentSource;

}  // namespace legions
