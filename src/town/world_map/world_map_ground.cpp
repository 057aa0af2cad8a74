#include "engine/world/drawing/mesh.h"
#include "engine/world/drawing/surface_shader.h"
#include "engine/world/mesh_renderer.h"

namespace legions {
namespace {

/// Clouds that part where "_Mask" is opaque. Their order puts them over the tiles, which are blended too.
const SurfaceShader mapClouds({"MapClouds", unlitVertexSource, R"(
uniform sampler2D _Mask;
in vec4 color;
in vec2 at;
float random(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 437.585); }
float noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(random(cell), random(cell + vec2(1.0, 0.0)), t.x),
               mix(random(cell + vec2(0.0, 1.0)), random(cell + 1.0), t.x), t.y);
}
void main() {
    vec2 point = at * vec2(22.0, 36.0);
    float billow = noise(point) * 0.55 + noise(point * 2.3 + 5.0) * 0.3 + noise(point * 5.1) * 0.15;
    float cover = smoothstep(0.25, 0.95, 1.0 - texture(_Mask, at).a * 1.2 + (billow - 0.5) * 0.7) * 0.94;
    result = vec4(mix(vec3(0.72, 0.75, 0.78), vec3(1.0, 0.98, 0.94), billow), 1.0) * cover;
})",
                               SurfaceShader::Blend::Alpha, true, 1});

/// A square of the map. The indexes 1 to 9 lie like the keys of a telephone, and 0 floats above them.
class WorldMap_Ground final : public Component {
public:
    void describe(Fields& f) override {
        f.needs<MeshRenderer>();
        f.field("m_Size", size_);
        f.field("m_Index", index_);
    }

private:
    void onCreate() override {
        const float s = size_;
        if (index_ == 0) node().setLocalPosition({-s / 3, 4, -s / 3});
        if (index_ >= 1 && index_ <= 9)
            node().setLocalPosition(Vec3((index_ - 1) % 3 - 1, 0, 1 - (index_ - 1) / 3) * s);
        node().get<MeshRenderer>().mesh =
            std::make_shared<Mesh>(MeshData{.positions = {{0, 0, 0}, {0, 0, s}, {s, 0, s}, {s, 0, 0}},
                                            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                            .indices = {0, 1, 2, 0, 2, 3}});
    }

    float size_ = 1;
    int index_ = 0;
};
LEGIONS_COMPONENT(WorldMap_Ground);

}  // namespace
}  // namespace legions
