/*
 * Defines the shaders "Lit", "Unlit" and "Glow" and registers them as static objects. The sources
 * rely on the common heads for their inputs and helpers, and on TEXTURED to choose a variant. Lit
 * surfaces fade into the fog's colour, whereas the other two fade to nothing and let what lies
 * behind show through.
 */
#include "engine/world/drawing/surface_shader.h"

namespace legions {

// The header's `extern` declaration gives this constant external linkage. Alpha and fog scale all
// four channels, as premultiplied blending needs: alpha 0.5 in fog of 0.5 leaves a quarter of the
// colour.
const char* const unlitVertexSource = R"(
out vec4 color;
out vec2 at;
void main() {
    vec4 world = toWorld() * vec4(position, 1.0);
    color = vec4(tinted(), 1.0) * vertexColor.a * _Color.a * (1.0 - fogAt(world.xyz));
    at = uv;
    gl_Position = viewProjection * world;
})";

const char* const unlitFragmentSource = R"(
in vec4 color;
in vec2 at;
void main() {
#ifdef TEXTURED
    result = color * texture(_MainTex, at);
#else
    result = color;
#endif
})";

namespace {

// Light and fog are worked out for each vertex, which keeps a rasteriser that runs on the processor fast.
constexpr const char* litVertex = R"(
out vec3 color;
#ifdef TEXTURED
out vec3 shade, haze;
out vec2 at;
#endif
void main() {
    mat4 matrix = toWorld();
    vec4 world = matrix * vec4(position, 1.0);
    float fog = fogAt(world.xyz);
    vec3 lit = light(normalize(mat3(matrix) * normal)) * (1.0 - fog);
#ifdef TEXTURED
    color = tinted();
    shade = lit;
    haze = fogColor * fog;
    at = uv;
#else
    color = tinted() * lit + fogColor * fog;
#endif
    gl_Position = viewProjection * world;
})";

// The decal is laid over the colour before shading, and the haze is added last, so that the
// texture does not darken the fog.
constexpr const char* litFragment = R"(
in vec3 color;
#ifdef TEXTURED
in vec3 shade, haze;
in vec2 at;
void main() { result = vec4(withDecal(color, at) * shade + haze, 1.0); }
#else
void main() { result = vec4(color, 1.0); }
#endif
)";

using Blend = SurfaceShader::Blend;

const SurfaceShader lit({"Lit", litVertex, litFragment});
const SurfaceShader unlit({"Unlit", unlitVertexSource, unlitFragmentSource, Blend::Alpha, true});
// Shares the sources of "Unlit" but adds to the picture, so black texels leave it unchanged.
const SurfaceShader glow({"Glow", unlitVertexSource, unlitFragmentSource, Blend::Add, true});

}  // namespace
}  // namespace legions
