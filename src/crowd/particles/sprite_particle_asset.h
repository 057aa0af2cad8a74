#pragma once

#include <memory>

#include "base/text/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vectors.h"

namespace legions {
class Fields;
class Texture;
}  // namespace legions

namespace legions::MassiveRender {

/// A colour over time. In a file: "0:#ffffff 1:#ff000000".
struct Gradient {
    /// In order of time.
    std::vector<std::pair<float, Color>> keys;

    /// White when it has no keys.
    Color evaluate(float time) const;
};

void parseField(std::string_view text, Gradient& gradient);

/// One kind of effect that is a single animated quad. The asset "VFX/name" is the file art/VFX/name.particle: one
/// XML element with these fields as attributes. There, giving a curve or a gradient also switches it on.
struct SpriteParticleAsset {
    LEGIONS_MEMBER_ENUM(BlendMode, int, Add, Multiply, AlphaBlend);
    LEGIONS_MEMBER_ENUM(WrapMode, int, Once, KeepForEver, Loop, PingPong);
    LEGIONS_MEMBER_ENUM(RenderMode, int, Billboard, AlignDir, AlignY, FaceY);

    static std::shared_ptr<SpriteParticleAsset> loadAsset(const std::string& path);
    void describe(Fields& f);

    std::shared_ptr<Texture> texture;
    BlendMode blendMode = BlendMode::Add;
    /// A new particle waits up to this many seconds before it is first drawn.
    float warmUp = 0;
    /// Seconds for one pass through the sheet; 0 for no animation.
    float animLength = 0;
    WrapMode wrapMode = WrapMode::Once;
    /// The sheet is read row by row from its top left cell; 0 counts as 1.
    int columns = 0;
    int rows = 0;
    float width = 0;
    bool useWidthCurve = false;
    Curve widthCurve;
    float height = 0;
    bool useHeightCurve = false;
    Curve heightCurve;
    bool useScaleCurve = false;
    Curve scaleCurve;
    bool useRandScale = false;
    float randScaleMin = 1;
    float randScaleMax = 1;
    RenderMode renderMode = RenderMode::Billboard;
    bool useGradient = false;
    Gradient gradient;
    Vec3 offset{0};
};

}  // namespace legions::MassiveRender
