/*
 * Keeps the registry in which materials find shaders by name, and compiles each shader's programs
 * on demand. A program is joined from defines, a common head, the head of its stage and the
 * shader's own source. The attribute locations and uniform names in these heads are a contract
 * with `Mesh`, which feeds the vertex streams, and with the view's painter, which feeds the rest.
 */
#include "engine/world/drawing/surface_shader.h"

#include <fmt/format.h>

#include <map>

#include "engine/graphics/shader.h"

namespace legions {
namespace {

// A normal facing sideways gets half sky and half ground light. Fog from 20 to 120 is passed as
// (20, 0.01), so a point 70 away gets (70 - 20) * 0.01 = 0.5.
constexpr const char* commonHead = R"(
uniform vec3 cameraPosition, toSun, sunColor, skyColor, groundColor, fogColor;
uniform vec2 fogRange; // where it starts, and one over its depth
vec3 light(vec3 normal) {
    return mix(groundColor, skyColor, normal.y * 0.5 + 0.5) + sunColor * max(dot(normal, toSun), 0.0);
}
float fogAt(vec3 world) { return clamp((distance(world, cameraPosition) - fogRange.x) * fogRange.y, 0.0, 1.0); }
)";

// The matrix takes locations 8 to 11, one for each column, which is why `_Color` sits at 12. When
// skinned, the joint's matrix replaces the instance's, so joints must already be in world space. A
// tint of 0 keeps the vertex colour and 1 multiplies it fully by `_Color`.
constexpr const char* vertexHead = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec3 nextPosition;
layout(location = 5) in float tint;
layout(location = 6) in float joint;
layout(location = 8) in mat4 instanceMatrix;
layout(location = 12) in vec4 _Color;
uniform mat4 viewProjection;
#ifdef SKINNED
uniform mat4 jointMatrices[MAX_JOINTS];
mat4 toWorld() { return jointMatrices[int(joint)]; }
#else
mat4 toWorld() { return instanceMatrix; }
#endif
vec3 tinted() { return vertexColor.rgb * mix(vec3(1.0), _Color.rgb, tint); }
)";

// `step` yields 0 for the coordinate -1 of a mesh without uvs, which removes the decal. The sum
// expects texels with premultiplied alpha.
constexpr const char* fragmentHead = R"(
uniform sampler2D _MainTex;
out vec4 result;
vec3 withDecal(vec3 color, vec2 at) {
#ifdef TEXTURED
    vec4 decal = texture(_MainTex, at) * step(-0.5, at.x);
    return color * (1.0 - decal.a) + decal.rgb;
#else
    return color;
#endif
}
)";

// Built on first use, so shaders defined as static objects can register whatever the order in
// which source files are initialised. The keys only view the names, which must outlive their
// entries.
auto& registry() {
    static std::map<std::string_view, const SurfaceShader*> shaders;
    return shaders;
}

}  // namespace

SurfaceShader::SurfaceShader(Definition definition) : definition_(definition) {
    registry()[definition.name] = this;
}

SurfaceShader::~SurfaceShader() {
    registry().erase(definition_.name);
}

const SurfaceShader* SurfaceShader::find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

Shader& SurfaceShader::program(bool skinned, bool textured) const {
    // Skinned counts 2 and textured 1, so a program with both is at index 3. Compiling waits until
    // here because static shaders are constructed before there is any drawing.
    std::unique_ptr<Shader>& program = programs_[(skinned ? 2 : 0) + (textured ? 1 : 0)];
    if (!program) {
        const std::string head =
            fmt::format("#define MAX_JOINTS {}\n{}{}{}", maxJoints, skinned ? "#define SKINNED\n" : "",
                        textured ? "#define TEXTURED\n" : "", commonHead);
        program = std::make_unique<Shader>(definition_.name, head + vertexHead + definition_.vertex,
                                           head + fragmentHead + definition_.fragment);
    }
    return *program;
}

}  // namespace legions
